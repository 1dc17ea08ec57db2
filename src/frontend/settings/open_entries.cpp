#include "frontend/settings/open_entries.h"

#include <vector>

#include "core/camera/main_camera_point.h"
#include "core/camera/res_list.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/runtime.h"
#include "frontend/dialogs/dialog_buttons.h"
#include "frontend/menus/cursor_selector.h"
#include "player/hero/player.h"
#include "text/game_text.h"

namespace settings_dialogs {

void OpenAtCamera(const std::string& name) {
    std::string error;
    engine::GameObject* source = engine::Runtime::Current().loader().Template(name, error);
    if (!source) {
        engine::Log::Error("cannot open \"" + name + "\": " + error);
        return;
    }
    engine::Instantiate(*source, MainCameraPoint());
}

namespace {

// The entries and the pad selector of the menu `asker` sits in, switched off while its question
// is open: the answer's press must not reach the rows under the window, and the pad drives only
// the question's pointer.
std::vector<engine::Ref<engine::Component>> HoldMenu(MenuItem& asker) {
    std::vector<engine::Ref<engine::Component>> held;
    engine::GameObject& menu = asker.transform().root()->gameObject();
    auto hold = [&](engine::Component* c) {
        if (!c->enabled()) return;
        c->SetEnabled(false);
        held.emplace_back(c);
    };
    for (MenuItem* item : menu.GetComponentsInChildren<MenuItem>()) hold(item);
    for (CursorSelector* selector : menu.GetComponentsInChildren<CursorSelector>()) hold(selector);
    return held;
}

void ReleaseMenu(std::vector<engine::Ref<engine::Component>>& held) {
    for (engine::Ref<engine::Component>& c : held)
        if (c) c->SetEnabled(true);
    held.clear();
}

}  // namespace

engine::Routine ConfirmLevelRestart(MenuItem& asker, bool& busy, float delay,
                                    std::function<void()> apply) {
    busy = true;
    std::vector<engine::Ref<engine::Component>> held = HoldMenu(asker);
    OpenAtCamera("ResetLevelWarning");
    co_await engine::WaitForSecondsRealtime(0.01f);
    engine::Ref<::Warning> answer = ::Warning::Instance;
    // A window closed without an answer (its box ended by the pause key) counts as no.
    while (answer && !answer->yes && !answer->no) co_await engine::NextFrame();
    if (answer && answer->yes) {
        co_await engine::WaitForSecondsRealtime(delay);
        if (Player* hero = Player::Instance.get()) hero->ReduceTries();
        apply();
    }
    // After a no the menu takes input again from the next frame, so the release that answered
    // is not read a second time by the row under the window.
    ReleaseMenu(held);
    busy = false;
}

}  // namespace settings_dialogs

void MenuItemSetLanguage::ClickItem() {
    if (!gm) return;
    if (!gm->gameplayLevel)
        SetLanguage();
    else if (!inWarning)
        StartRoutine(
            settings_dialogs::ConfirmLevelRestart(*this, inWarning, 0.2f, [this] { SetLanguage(); }));
}

void MenuItemSetLanguage::SetLanguage() {
    GameManager* g = gm.get();
    if (!g) return;
    g->language = language;
    engine::Preferences::SetString("language", language);
    if (GameSaveData* data = g->gameData.get()) data->SaveSettings();
    if (goToTitle) {
        g->LoadSceneNoEffects(titleScene, true);
        engine::Preferences::SetInt("languageSelect", 1);
        return;
    }
    if (g->gameplayLevel)
        g->ResetLevelTransition(false, false, false);
    else
        g->LoadLevel(engine::Runtime::Current().scenes().GetActiveScene().name, false, false, 0.2f,
                     true, 0.35f);
    g->ResumeGame();
}

void MenuItemScreenSize::Start() {
    _localizedText = "Resolution: ";
    MenuItem::Start();
    UpdateResTxt();
}

void MenuItemScreenSize::UpdateResTxt() {
    if (txt) txt->text = _localizedText;
    GameManager* g = GameManager::Instance.get();
    if (!number || !g) return;
    int i = g->screenSizeInt;
    if (i >= 0 && i < static_cast<int>(ScreenSizes::sizes.size()))
        number->text = std::to_string(static_cast<int>(ScreenSizes::sizes[static_cast<size_t>(i)]));
}

void MenuItemScreenSize::ClickItem() {
    // Only the list opens (the speed-run setting is the speed-run entry's), in place of the
    // menu, so that no entry of the menu lies under the list's rows.
    if (gm) gm->NewMenu("ResListPopup", nullptr);
}

void MenuItemScreenScale::ClickItem() {
    if (gm) gm->OpenScreenScaleWindow(false);
}
