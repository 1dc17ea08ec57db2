#pragma once
// The title scene's own component. For now it only starts the title music; the logo, the hero's
// entrance and the press-to-start prompt are still to come.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
}  // namespace engine

class GameManager;

class TitleScreen : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> titleMusic;
    engine::Ref<GameManager> gm;

    void Start() override;
};
