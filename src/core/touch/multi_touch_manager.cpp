/*
 * The first instance survives scene loads and registers itself with the game manager; on a
 * platform without touch, Start disables it and leaves touch mode. Controls add finger ids to
 * occupiedFingers through SetTouchUsed. LateUpdate plays feedback for unclaimed fingers, drops the
 * claims of ended touches, then draws the debug markers. ChoosePrimeFinger passes over the claimed
 * fingers, and the debug drawing shows its choice larger.
 */
#include "core/touch/multi_touch_manager.h"

#include <algorithm>

#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"

void MultiTouchManager::Awake() {
    // A later copy destroys its own object and leaves the first in charge.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    gm = GameManager::Instance;
    if (gm) gm->touchManager = this;
}

void MultiTouchManager::Start() {
    // Repeats the lookup and registration in case the game manager was not yet there in Awake.
    if (!gm) gm = GameManager::Instance;
    if (!gm) return;
    gm->touchManager = this;
    if (!IsTouchPlatform(gm->platform)) {
        SetEnabled(false);
        gm->ExitTouchMode();
    }
}

bool MultiTouchManager::IsTouchPlatform(const std::string& platform) {
    return platform == "ios" || platform == "switch" || platform == "android";
}

void MultiTouchManager::LateUpdate() {
    // Feedback runs before claims are dropped: a finger lifting off a button is still claimed at
    // this point, so it makes no lift particle.
    if (fingerAnimations) FingerFeedback();
    DropEndedClaims();
    if (debug) DrawDebugFingers();
}

const TouchRecord* MultiTouchManager::ChoosePrimeFinger() {
    const int count = touch_input::touchCount();
    for (int i = 0; i < count; ++i) {
        TouchRecord t = touch_input::GetTouch(i);
        if (FingerUsedCheck(t.fingerId)) {
            blockTouchId = -1;
            primeFinger = -1;
            continue;
        }
        primeFinger = t.fingerId;
        blockTouchId = i;
        chosen_ = t;
        // Points at a member that the next successful call overwrites, so a caller that needs the
        // touch for longer must copy it.
        return &chosen_;
    }
    return nullptr;
}

void MultiTouchManager::FingerFeedback() {
    if (gm && gm->levelTransitioning) return;
    if (NoTouchFeedback::Instance) return;
    if (Links::WorldMap().LevelUnlockerShowing()) return;
    for (const TouchRecord& t : touch_input::touches()) {
        if (FingerUsedCheck(t.fingerId)) continue;
        engine::GameObject* particle = nullptr;
        if (t.phase == TouchPhase::Began)
            particle = fingerDownParticle.get();
        else if (t.phase == TouchPhase::Ended)
            particle = fingerUpParticle.get();
        if (particle)
            engine::Instantiate(*particle, touch_input::WorldPoint(t.position),
                                engine::Quaternion::identity());
    }
}

void MultiTouchManager::DropEndedClaims() {
    if (occupiedFingers.empty()) return;
    const std::vector<TouchRecord>& current = touch_input::touches();
    // A cancelled touch ends its finger as surely as a lift does, and a finger that is no longer
    // listed at all is gone: ids are reused, so a claim left behind would make the cursor ignore
    // the next finger that gets the same id.
    std::erase_if(occupiedFingers, [&](int finger) {
        auto it = std::find_if(current.begin(), current.end(),
                               [finger](const TouchRecord& t) { return t.fingerId == finger; });
        return it == current.end() || it->phase == TouchPhase::Ended ||
               it->phase == TouchPhase::Cancelled;
    });
}

void MultiTouchManager::DrawDebugFingers() {
    // Walks backwards so that an erase does not shift entries still to be visited. The surviving
    // markers are switched off here, and the loop below switches on one per current touch.
    for (size_t i = debugFingers.size(); i-- > 0;) {
        if (!debugFingers[i])
            debugFingers.erase(debugFingers.begin() + static_cast<long>(i));
        else
            debugFingers[i]->SetEnabled(false);
    }
    const std::vector<TouchRecord>& current = touch_input::touches();
    for (size_t i = 0; i < current.size(); ++i) {
        const TouchRecord& t = current[i];
        // Since i rises from 0 by one, it is at most size() here, so a single append is enough to
        // make debugFingers[i] valid.
        if (i >= debugFingers.size()) {
            engine::GameObject* go = engine::GameObject::Create("Debug Finger");
            go->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
            auto* sr = go->AddComponent<engine::SpriteRenderer>();
            sr->sprite = deubgSprite;
            sr->sortingLayerName = "Modal";
            debugFingers.emplace_back(sr);
        }
        engine::SpriteRenderer* sr = debugFingers[i].get();
        sr->SetEnabled(true);
        sr->transform().SetPosition(touch_input::WorldPoint(t.position));
        // Red marks a claimed finger and green a free one.
        sr->color = FingerUsedCheck(t.fingerId) ? engine::Color(1, 0, 0, 0.5f)
                                                : engine::Color(0, 1, 0, 0.5f);
        float scale = t.fingerId == primeFinger ? 0.85f : 0.5f;
        sr->transform().SetLocalScale({scale, scale, scale});
    }
}

void NoTouchFeedback::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}
