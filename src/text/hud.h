#pragma once
// The level's HUD root: the time-slow bar, the tool bar, the second-chance bubble icon, the
// touch controls and the coin counters. It hides the whole root out of view (7 units up) and,
// for tutorials, shows single parts of it inside the hidden root.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;

class HUD : public engine::Component {
  public:
    static inline engine::Ref<HUD> Instance;

    engine::Ref<engine::GameObject> timeBar;
    engine::Ref<engine::GameObject> inventory;
    engine::Ref<engine::GameObject> bubbleIcon;
    engine::Ref<engine::GameObject> bubbleArrow;  // template
    engine::Ref<engine::GameObject> touchStuff;
    engine::Ref<engine::GameObject> touchMenuButton;
    bool timeBarOnly = false;
    bool inventoryOnly = false;
    bool bubbleOnly = false;
    bool touchOnly = false;
    engine::Ref<GameManager> gm;

    HUD() = default;
    HUD(const HUD&) = default;

    void Awake() override;
    void OnDestroy() override;
    void Hide();
    // Back in view unless the hide-HUD setting is on; every part shown on its own goes home.
    void Show();
    void ShowOnlyBar();
    void ShowOnlyInventory();
    void ShowBubbleWithArrow();
    void ShowTouchOnly(bool noMenuButton);

  private:
    bool HideHudSetting() const;
};
