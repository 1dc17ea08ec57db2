#pragma once
// The stopwatch tool: while the press is held the hero stands still (once he is on the ground),
// with a sound and a screen effect and the camera at rest; letting go lets him walk on. It uses
// no stock.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "tools/placing/cursor_object.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
}  // namespace engine

class AudioManager;

class StopwatchCO : public CursorObject {
  public:
    std::shared_ptr<engine::AnimationClip> normal, pressed;
    std::shared_ptr<engine::AudioClip> press, release;
    engine::Ref<engine::GameObject> stopParticleRef;
    engine::Ref<engine::GameObject> stopPartcile;
    bool watchStopped = false;
    bool playerStopped = false;
    engine::Ref<engine::Animator> anim;
    engine::Ref<AudioManager> am;

    StopwatchCO() = default;
    StopwatchCO(const StopwatchCO&) = default;

    void SubSetup() override;
    void CursorObjectUpdate() override;
    void End() override;

    void MakeStopParticle();
    void KillStopParticle();

    // The hero states the watch may take over: walking and standing, never a state a level
    // object, a boss or a script holds him in.
    static bool Stoppable(const std::string& state);

  private:
    bool HeldNow();
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
};
