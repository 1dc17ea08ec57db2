#pragma once
// Testing entries of the pause menus: the cheat menu (one line per cheat, in the table's order)
// and the debug entries that collect the coins, win the level, hide the pointer or the HUD.
#include <functional>
#include <string>
#include <vector>

#include "frontend/menus/menu_item.h"

class BlockPlaceController;
class Cheats;

class MenuItemCheatMenu : public MenuItem {
  public:
    void ClickItem() override;
};

class MenuItemCheat : public MenuItem {
  public:
    std::function<void(const std::string&)> cheatMethod;
    std::string cheatName;
    void ClickItem() override;
};

// Adds a cheat entry to each of its lines; lines beyond the table's cheats get none.
class CheatMenu : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> cheatsFields;
    engine::Ref<Cheats> cheatsBase;

    void Start() override;
    void EnableCheat(const std::string& cheatNameInDB);
};

class MenuItemGetCoins : public MenuItem {
  public:
    bool bigCoin = false;
    void ClickItem() override;
};

class MenuItemWin : public MenuItem {
  public:
    void ClickItem() override;
};

class MenuItemHideCursor : public MenuItem {
  public:
    void ClickItem() override;
};

class MenuItemHideHud : public MenuItem {
  public:
    void ClickItem() override;
};

// Keeps the time-slow meter full while it exists.
class InfiniteFreeze : public engine::Component {
  public:
    engine::Ref<BlockPlaceController> bpc;
    void Start() override;
    void Update() override;
};
