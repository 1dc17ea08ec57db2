/*
 * Runs the settings entries whose click steps a setting through a fixed cycle. A click reads the
 * current value from the game or audio manager, works out the next one, writes it back and calls
 * ShowValue, which asks the subclass for its text through ValueLabel. Some entries walk a table,
 * others add a fixed amount and wrap past a limit. The managers hold the setting; vol and
 * sensitivity are copies used for the label, so they must be refreshed before ShowValue runs.
 */
#include "frontend/settings/value_entries.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/object/transform.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/time/time.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_selection.h"
#include "text/game_text.h"
#include "text/localized_text_database.h"

using engine::Preferences;

namespace settings_text {

float RoundTenth(float value) {
    // nearbyint follows the current rounding mode, by default halves to even: 0.25 becomes 2.5,
    // then 2, then 0.2, while 0.75 becomes 0.8.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
}

std::string Plain(float value) {
    char text[32];
    // %g drops trailing zeros and keeps six significant digits, so 0.6f prints as "0.6" despite
    // its float error.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace settings_text

namespace {

constexpr float kHiddenX = -10;
// Clicks follow this order and wrap from 0.75 to 1. The labels below are read with the same index,
// so both arrays must change together; 1000 is labelled "0".
constexpr std::array<float, 7> kCrouch{1, 1.5f, 2, 3, 1000, 0.5f, 0.75f};
constexpr std::array<const char*, 7> kCrouchLabels{"1x", "1.5x", "2x", "3x", "0", ".5x", ".75x"};
// The label is the index, so 0.27 shows "0" and 0 shows "9".
constexpr std::array<float, 10> kWheel{0.27f, 0.24f, 0.21f, 0.18f, 0.15f,
                                       0.12f, 0.09f, 0.06f, 0.03f, 0};

// The index of `value` in `list` (to a thousandth), or -1.
template <size_t N>
int IndexOf(const std::array<float, N>& list, float value) {
    // Stepped or stored floats may not compare equal, hence the tolerance, which is far below the
    // smallest gap in the tables (0.03).
    for (size_t i = 0; i < N; ++i)
        if (std::fabs(list[i] - value) < 0.001f) return static_cast<int>(i);
    return -1;
}

std::string Percent(float value) {
    return std::to_string(static_cast<int>(std::lround(value * 100))) + "%";
}

// Shows the entry at local x 0 or puts it out of the menu at -10, keeping its y.
void PlaceShown(engine::Transform& t, bool shown) {
    engine::Vector3 p = t.localPosition();
    t.SetLocalPosition({shown ? 0.0f : kHiddenX, p.y, p.z});
}

bool MouseMode() {
    // Without a game manager this is false, which shows the cursor entry and hides the wheel
    // entry.
    GameManager* gm = GameManager::Instance.get();
    return gm && gm->mouseMode;
}

}  // namespace

// ShowValue at the end calls the subclass's ValueLabel, so a subclass whose label comes from its
// own fields fills them before calling this. A localized text, if there is one, replaces the
// constructor's title.
void MenuValueItem::Start() {
    MenuItem::Start();
    if (!_localizedText.empty()) titleText = _localizedText;
    ShowTitle();
    if (RebuildsHighlight() && selection) selection->ReBuildSelection();
    ShowValue();
}

void MenuValueItem::ShowTitle() {
    if (txt) txt->text = titleText;
}

void MenuValueItem::ShowValue() {
    std::string label = ValueLabel();
    if (number && !label.empty()) number->text = label;
}

float MenuItemVolume::Next(float volume) {
    // Rounding at each step stops float drift, so the cycle runs 1, 0.9, down to 0.1 and 0; from 0
    // the result is -0.1, which wraps to 1.
    float next = settings_text::RoundTenth(volume - 0.1f);
    if (next > 1) return 0;
    if (next < 0) return 1;
    return next;
}

std::string MenuItemVolume::Label(float volume) {
    return Percent(volume);
}

void MenuItemVolume::Start() {
    GameManager* g = GameManager::Instance.get();
    AudioManager* am = g ? g->am.get() : nullptr;
    if (am) vol = sfx ? am->sfxVolue : am->bmgVolue;
    MenuValueItem::Start();
}

void MenuItemVolume::ClickItem() {
    GameManager* g = gm.get();
    AudioManager* am = g ? g->am.get() : nullptr;
    // Read again on each click, so a volume changed elsewhere since Start is the one stepped. With
    // no audio manager the entry steps its own vol.
    if (am) vol = sfx ? am->sfxVolue : am->bmgVolue;
    vol = Next(vol);
    if (am) {
        if (sfx)
            am->sfxVolue = vol;
        else
            am->SetBMGVolume(vol);
    }
    ShowValue();
    Preferences::SetFloat(sfx ? "sfx vol" : "music vol", vol);
    if (!sfx) menu_input::Play(sampleSound, vol, true);
}

void MenuItemCursorSpeed::Start() {
    MenuValueItem::Start();
    shown = !MouseMode();
    PlaceShown(transform(), shown);
}

void MenuItemCursorSpeed::Update() {
    MenuItem::Update();
    // Checked again on each update, so the entry comes and goes when mouse mode changes while the
    // menu is open.
    shown = !MouseMode();
    PlaceShown(transform(), shown);
}

std::string MenuItemCursorSpeed::ValueLabel() const {
    GameManager* g = gm.get();
    // Shows the number of quarter steps: 0.25 gives "1" and 2.5 gives "10".
    return g ? std::to_string(static_cast<int>(std::lround(g->cursorSpeed / 0.25f))) : "";
}

void MenuItemCursorSpeed::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    g->cursorSpeed += 0.25f;
    if (g->cursorSpeed > 2.5f + 0.001f) g->cursorSpeed = 0.25f;
    ShowValue();
    Preferences::SetFloat("cursor speed", g->cursorSpeed);
}

std::string MenuItemCrouchTime::ValueLabel() const {
    GameManager* g = gm.get();
    int i = g ? IndexOf(kCrouch, g->crouchTime) : -1;
    return i < 0 ? "" : kCrouchLabels[static_cast<size_t>(i)];
}

void MenuItemCrouchTime::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    int i = IndexOf(kCrouch, g->crouchTime);
    // The modulo wraps index 6 to 0. A value that is not in the table is left as it is, and its
    // label stays too.
    if (i >= 0) g->crouchTime = kCrouch[static_cast<size_t>(i + 1) % kCrouch.size()];
    ShowValue();
    Preferences::SetFloat("crouch time", g->crouchTime);
}

