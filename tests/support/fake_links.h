/*
 * Lets a test decide what code gets back when it calls through the Links slots. The base class
 * puts the fake into the slot its derived struct names, and the overrides answer from fields the
 * test sets, falling back to a plain default when a function is left empty. Most commands do
 * nothing; a few count their calls or pass them on to the test.
 */
#pragma once
// Stand-ins for the core's links, for test worlds that check the core without the folders built
// on it. Each connects itself for its lifetime and puts back what was connected before.
#include <functional>
#include <optional>
#include <string>

#include "core/links/links.h"

// Fakes for the same slot must end in the reverse order of their creation, since each restores the
// pointer it found: with A then B, ending B brings back A, and ending A what came before.
template <class Interface>
class ConnectedWhileAlive : public Interface {
  public:
    // The old pointer is saved in the initializers, before the body overwrites the slot. The
    // derived fake's own fields don't exist yet at this point, so nothing may call through the
    // link until construction is over.
    explicit ConnectedWhileAlive(Interface*& slot) : slot_(slot), before_(slot) { slot = this; }
    ~ConnectedWhileAlive() override { slot_ = before_; }
    // A copy would restore the slot a second time when it ended.
    ConnectedWhileAlive(const ConnectedWhileAlive&) = delete;
    ConnectedWhileAlive& operator=(const ConnectedWhileAlive&) = delete;

  private:
    Interface*& slot_;
    Interface* before_;
};

// A hero the test describes: `view` answers what the camera and the flow read.
struct FakeHeroLink : ConnectedWhileAlive<HeroLink> {
    FakeHeroLink() : ConnectedWhileAlive(Links::hero) {}
    std::function<HeroView()> view;
    bool speedMode = false;

    // Asked anew on every call, so a test can move its hero between frames by changing what the
    // function reads.
    HeroView View() const override { return view ? view() : HeroView{}; }
    bool SpeedMode() const override { return speedMode; }
    void SetLevelStartPosition(engine::Vector2) override {}
    void SetPosition(engine::Vector3) override {}
    void LevelReset(bool) override {}
    void SetAnimationUnscaled(bool) override {}
    void Pose(const std::string&, HeroClip) override {}
    void Cheer() override {}
    void SpawnDust() override {}
    void StopDeathRest() override {}
    int BeginLevel(HeroLevel&, engine::Vector2, float) override { return 0; }
    void FallDeath(engine::Vector2) override {}
};

struct FakeToolsLink : ConnectedWhileAlive<ToolsLink> {
    FakeToolsLink() : ConnectedWhileAlive(Links::tools) {}
    std::function<std::optional<bool>()> timeBroke;
    std::function<ToolStock()> stock;
    std::function<void()> cycleRight, cycleLeft;
    bool scrollMode = false;

    void ResetBlockContainer() override {}
    bool PlacerScrollMode() const override { return scrollMode; }
    std::optional<bool> TimeBroke() const override {
        // An unset function gives no value, which callers can tell apart from a definite false.
        return timeBroke ? timeBroke() : std::nullopt;
    }
    ToolStock Stock() const override { return stock ? stock() : ToolStock{}; }
    void CycleRight() override {
        // Calling an empty std::function throws, hence the check.
        if (cycleRight) cycleRight();
    }
    void CycleLeft() override {
        if (cycleLeft) cycleLeft();
    }
    void TouchSelectIcon(engine::Component&, engine::GameObject&) override {}
};

struct FakeWorldMapLink : ConnectedWhileAlive<WorldMapLink> {
    FakeWorldMapLink() : ConnectedWhileAlive(Links::worldMap) {}
    bool unlockerShowing = false, unlockerBusy = false, minigameMenu = false;
    int saves = 0;

    // Counts the call, then reports success; saving can't fail here.
    bool SaveGame() override { return ++saves, true; }
    bool LevelUnlockerShowing() const override { return unlockerShowing; }
    bool LevelUnlockerBusy() const override { return unlockerBusy; }
    bool MinigameMenuPresent() const override { return minigameMenu; }
};

struct FakeTextLink : ConnectedWhileAlive<TextLink> {
    FakeTextLink() : ConnectedWhileAlive(Links::text) {}
    std::function<std::string(const std::string&)> lookup;
    int hudHides = 0;

    std::string GetText(engine::GameObject&, const std::string& key) override {
        // Without a lookup the key itself is the text, so a test can compare against keys.
        return lookup ? lookup(key) : key;
    }
    void HideHud() override { ++hudHides; }
};
