#include "core/links/links.h"

#include "engine/platform/hook.h"

namespace {

class AbsentHero final : public HeroLink {
  public:
    // A default view has a null object, which is how callers recognise that there is no hero; its
    // facing is still 1, not 0.
    HeroView View() const override { return {}; }
    bool SpeedMode() const override { return false; }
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

class AbsentTools final : public ToolsLink {
  public:
    void ResetBlockContainer() override {}
    bool PlacerScrollMode() const override { return false; }
    // An empty optional differs from false: there is no answer, rather than an answer that time is
    // not broken.
    std::optional<bool> TimeBroke() const override { return std::nullopt; }
    ToolStock Stock() const override { return {}; }
    void CycleRight() override {}
    void CycleLeft() override {}
    void TouchSelectIcon(engine::Component&, engine::GameObject&) override {}
};

class AbsentText final : public TextLink {
  public:
    // Without the text lookup a caption shows its key.
    std::string GetText(engine::GameObject&, const std::string& key) override { return key; }
    void HideHud() override {}
};

class AbsentWorldMap final : public WorldMapLink {
  public:
    // Returns false, so the caller is not told that a save took place.
    bool SaveGame() override { return false; }
    bool LevelUnlockerShowing() const override { return false; }
    bool LevelUnlockerBusy() const override { return false; }
    bool MinigameMenuPresent() const override { return false; }
};

class AbsentFeedback final : public FeedbackLink {
  public:
    void SendReport(const std::string&, const std::string&) override {}
};

template <class T, class Absent>
T& OrAbsent(T* connected) {
    static Absent absent;
    return connected ? *connected : absent;
}

}  // namespace

HeroLink& Links::Hero() {
    return OrAbsent<HeroLink, AbsentHero>(hero);
}
ToolsLink& Links::Tools() {
    return OrAbsent<ToolsLink, AbsentTools>(tools);
}
TextLink& Links::Text() {
    return OrAbsent<TextLink, AbsentText>(text);
}
WorldMapLink& Links::WorldMap() {
    return OrAbsent<WorldMapLink, AbsentWorldMap>(worldMap);
}
FeedbackLink& Links::Feedback() {
    return OrAbsent<FeedbackLink, AbsentFeedback>(feedback);
}

std::vector<std::string> Links::Unconnected() {
    std::vector<std::string> out;
    auto check = [&out](bool connected, const char* name) {
        if (!connected) out.emplace_back(name);
    };
    check(hero, "hero");
    check(tools, "tools");
    check(text, "text");
    check(worldMap, "world map");
    check(feedback, "feedback");
    // Only hooks that start-up has to connect are added; those still waiting for a part are left
    // to Waiting(), so they do not show up as start-up errors.
    for (std::string& hook : engine::HookBase::Empty(engine::HookNeed::Connected))
        out.push_back(std::move(hook));
    return out;
}

std::vector<std::string> Links::Waiting() {
    std::vector<std::string> out;
    // A hook named "a" that waits for "b" is listed as "a (waits for b)"; once connected it drops
    // out.
    for (const engine::HookBase* h : engine::HookBase::All())
        if (h->need() == engine::HookNeed::Waiting && !h->connected())
            out.push_back(h->name() + " (waits for " + h->waitsFor() + ")");
    return out;
}

void Links::Reset() {
    hero = nullptr;
    tools = nullptr;
    text = nullptr;
    worldMap = nullptr;
    feedback = nullptr;
    engine::HookBase::ResetAll();
}
