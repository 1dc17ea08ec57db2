/*
 * Drives the dialog buttons from opening to answer. A Warning holder registers itself as Instance,
 * the yes/no buttons pick it up in Start, and a press writes the answer into it, zeroes the
 * message's time and ends the open level message. The holder must have registered before a button
 * starts, or that button has nowhere to put its answer. The exit and popup buttons override the
 * press and leave the holder alone.
 */
#include "frontend/dialogs/dialog_buttons.h"

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "frontend/menus/menu_input.h"
#include "text/game_message.h"

namespace {

constexpr float kHideDrop = 15;

void MoveUp(engine::Transform& t, float by) {
    engine::Vector3 p = t.localPosition();
    t.SetLocalPosition({p.x, p.y + by, p.z});
}

void CloseWhenWritten(GameMessage* message) {
    if (message) message->messageTime = 0;
}

void EndOpenMessage() {
    if (GameManager* gm = GameManager::Instance.get())
        if (LevelMessage* open = gm->OpennedGameMessage()) open->EndMessage();
}

}  // namespace

// A second holder that arrives while one is still unanswered destroys its own object, so the first
// dialog keeps its place. Otherwise the newcomer takes over, and the last answered holder, kept
// until now for its readers, is destroyed.
void Warning::Singleton() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    if (answered_ && answered_.get() != this) engine::Destroy(&answered_->gameObject());
    answered_.reset();
    Instance = this;
}

void Warning::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void Warning::Die() {
    engine::Destroy(&gameObject());
}

void Warning::Answer(bool accept) {
    (accept ? yes : no) = true;
    // Freeing the slot here lets the next dialog's holder register instead of destroying itself.
    if (Instance.get() == this) Instance.reset();
    engine::Transform& t = transform();
    if (!t.parent()) return;  // the window itself: it goes with it
    // Taken out of the window so that the window's destruction doesn't take the holder and its
    // answer along.
    t.SetParent(nullptr, true);
    gameObject().SetActive(false);
    if (answered_ && answered_.get() != this) engine::Destroy(&answered_->gameObject());
    answered_ = this;
}

void WarningYesNoButton::Start() {
    Button::Start();
    warning = Warning::Instance;
    // Moves the button 15 units down as well as hiding its sprite; Update undoes both once.
    MoveUp(transform(), -kHideDrop);
    if (sr) sr->SetEnabled(false);
    hidden = true;
}

void WarningYesNoButton::Update() {
    // Unscaled time keeps the wait running while the time scale is 0. With a wait of 0 the first
    // frame with a positive delta shows the button.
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
    if (Warning* w = warning.get()) w->Answer(acceptButton);
    CloseWhenWritten(message.get());
    menu_input::Play(sound, 1);
    EndOpenMessage();
}

void ExitYesNoButton::Start() {
    WarningYesNoButton::Start();
    if (!message) engine::Log::Error("ExitYesNoButton on \"" + gameObject().name + "\": no message");
}

void ExitYesNoButton::ButtonActivate() {
    if (acceptButton)
        Exit();
    else
        EndOpenMessage();
    CloseWhenWritten(message.get());
    menu_input::Play(sound, 1);
}

void ExitYesNoButton::Exit() {
    engine::Log::Info("Quit");
    engine::Display::RequestQuit();
}

void ClosePopupDialouge::Start() {
    gm = GameManager::Instance;
    Button::Start();
}

void ClosePopupDialouge::Update() {
    timer += engine::Time::unscaledDeltaTime;
    if (timer <= waitToAppear) return;
    if (sr) sr->SetEnabled(true);
    Button::Update();
}

void ClosePopupDialouge::MouseOver() {
    Button::MouseOver();
    if (mouseOverSprite && sr) sr->sprite = mouseOverSprite;
    menu_input::Play(mouseOverSound, 1);
}

void ClosePopupDialouge::MouseOut() {
    Button::MouseOut();
    if (mouseOverSprite && sr && up) sr->sprite = up;
}

void ClosePopupDialouge::ButtonActivate() {
    CloseWhenWritten(message.get());
    engine::Transform* parent = transform().parent();
    engine::Log::Info("activate button: " + (parent ? parent->gameObject().name : std::string()));
    menu_input::Play(sound, 1);
    // MouseOut puts the `up` sprite back before the button is disabled.
    MouseOut();
    SetEnabled(false);
}

void EnableSecondChanceButton::ButtonActivate() {
    // Written for either answer, so declining clears the flag; the base version then closes the
    // notice.
    if (GameManager* g = gm.get()) g->tempEasyMode = activate;
    ClosePopupDialouge::ButtonActivate();
}
