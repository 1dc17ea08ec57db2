#pragma once
// Settings entries that cycle a value: each click moves to the next value of its list (and
// wraps), writes it into the game manager or the audio manager at once, shows it and stores it
// under its preference key where it has one.
#include <memory>
#include <string>

#include "frontend/menus/menu_item.h"

namespace engine {
class AudioClip;
}

class GameText;

// The shared layout: a title label, a value label and the title text.
class MenuValueItem : public MenuItem {
  public:
    engine::Ref<GameText> txt;     // the title label (speedText, volText)
    engine::Ref<GameText> number;  // the value label
    std::string titleText;

    void Start() override;

  protected:
    // The value label's text for the current setting; empty leaves the label as it is.
    virtual std::string ValueLabel() const = 0;
    virtual bool RebuildsHighlight() const { return false; }
    void ShowTitle();
    void ShowValue();
};

class MenuItemVolume : public MenuValueItem {
  public:
    bool sfx = false;
    std::shared_ptr<engine::AudioClip> sampleSound;
    float vol = 1;
    MenuItemVolume() { titleText = "Music Vol:"; }
    void Start() override;
    void ClickItem() override;
    // old - 0.1 to the tenth (halves to even); above 1 gives 0, below 0 gives 1.
    static float Next(float volume);
    // The whole percent: 0.3 gives "30%".
    static std::string Label(float volume);

  protected:
    std::string ValueLabel() const override { return Label(vol); }
    bool RebuildsHighlight() const override { return true; }
};

class MenuItemCursorSpeed : public MenuValueItem {
  public:
    bool shown = true;
    MenuItemCursorSpeed() { titleText = "Cursor Speed:"; }
    void Start() override;
    void Update() override;
    void ClickItem() override;

  protected:
    std::string ValueLabel() const override;
};

class MenuItemCrouchTime : public MenuValueItem {
  public:
    MenuItemCrouchTime() { titleText = "Crouch Time:"; }
    void ClickItem() override;

  protected:
    std::string ValueLabel() const override;
};

class MenuItemFreezeTime : public MenuValueItem {
  public:
    std::string smKey = "sm", mdKey = "md", lgKey = "lg", xlgKey = "xlg";
    std::string sm = "SM", md = "MD", lg = "LG", xlg = "XLG";
    MenuItemFreezeTime() { titleText = "Freeze Time:"; }
    void Start() override;
    void ClickItem() override;

  protected:
    std::string ValueLabel() const override;
};

class MenuItemScreenShake : public MenuValueItem {
  public:
    MenuItemScreenShake() { titleText = "Screen Shake:"; }
    void ClickItem() override;

  protected:
    std::string ValueLabel() const override;
};

class MenuItemMotionSensitivity : public MenuValueItem {
  public:
    float sensitivity = 0;
    MenuItemMotionSensitivity() { titleText = "Motion Sensitivity: "; }
    void Start() override;
    void ClickItem() override;

  protected:
    std::string ValueLabel() const override;
    bool RebuildsHighlight() const override { return true; }
};

class MenuItemWheelSensitivity : public MenuValueItem {
  public:
    bool shown = false;
    float sensitivity = 0;
    MenuItemWheelSensitivity() { titleText = "Scroll Sensitivity: "; }
    void Start() override;
    void Update() override;
    void ClickItem() override;

  protected:
    std::string ValueLabel() const override;
    bool RebuildsHighlight() const override { return true; }
};

class MenuGameRunSpeed : public MenuValueItem {
  public:
    MenuGameRunSpeed() { titleText = "Game Speed: "; }
    void Start() override;
    void ClickItem() override;

  protected:
    std::string ValueLabel() const override;
};

namespace settings_text {
// The nearest tenth, halves to the even tenth.
float RoundTenth(float value);
// A number as the labels show it: whole numbers without a point ("1", "1.5").
std::string Plain(float value);
}  // namespace settings_text
