/*
 * Gives scene objects small independent behaviours: opening configured links, leaving or shifting
 * under certain game states, and moving by a timed angle or scale. Most read the shared game
 * manager and act on their own object. Removal and one-time shifts happen when the object awakes
 * or starts, while the mode-dependent pieces and movers check again in each update. The link
 * buttons all go through one settings lookup, both to decide whether to stay and to find what to
 * open.
 */
#include "frontend/title/small_components.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/input/input_manager.h"
#include "core/manager/game_manager.h"
#include "core/manager/game_platform.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/browser.h"
#include "frontend/menus/cursor_selector.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "text/game_text.h"
#include "text/hud.h"
#include "text/tutorial/tutorial_effects.h"

namespace {

constexpr const char* kLinksFile = "settings/links.json";

bool Paused(const engine::Ref<GameManager>& gm) {
    // With no manager the game counts as running, so movers and link buttons keep working.
    return gm && gm->pause;
}

float FrameTime(bool unscaled) {
    return unscaled ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
}

// The movers' phase: 0 to 1 along a sine of `frequency` radians a second.
float Phase(float sinTime, float frequency, bool debug) {
    // The sine's -1, 0 and 1 become 0, 0.5 and 1, so a mover whose sinTime is 0 begins from the
    // middle of its range.
    const float s = (std::sin(sinTime * frequency) + 1) / 2;
    if (debug) engine::Log::Info(std::to_string(s));
    return s;
}

}  // namespace

std::string LinkSetting(const std::string& key) {
    // A file that does not exist is a normal state and is not logged; one that exists but cannot
    // be read is.
    if (!engine::Resources::FileExists(kLinksFile)) return {};
    std::string text, error;
    if (!engine::Resources::ReadText(kLinksFile, text, error)) {
        engine::Log::Error(std::string(kLinksFile) + ": " + error);
        return {};
    }
    // The last argument turns parse exceptions off: broken text gives a discarded value, which
    // fails the object test below and is logged there.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error(std::string(kLinksFile) + ": not a JSON object");
        return {};
    }
    // This test must come before the lookup, because indexing a const JSON object with an absent
    // key is undefined behaviour.
    if (!doc.contains(key)) return {};
    const nlohmann::json& value = doc[key];
    if (!value.is_string()) {
        engine::Log::Error(std::string(kLinksFile) + ": \"" + key + "\" must be a text");
        return {};
    }
    std::string link = value.get<std::string>();
    // An empty text passes without an error, as it is the way to say there is no link.
    if (!link.empty() && !engine::Browser::IsWebUrl(link)) {
        engine::Log::Error(std::string(kLinksFile) + ": \"" + key +
                           "\" is not an http or https link");
        return {};
    }
    return link;
}

void LinkButton::Awake() {
    const char* key = LinkKey();
    // A button without a key stays, and activating it opens nothing.
    if (!key || !LinkSetting(key).empty()) return;
    engine::Log::Info(gameObject().name + " hidden: no \"" + key + "\" link in " + kLinksFile);
    engine::Destroy(&gameObject());
}

void LinkButton::Update() {
    if (Paused(GameManager::Instance)) return;
    Button::Update();
}

void LinkButton::ButtonActivate() {
    if (const char* key = LinkKey()) engine::Browser::OpenUrl(LinkSetting(key));
}

void DebugModeWarning::Start() {
    GameManager* gm = GameManager::Instance.get();
    // Having no manager counts as not being in debug mode, so the warning goes.
    if (!gm || !gm->debugMode) engine::Destroy(&gameObject());
}

void DontShowIfProduction::Awake() {
    GameManager* gm = GameManager::Instance.get();
    if (kRunningInEditor || kDevelopmentBuild || (gm && gm->debugMode)) return;
    // A menu entry that goes takes its stop on the menu's pad selector with it, or the pad
    // would step onto empty space.
    if (engine::Transform* menu = transform().parent())
        if (auto* selector = menu->gameObject().GetComponent<CursorSelector>()) {
            const float y = transform().localPosition().y;
            // Stops are matched by height alone: an entry at y = -1.5 takes every stop between
            // -1.51 and -1.49, whatever its x.
            std::erase_if(selector->selectorLocs,
                          [y](engine::Vector2 at) { return std::fabs(at.y - y) < 0.01f; });
        }
    engine::Destroy(&gameObject());
}

void HideShowIfCursorMode::Start() {
    gm = GameManager::Instance;
}

