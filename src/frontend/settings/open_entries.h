#pragma once
// Settings entries that open or change something larger: the language (with a confirmation
// inside a level), the screen size (the resolution list) and the screen scale.
#include <functional>
#include <string>

#include "engine/time/routine.h"
#include "frontend/menus/menu_item.h"

class GameText;

// Sets its language. On the first-run screen (goToTitle) it then enters the title screen;
// elsewhere it reloads the scene, inside a level after asking first.
class MenuItemSetLanguage : public MenuItem {
  public:
    bool inWarning = false;
    std::string language;
    bool goToTitle = false;
    std::string titleScene = "Title Screen";
    void ClickItem() override;
    void SetLanguage();
};

// Shows the window height and opens "ResListPopup" in place of its menu.
class MenuItemScreenSize : public MenuItem {
  public:
    engine::Ref<GameText> txt;
    engine::Ref<GameText> number;
    void Start() override;
    void ClickItem() override;
    void UpdateResTxt();
};

class MenuItemScreenScale : public MenuItem {
  public:
    void ClickItem() override;
};

namespace settings_dialogs {
// Instantiates a template at the camera's position (x, y, depth 0); logs when there is none.
void OpenAtCamera(const std::string& name);
// The confirmation of a change that restarts the level: opens "ResetLevelWarning" over the menu
// of `asker` and, on yes, waits `delay` seconds of real time, takes a try off the hero and runs
// `apply`. `busy` is set while it runs, so a second click opens no second window, and the menu's
// entries and pad selector take no input until the question is answered.
engine::Routine ConfirmLevelRestart(MenuItem& asker, bool& busy, float delay,
                                    std::function<void()> apply);
}  // namespace settings_dialogs
