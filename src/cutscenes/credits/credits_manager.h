#pragma once
// The credits scene's camera anchor and sequencer: the credit slides stand in a column, the
// camera rests on one while its elements slide in, then glides down to the next, and the slide
// left behind is destroyed. After the last one the game enters "ZOLK".
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

class CreditsManager : public engine::Component {
  public:
    static inline engine::Ref<CreditsManager> Instance;

    std::shared_ptr<engine::AudioClip> creditsMusic;
    std::vector<engine::Ref<engine::GameObject>> slides;
    int slideNo = 0;
    bool ready = false;
    bool end = false;
    bool loadingLevel = false;
    float slideSpacing = 6.3f;
    bool slideIn = true;
    float timeToSlideIn = 2.75f;
    float timeToSlideOut = 1;
    float timer = 0;
    float initalPause = 0;
    float endTime = 4;
    engine::Vector2 lastSlidePos;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void Next();
    virtual void FinishCutscene();

    // The camera is at slide `slideNo`.
    bool AtSlide() const;
    // Two points the same within the engine's vector tolerance.
    static bool Same(engine::Vector2 a, engine::Vector2 b);

  private:
    engine::Vector2 SlidePos(int index) const;
    void SetPos(engine::Vector2 p);
};
