#pragma once
// Plays an overlay scene on top of the current one, once per save slot and name, and then
// brings back the world map's space music.
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class GameManager;

class InterstitalPlayer : public engine::Component {
  public:
    using Template = engine::Ref<engine::GameObject>;
    static inline engine::Ref<InterstitalPlayer> Instance;

    Template grass, city, toy, wood, beach, spooky, temple, space;
    std::shared_ptr<engine::AudioClip> music;
    engine::Ref<GameManager> gm;

    void Start() override;
    void OnDestroy() override;
    // Starts the overlay unless the name was played in this slot or is none of the eight.
    void TryPlay(const std::string& scene);

    static bool Accepts(const std::string& scene);

  private:
    engine::Routine Overlay();
};
