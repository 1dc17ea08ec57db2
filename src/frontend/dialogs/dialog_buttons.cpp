#include "frontend/dialogs/dialog_buttons.h"

#include "core/audio/audio_manager.h"
#include "core/links/text.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace {

constexpr float kHideDrop = 15;

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    GameManager* gm = GameManager::Instance.get();
    AudioManager* am = gm ? gm->am.get() : nullptr;
    if (clip && am) am->Play(clip, 1, 0, 0, 1, false, -1, false);
}

void End(engine::Component* message) {
    if (auto* box = dynamic_cast<LevelMessage*>(message)) box->EndMessage();
}

void MoveUp(engine::Transform& t, float by) {
    engine::Vector3 p = t.localPosition();
    t.SetLocalPosition({p.x, p.y + by, p.z});
}

}  // namespace

void Warning::Singleton() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void Warning::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void Warning::Die() {
    engine::Destroy(&gameObject());
}

void WarningYesNoButton::Start() {
    Button::Start();
    warning = Warning::Instance;
    MoveUp(transform(), -kHideDrop);
    if (sr) sr->SetEnabled(false);
    hidden = true;
}

void WarningYesNoButton::Update() {
    timer += engine::Time::unscaledDeltaTime;
    if (timer <= waitToAppear) return;
    if (hidden) {
        if (sr) sr->SetEnabled(true);
        MoveUp(transform(), kHideDrop);
        hidden = false;
    }
    Button::Update();
}

void WarningYesNoButton::ButtonActivate() {
    if (Warning* w = warning.get()) (acceptButton ? w->yes : w->no) = true;
    // The answer stays readable this frame: the window goes at the end of it.
    End(message.get());
    Play(sound);
    if (GameManager* gm = GameManager::Instance.get()) End(gm->opennedGameMessage.get());
}

void EnableSecondChanceButton::Start() {
    gm = GameManager::Instance;
    Button::Start();
}

void EnableSecondChanceButton::Update() {
    timer += engine::Time::unscaledDeltaTime;
    if (timer <= waitToAppear) return;
    if (sr) sr->SetEnabled(true);
    Button::Update();
}

void EnableSecondChanceButton::MouseOver() {
    Button::MouseOver();
    if (mouseOverSprite && sr) sr->sprite = mouseOverSprite;
    Play(mouseOverSound);
}

void EnableSecondChanceButton::MouseOut() {
    Button::MouseOut();
    if (mouseOverSprite && sr && up) sr->sprite = up;
}

void EnableSecondChanceButton::ButtonActivate() {
    if (GameManager* g = gm.get()) g->tempEasyMode = activate;
    End(message.get());
    engine::Transform* parent = transform().parent();
    engine::Log::Info("activate button: " + (parent ? parent->gameObject().name : std::string()));
    Play(sound);
    MouseOut();
    SetEnabled(false);
}
