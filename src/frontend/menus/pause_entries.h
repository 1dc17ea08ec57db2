#pragma once
// The menu entries that act rather than set a value: resume, retry, leave the level, leave to
// the title, quit, the sub-menu openers, closing the settings, the privacy-policy page, and the
// scene-changing entry GoToTitleScreen.
#include <string>

#include "engine/time/routine.h"
#include "frontend/menus/menu_item.h"

// Resumes 0.02 s of real time after the click, behind levelTransitioning, so no second click
// can start a second resume.
class MenuItemResume : public MenuItem {
  public:
    void ClickItem() override;

  private:
    engine::Routine ResumeGame();
};

// Retries the level the same way.
class MenuItemResetToCheckpoint : public MenuItem {
  public:
    void ClickItem() override;

  private:
    engine::Routine ResumeGame();
};

// Leaves the level for the world map without saving its results.
class MenuItemExitCourse : public MenuItem {
  public:
    void ClickItem() override;
};

class MenuItemExitGame : public MenuItem {
  public:
    void ClickItem() override;
};

// Asks before quitting; only in gameplay levels.
class MenuItemQuit : public MenuItem {
  public:
    void Start() override;
    void ClickItem() override;
};

class MenuItemSettings : public MenuItem {
  public:
    void ClickItem() override;
};

// Writes the settings into the save and goes back to the level's, the map's or the minigame's
// pause menu.
class MenuItemExitSettings : public MenuItem {
  public:
    void ClickItem() override;
};

class MenuItemGraphics : public MenuItem {
  public:
    void ClickItem() override;
};

class MenuItemDifficulty : public MenuItem {
  public:
    void ClickItem() override;
};

class MenuItemLanguage : public MenuItem {
  public:
    void ClickItem() override;
};

// Opens the privacy-policy page; only an http or https link is opened, and without a shell.
class MenuItemPrivacyPolicy : public MenuItem {
  public:
    std::string url = "https://fuzzle.example/privacy";
    void ClickItem() override;
};

// Stores the language and changes the scene, once per entry.
class GoToTitleScreen : public MenuItem {
  public:
    bool noSceneChangeEffect = false;
    std::string goToScene = "Title Screen";
    bool pixelate = false;
    bool pixelateIn = false;
    bool loading = false;
    void ClickItem() override;
};