void HideShowIfCursorMode::Update() {
    // Without a manager this reads as not in mouse mode, so an object with hideIfMouse off is
    // hidden then.
    const bool hide = (gm && gm->mouseMode) == hideIfMouse;
    engine::Vector3 p = transform().localPosition();
    // The hidden flag makes the 10-unit shift happen once per change of mode; without it the
    // object would climb further each frame.
    if (hide && !hidden) {
        transform().SetLocalPosition({p.x, p.y + 10, p.z});
        hidden = true;
    } else if (!hide && hidden) {
        transform().SetLocalPosition({p.x, p.y - 10, p.z});
        hidden = false;
    }
}

void KeyboardPromptText::Start() {
    // The key has to be remembered before Update first overwrites it, or the way back to the pad's
    // text would be lost.
    if (GameText* text = GetComponent<GameText>()) padKey_ = shownKey_ = text->key;
}

void KeyboardPromptText::Update() {
    GameText* text = GetComponent<GameText>();
    const InputManager* im = InputManager::Instance.get();
    if (!text || !im || !im->playerInputs) return;
    const bool keys = im->playerInputs->LastUsedDevice() == InputDeviceLayout::Keyboard;
    const std::string& wanted = keys && !keyboardKey.empty() ? keyboardKey : padKey_;
    // Localising again is needed only when the key changes, not on each frame.
    if (wanted == shownKey_) return;
    shownKey_ = text->key = wanted;
    text->GetLocalizedText();
}

void AutoHideHud::OnEnable() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    // Both values are saved before they are overwritten below, and applied_ tells OnDisable that
    // there is something to restore.
    hideHudBefore_ = gm->hideHud;
    showGridBefore_ = gm->showGrid;
    applied_ = true;
    gm->hideHud = true;
    if (HUD* hud = HUD::Instance.get()) hud->Hide();
    gm->showGrid = showGrid;
}

void AutoHideHud::OnDisable() {
    GameManager* gm = GameManager::Instance.get();
    if (!applied_ || !gm) return;
    applied_ = false;
    // A tutorial trigger or the win may have brought the HUD back already; that stands.
    if (gm->hideHud) gm->hideHud = hideHudBefore_;
    // If the grid was switched to the opposite value in the meantime, the test fails and that
    // newer choice is kept.
    if (gm->showGrid == showGrid) gm->showGrid = showGridBefore_;
}

void MaskMimicsSR::MakeSame() {
    engine::SpriteMask* m = mask.get();
    engine::SpriteRenderer* r = sr.get();
    if (m && r && m->enabled() != r->enabled()) m->SetEnabled(r->enabled());
}

void RemoveOnTutorial::Start() {
    // Checked once, so a tutorial that appears after this Start changes nothing.
    if (!TUTORIAL::Instance) return;
    if (!moveInstead) {
        engine::Destroy(&gameObject());
        return;
    }
    GameManager* gm = GameManager::Instance.get();
    const engine::Vector2 by = gm && gm->demo ? demoAmount : moveAmount;
    engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + by.x, p.y + by.y, p.z});
}

void Rotate::Start() {
    gm = GameManager::Instance;
    transform().SetLocalEulerAngles({0, 0, roation});
}

void Rotate::Update() {
    if (Paused(gm)) return;
    roation += FrameTime(useUnscaledTime) * speed;
    transform().SetLocalEulerAngles({0, 0, roation});
}

float SinRotate::SinWave() const {
    return std::sin(frequency * sinTime);
}

void SinRotate::Start() {
    gm = GameManager::Instance;
}

void SinRotate::Update() {
    if (Paused(gm)) return;
    sinTime += FrameTime(useUnscaledTime);
    const float s = Phase(sinTime, frequency, debug);
    // Swings by rotAmmount to either side of initialRot: with 10 and 20, a phase of 0, 0.5 and 1
    // gives -10, 10 and 30 degrees.
    const float a = (initialRot - rotAmmount) + (2 * rotAmmount) * s;
    transform().SetLocalEulerAngles({0, 0, a});
}

float SinScale::SinWave() const {
    return std::sin(frequency * sinTime);
}

void SinScale::Start() {
    gm = GameManager::Instance;
}

void SinScale::Update() {
    if (Paused(gm)) return;
    sinTime += FrameTime(useUnscaledTime);
    const float s = Phase(sinTime, frequency, debug);
    // With the default limits of 0.75 and 1, a phase of 0.5 gives 0.875.
    const float k = minScale + (maxScale - minScale) * s;
    transform().SetLocalScale({k, k, k});
}
