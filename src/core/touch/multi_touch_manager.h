#pragma once
// The touch-finger service: the fingers that on-screen controls have claimed, so the cursor never
// jumps to a finger holding a button, and the prime finger that drives the cursor. It also plays
// a small particle where a free finger goes down or lifts, and can draw every finger.
#include <memory>
#include <set>
#include <vector>

#include "core/touch/touch_input.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameManager;

class MultiTouchManager : public engine::Component {
  public:
    static inline engine::Ref<MultiTouchManager> Instance;

    std::set<int> occupiedFingers;
    int primeFinger = 0;
    int blockTouchId = 0;
    bool debug = false;
    std::shared_ptr<engine::Sprite> deubgSprite;
    bool fingerAnimations = true;
    engine::Ref<engine::GameObject> fingerUpParticle;
    engine::Ref<engine::GameObject> fingerDownParticle;
    std::vector<engine::Ref<engine::SpriteRenderer>> debugFingers;
    TouchRecord touch;
    engine::Ref<GameManager> gm;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void SetTouchUsed(int fingerId) { occupiedFingers.insert(fingerId); }
    bool FingerUsedCheck(int fingerId) const { return occupiedFingers.count(fingerId) != 0; }
    void Touch(TouchPhase) {}

    // The cursor's choice of finger: the first touch, by index, whose finger is not claimed
    // becomes the prime finger and is returned. A claimed touch met on the way sets both
    // primeFinger and blockTouchId to -1, so with every finger claimed both end at -1 and null is
    // returned; with no touch on the screen nothing changes.
    const TouchRecord* ChoosePrimeFinger();

    // The platforms on which the service works.
    static bool IsTouchPlatform(const std::string& platform);

  private:
    void FingerFeedback();
    void DropEndedClaims();
    void DrawDebugFingers();
    TouchRecord chosen_;
};

// Marks a scene whose touches make no particles.
class NoTouchFeedback : public engine::Component {
  public:
    static inline engine::Ref<NoTouchFeedback> Instance;
    void Awake() override;
};