void MenuItemFreezeTime::Start() {
    // Runs before the base Start, which already prints one of these labels. With no database or an
    // empty key the built-in "SM" to "XLG" remain.
    if (textDatabase && !key.empty()) {
        sm = textDatabase->GetText(smKey);
        md = textDatabase->GetText(mdKey);
        lg = textDatabase->GetText(lgKey);
        xlg = textDatabase->GetText(xlgKey);
    }
    MenuValueItem::Start();
}

std::string MenuItemFreezeTime::ValueLabel() const {
    GameManager* g = gm.get();
    if (!g) return "";
    const std::array<float, 4> values{0.75f, 1, 1.25f, 1.5f};
    const std::array<const std::string*, 4> labels{&sm, &md, &lg, &xlg};
    int i = IndexOf(values, g->freezeTime);
    return i < 0 ? "" : *labels[static_cast<size_t>(i)];
}

void MenuItemFreezeTime::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    g->freezeTime += 0.25f;
    // 1.5 steps to 1.75 and wraps to 0.75, the first of the four labelled values. The margin keeps
    // 1.5 itself from wrapping on float error.
    if (g->freezeTime > 1.5f + 0.001f) g->freezeTime = 0.75f;
    ShowValue();
    Preferences::SetFloat("freeze time", g->freezeTime);
}

std::string MenuItemScreenShake::ValueLabel() const {
    GameManager* g = gm.get();
    return g ? Percent(g->shakeStrength) : "";
}

void MenuItemScreenShake::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    g->shakeStrength += 0.25f;
    // Wraps to 0, so the labels run from "0%" to "150%" in steps of 25.
    if (g->shakeStrength > 1.5f + 0.001f) g->shakeStrength = 0;
    ShowValue();
    Preferences::SetFloat("shake strength", g->shakeStrength);
}

void MenuItemMotionSensitivity::Start() {
    if (GameManager* g = GameManager::Instance.get())
        sensitivity = settings_text::RoundTenth(g->motionControlScale);
    MenuValueItem::Start();
}

std::string MenuItemMotionSensitivity::ValueLabel() const {
    if (sensitivity < 0.5f - 0.001f) return "";
    // Values lie mid-band, away from the edges: 0.6 gives 0.5 and band 0, 2.4 gives 9.5 and band
    // 9. The cap keeps larger values at "9".
    int band = static_cast<int>(std::floor((sensitivity - 0.5f) / 0.2f + 0.001f));
    return std::to_string(band > 9 ? 9 : band);
}

void MenuItemMotionSensitivity::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    float next = g->motionControlScale + 0.2f;
    if (next > 2.4f + 0.001f) next = 0.6f;
    // Rounded before it is written back, so repeated additions of 0.2 stay on exact tenths and 2.4
    // is reached before the wrap to 0.6.
    sensitivity = settings_text::RoundTenth(next);
    g->motionControlScale = sensitivity;
    ShowValue();
    engine::Log::Info("sensitivity: " + settings_text::Plain(sensitivity));
}

void MenuItemWheelSensitivity::Start() {
    if (GameManager* g = GameManager::Instance.get()) sensitivity = g->scrollSensitivity;
    MenuValueItem::Start();
    shown = MouseMode();
    PlaceShown(transform(), shown);
}

void MenuItemWheelSensitivity::Update() {
    MenuItem::Update();
    shown = MouseMode();
    PlaceShown(transform(), shown);
}

std::string MenuItemWheelSensitivity::ValueLabel() const {
    int i = IndexOf(kWheel, sensitivity);
    return i < 0 ? "" : std::to_string(i);
}

void MenuItemWheelSensitivity::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    int i = IndexOf(kWheel, g->scrollSensitivity);
    if (i >= 0) g->scrollSensitivity = kWheel[static_cast<size_t>(i + 1) % kWheel.size()];
    sensitivity = g->scrollSensitivity;
    ShowValue();
}

void MenuGameRunSpeed::Start() {
    MenuItem::Start();  // the literal title stays
    ShowValue();
}

std::string MenuGameRunSpeed::ValueLabel() const {
    GameManager* g = gm.get();
    // Title and value share one label, as in "Game Speed: 50%", since Start skips the base step
    // that writes the title.
    return g ? titleText + Percent(g->gamePlaySpeed) : "";
}

void MenuGameRunSpeed::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    // The small addition keeps a product just under a whole number from being floored a step too
    // low: 0.5 gives 6.001, then 6, then 0.6. From 1 the result is 1.1, which wraps to 0.
    float next = std::floor((g->gamePlaySpeed + 0.1f) * 10 + 0.001f) * 0.1f;
    if (next > 1 + 0.001f) next = 0;
    g->gamePlaySpeed = next;
    engine::Time::timeScale = next;
    ShowValue();
}
