#pragma once
// The entries of a minigame's start menu, and the minigame pause menu's entry that ends the
// running round. The start menu's entries wait for its cool-down (MinigameMenu::ClickOk) and do
// nothing while it is hidden.
#include "engine/object/object.h"
#include "engine/time/routine.h"
#include "frontend/menus/menu_item.h"

class MinigameInstructions;
class MinigameMenu;
class MinigameScores;

// Asks the scene's manager for a round (readyForPlay) and hides the menu.
class MinigameMenuPlay : public MenuItem {
  public:
    static inline engine::Ref<MinigameMenuPlay> Instance;
    bool readyForPlay = false;
    engine::Ref<MinigameMenu> mgm;

    void Awake() override;
    void Start() override;
    void ClickItem() override;
};

// Opens the instructions panel: its own, or the scene's one (the menu template's entry cannot
// name an object of the scene).
class MinigameMenuInstructions : public MenuItem {
  public:
    engine::Ref<MinigameInstructions> instructions;
    engine::Ref<MinigameMenu> mgm;

    void Start() override;
    void ClickItem() override;
};

// Opens the scene's score table; in a scene without one the entry does nothing, so the menu
// never hides with nothing to bring it back.
class MinigameMenuScores : public MenuItem {
  public:
    engine::Ref<MinigameScores> scores;
    engine::Ref<MinigameMenu> mgm;

    void Start() override;
    void ClickItem() override;
};

// Leaves for the world map without storing a level result.
class MinigameMenuExit : public MenuItem {
  public:
    engine::Ref<MinigameMenu> mgm;

    void Start() override;
    void ClickItem() override;
};

// Ends the round 0.02 s of real time after the click, behind levelTransitioning: the start
// menu comes back with its music, the pause menu closes, and the manager resets its round.
// When the pause menu closes first (Start resumes during the wait), the entry still lets go
// of levelTransitioning, so no menu is left ignoring input.
class MenuItemEndMinigame : public MenuItem {
  public:
    engine::Ref<MinigameMenu> mgm;
    bool doing = false;

    void Start() override;
    void ClickItem() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine ResumeGame();
    void LetGo();
};
