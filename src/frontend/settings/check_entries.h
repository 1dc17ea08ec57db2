#pragma once
// Settings entries with a check box: a click flips the setting, shows it and stores it as 1 or 0.
#include <memory>

#include "frontend/menus/menu_item.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class MenuCheckItem : public MenuItem {
  public:
    engine::Ref<engine::SpriteRenderer> checkBox;
    std::shared_ptr<engine::Sprite> chekedSprite;
    std::shared_ptr<engine::Sprite> unchekedSprite;

    void Start() override;

  protected:
    virtual bool Shown() const = 0;
    void ShowCheck();
    void ShowCheck(bool on);
};

class MenuItemShowGrid : public MenuCheckItem {
  public:
    void ClickItem() override;

  protected:
    bool Shown() const override;
};

class MenuItemShowGetReady : public MenuCheckItem {
  public:
    void ClickItem() override;

  protected:
    bool Shown() const override;
};

// Never shown on a device whose preferred performance mode is ULTRA_LOW.
class MenuItemPixelSmoothing : public MenuCheckItem {
  public:
    void Start() override;
    void ClickItem() override;

  protected:
    bool Shown() const override;
};

class MenuItemSpeedRun : public MenuCheckItem {
  public:
    void ClickItem() override;

  protected:
    bool Shown() const override;
};

// Shows the display's full-screen state, refreshed each frame.
class MenuItemFullscreenMode : public MenuCheckItem {
  public:
    void Update() override;
    void ClickItem() override;

  protected:
    bool Shown() const override;
};

class MenuItemMotionControls : public MenuCheckItem {
  public:
    void Update() override;
    void ClickItem() override;

  protected:
    bool Shown() const override;
};

// Easy mode (thirdChance off) or very easy mode (on); very easy implies easy, and easy off
// switches very easy off, through the partner entry.
class MenuItemShowSecondChance : public MenuCheckItem {
  public:
    bool thirdChance = false;
    engine::Ref<MenuItemShowSecondChance> otherChanceRef;
    void ClickItem() override;

  protected:
    bool Shown() const override;
};

// Tools are placed when the press is released rather than when it begins. Moved out of the menu
// unless hideSettings is off.
class MenuItemPlaceOnMouseUp : public MenuCheckItem {
  public:
    bool hideSettings = true;
    void Start() override;
    void ClickItem() override;

  protected:
    bool Shown() const override;
};

// The 4:3 retro presentation; inside a level the change asks first and restarts the level.
class MenuItemSnesMode : public MenuCheckItem {
  public:
    bool inWarning = false;
    void ClickItem() override;
    void Apply();

  protected:
    bool Shown() const override;
};
