// Menu entries driven by scripted mouse, pad and keys through the real pointer: selection in one
// frame and activation from the next, press or release, the back button's cooldown, scene
// transitions and the first-run language screen; the highlight's length.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/menus/menu_item.h"
#include "frontend/menus/menu_selection.h"
#include "menu_world.h"
#include "text/game_text.h"

namespace {

// Plays scripted mouse, pad and keyboard input against a single menu entry and checks how often it
// was clicked and whether it ended up selected. An EntryWorld adds that entry to the headless game
// of MenuWorld and parks the pointer away from it; a test then queues a script with Input and runs
// the frames that play it. Table rows get a fresh world apiece, so no clicks or selection carry
// over. The last test runs no frames after setup: it calls BuildSelection directly and measures
// the highlight's parts.
struct CountingItem : MenuItem {
    int clicks = 0;
    // Counts first, then forwards to the base, so the entry still does whatever a click normally
    // does.
    void ClickItem() override {
        ++clicks;
        MenuItem::ClickItem();
    }
};

struct EntryWorld : MenuWorld {
    CountingItem* item = nullptr;
    std::string over, away;  // window pixels on and off the entry

    // The base constructor has already run, so the camera that ScreenOf needs exists. The two
    // frames at the end let the pointer settle off the entry, which makes frame 0 of a test's
    // script the entry's third frame.
    explicit EntryWorld(bool onRelease, bool backOut = false) {
        engine::GameObject* go = engine::GameObject::Create("Entry");
        go->transform().SetPosition({1, 1, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 0.5f});
        go->AddComponent<MenuSelection>();
        item = go->AddComponent<CountingItem>();
        item->onRelease = onRelease;
        item->backOutButton = backOut;
        // Stored as "x y" text, ready to be pasted after "mouse move" in a script.
        over = ScreenOf({1, 1, 0});
        away = ScreenOf({-3, -2, 0});
        Input("frame 0 mouse move " + away + "\n");
        Frames(2);
    }
};

struct Case {
    const char* name;
    bool onRelease;
    std::string script;  // frames from the entry's creation; {over} and {away} are filled in
    int clicks;
    bool selectedAtEnd;
};

// Both tags are six characters long, hence the fixed 6 in the replace. The search restarts from
// the beginning after a replacement and ends because the coordinates contain no tag.
std::string Fill(std::string s, const EntryWorld& w) {
    for (auto [tag, value] : {std::pair{"{over}", w.over}, {"{away}", w.away}})
        for (size_t at; (at = s.find(tag)) != std::string::npos;) s.replace(at, 6, value);
    return s;
}

TEST(MenuItem, ActivationFollowsTheEntrysPressOrReleaseOnlyOnceSelected) {
    // A move in frame 1 selects the entry in frame 2, so a release in frame 2 is still too early,
    // while one in frame 5 counts.
    const Case cases[] = {
        {"a press elsewhere released over the entry activates it", true,
         "frame 0 mouse down Left\nframe 1 mouse move {over}\nframe 5 mouse up Left\n", 1, true},
        {"a press alone never does", true, "frame 1 mouse move {over}\nframe 5 mouse down Left\n",
         0, true},
        {"on press: the press activates, the release does nothing", false,
         "frame 1 mouse move {over}\nframe 5 mouse down Left\nframe 8 mouse up Left\n", 1, true},
        {"a release in the frame of the selection does not count", true,
         "frame 0 mouse down Left\nframe 1 mouse move {over}\nframe 2 mouse up Left\n", 0, true},
        {"moving off deselects without activating", true,
         "frame 1 mouse move {over}\nframe 3 mouse down Left\nframe 4 mouse move {away}\n"
         "frame 6 mouse up Left\n",
         0, false},
        {"the pad's A button on release", true,
         "frame 1 mouse move {over}\nframe 4 pad 0 button down A\nframe 6 pad 0 button up A\n", 1,
         true},
        {"the right trigger on press", false,
         "frame 1 mouse move {over}\nframe 4 pad 0 button down RightTrigger\n", 1, true},
        {"Space on the keyboard, as the A button", true,
         "frame 1 mouse move {over}\nframe 4 key down Space\nframe 6 key up Space\n", 1, true},
        {"Return on the keyboard: its press alone does not", true,
         "frame 1 mouse move {over}\nframe 4 key down Return\n", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryWorld w(c.onRelease);
        // The script can be filled in only once the world exists, since the pixels come from its
        // camera.
        w.Input(Fill(c.script, w));
        // Covers script frames 0 to 11; the latest event in the table is in frame 8.
        w.Frames(12);
        EXPECT_EQ(w.item->clicks, c.clicks);
        EXPECT_EQ(w.item->selected, c.selectedAtEnd);
    }
}

TEST(MenuItem, TheBackButtonActivatesWhereverThePointerIsOnceItsCooldownHasRunOut) {
    struct Back {
        const char* name;
        bool onRelease;
        std::string script;
        int clicks;
    };
    // The cooldown of 0.15 s runs out in the entry's tenth frame.
    const Back cases[] = {
        {"a release before 0.15 s is ignored", true,
         "frame 0 pad 0 button down B\nframe 3 pad 0 button up B\n", 0},
        {"a release after it activates", true,
         "frame 8 pad 0 button down B\nframe 12 pad 0 button up B\n", 1},
        {"with onRelease off the press activates", false,
         "frame 12 pad 0 button down B\nframe 16 pad 0 button up B\n", 1},
        {"Escape on the keyboard, as the B button", true,
         "frame 12 key down Escape\nframe 14 key up Escape\n", 1},
    };
    // Script frame n is the entry's frame n + 3: the release in frame 3 falls in its sixth frame,
    // inside the cooldown, and the one in frame 12 in its fifteenth, well past it.
    for (const Back& c : cases) {
        SCOPED_TRACE(c.name);
        EntryWorld w(c.onRelease, true);
        w.Input(c.script);
        w.Frames(20);
        EXPECT_EQ(w.item->clicks, c.clicks);
        // The pointer never leaves its parking place, so the click came without a selection.
        EXPECT_FALSE(w.item->selected);
    }
}

TEST(MenuItem, NoEntryReactsDuringATransitionButTheLanguageScreenEndsItsOwnAfter133Seconds) {
    EntryWorld w(true);
    w.gm().levelTransitioning = true;
    // The same kind of move, press and release activates an entry when no transition is running.
    w.Input("frame 1 mouse move " + w.over + "\nframe 5 mouse down Left\nframe 7 mouse up Left\n");
    w.Frames(20);
    EXPECT_FALSE(w.item->selected);
    EXPECT_EQ(w.item->clicks, 0);

    EntryWorld first(true);
    first.item->languageSelectScreen = true;
    first.gm().levelTransitioning = true;
    first.Frames(76);  // 1.3 s after the entry's first frame
    EXPECT_TRUE(first.gm().levelTransitioning);
    // With the constructor's two frames this makes 82, about 1.37 s at 60 frames a second, just
    // past the limit that the 78 before it had not reached.
    first.Frames(4);
    EXPECT_FALSE(first.gm().levelTransitioning);
    EXPECT_FALSE(first.item->languageSelectScreen);
}

TEST(MenuSelection, TheBarMeasuresTitleAndValueLabelsOrTakesAFixedLength) {
    struct Row {
        const char* name;
        std::string title, value;
        float manualLength, minLength, expected;
    };
    // Letters count 8 pixels apiece with no gap between the labels: 10 and 3 characters give 104.
    // The fixed 64 wins even though the text measures more, and 40 is the floor when there is
    // nothing to measure.
    const Row rows[] = {
        {"title and value", "Music Vol:", "80%", 0, 0, 10 * 8 + 3 * 8},
        {"no labels", "", "", 0, 40, 40},
        {"the fixed length wins", "Music Vol:", "80%", 64, 0, 64},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MenuWorld w;
        engine::GameObject* go = engine::GameObject::Create("Entry");
        auto* s = go->AddComponent<MenuSelection>();
        s->manualLength = r.manualLength;
        s->minLength = r.minLength;
        // An empty string adds no child at all, so the second row has no labels rather than blank
        // ones.
        for (const std::string& text : {r.title, r.value}) {
            if (text.empty()) continue;
            engine::GameObject* child = engine::GameObject::Create("Label");
            child->transform().SetParent(&go->transform(), false);
            child->AddComponent<GameText>()->text = text;
        }
        s->BuildSelection();
        EXPECT_FLOAT_EQ(s->length, r.expected);
        ASSERT_TRUE(s->bar && s->capLeft && s->capRight);
        EXPECT_FLOAT_EQ(s->bar->transform().localScale().x, r.expected);
        // Half the length, turned from pixels into units at 32 to the unit: 104 gives 1.625.
        EXPECT_FLOAT_EQ(s->capRight->transform().localPosition().x, r.expected / 2 / 32);
        EXPECT_TRUE(s->capRight->flipX);
        // Building sizes and places the parts but leaves the bar hidden.
        EXPECT_FALSE(s->bar->enabled());
    }
}

}  // namespace
