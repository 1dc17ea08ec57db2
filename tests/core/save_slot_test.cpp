// The save-slot screen: four slot buttons and the erase button in a small title screen
// (tests/fixtures/save), a stand-in cursor, and input scripts.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/cursor/button.h"
#include "core/input/register_core_input_types.h"
#include "core/manager/game_manager.h"
#include "core/save/erase_slot.h"
#include "core/save/game_save_data.h"
#include "core/save/register_core_save_types.h"
#include "core/save/save_file.h"
#include "core/save/save_game_on_disable.h"
#include "core/save/save_screen_seams.h"
#include "core/save/save_slot.h"
#include "engine/audio/register_audio_types.h"
#include "engine/input/input_system.h"
#include "engine/object/type_registry.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "fake_cursor.h"
#include "save_test_support.h"
#include "support/fake_links.h"

using namespace save_test;

namespace {

// Stand-ins for the text widget, the text lookup and the erase confirmation of other parts.
struct GameTextStandIn : engine::Component {
    std::string text;
};
struct TextDatabaseStandIn : engine::Component {};
struct WarningStandIn : engine::Component {
    // The tests set these flags by hand, as a player's answer would, and the slot reacts to them
    // in a later frame.
    bool yes = false;
    bool no = false;
};

void RegisterStandIns() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // The registry outlives a test while SetUp runs before each one. FakeCursor is registered
    // first, so finding it means the rest were registered too.
    if (r.Find("FakeCursor")) return;
    r.Register<FakeCursor>("FakeCursor");
    r.Register<GameTextStandIn>("GameText").Field("text", &GameTextStandIn::text);
    r.Register<TextDatabaseStandIn>("TextDatabaseStandIn");
    r.Register<WarningStandIn>("Warning")
        .Field("yes", &WarningStandIn::yes)
        .Field("no", &WarningStandIn::no);
}

// The y positions of slots A to D, used by SlotAt; they and kErase have to agree with the
// positions in the fixture scene.
constexpr float kSlotY[] = {3, 1, -1, -3};
const engine::Vector2 kErase{0, -5};
const engine::Vector2 kNowhere{9, 9};

// SetUp prepares types and hooks but starts nothing, so a test can build its save first and then
// call Start, which fills the pointers below. The usual path is Start, a first Click to end
// noInterract, a second Click to act, then checks on `entered`, the captions or the file.
class SaveSlotScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::RegisterAudioTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        RegisterCoreManagerTypes();
        RegisterCoreInputTypes();
        RegisterCoreSaveTypes();
        RegisterStandIns();
        engine::Preferences::SetInt("SaveMigrationV2", 1);
        // Records the scene name instead of changing scene, so the screen under test stays loaded.
        // The hook captures this fixture, so TearDown has to reset it.
        SaveScreenSeams::enterLevel = [this](const std::string& scene) {
            entered.push_back(scene);
        };
        textLink.lookup = [](const std::string& key) {
            return key == "Empty" ? std::string("- empty -") : key;
        };
    }
    void TearDown() override {
        // The runtime goes first, while the hooks its objects may call are still in place.
        runtime.reset();
        SaveScreenSeams::Reset();
        engine::Resources::SetRoot(FZ_ASSETS_DIR);
    }

    // Starts the title screen over the given save (none: no file).
    void Start(const SaveSlots* save) {
        // The file has to exist before the runtime and scene are started, because the save is read
        // then.
        if (save) WriteSave(folder.save(), *save);
        runtime = std::make_unique<engine::Runtime>();
        engine::Resources::SetRoot(FZ_SOURCE_DIR "/tests/fixtures/save");
        std::string error;
        ASSERT_TRUE(runtime->scenes().LoadSceneNow("Save Slots", error)) << error;
        cursor = FindObjectOfTypeOrFail<FakeCursor>();
        gm = GameManager::Instance.get();
        ASSERT_TRUE(gm);
        // "ABCD"[i] picks one letter, so the objects looked up are "Slot A" to "Slot D".
        for (int i = 0; i < 4; ++i)
            slots[i] =
                runtime->world().Find(std::string("Slot ") + "ABCD"[i])->GetComponent<SaveSlot>();
        erase = EraseSlot::Instance.get();
        Frames(1, kNowhere);
    }

    template <class T>
    T* FindObjectOfTypeOrFail() {
        T* t = runtime->world().FindObjectOfType<T>();
        EXPECT_TRUE(t);
        return t;
    }

    // Plays script lines (frame numbers counted from now) with the cursor at `at`.
    void Play(const std::string& lines, engine::Vector2 at, int frames) {
        std::string script, error;
        int base = runtime->framesRun();
        size_t start = 0;
        while (start < lines.size()) {
            size_t end = lines.find('\n', start);
            if (end == std::string::npos) end = lines.size();
            std::string line = lines.substr(start, end - start);
            // stoi stops at the space, so a line must begin with its frame number followed by a
            // space. With 12 frames already run, "1 mouse up Left" becomes "frame 13 mouse up
            // Left".
            int frame = std::stoi(line);
            script += "frame " + std::to_string(base + frame) + line.substr(line.find(' ')) + "\n";
            start = end + 1;
        }
        ASSERT_TRUE(runtime->GetSystem<engine::InputSystem>().UseScriptText(script, "test", error))
            << error;
        Frames(frames, at);
    }
    void Frames(int n, engine::Vector2 at) {
        cursor->position = at;
        for (int i = 0; i < n; ++i) runtime->Step();
    }
    // A click on a place: the first click after the screen opens only ends its noInterract.
    void Click(engine::Vector2 at) { Play("0 mouse down Left\n1 mouse up Left", at, 3); }
    engine::Vector2 SlotAt(int i) const { return {0, kSlotY[i]}; }

    std::string Percent(int i) const {
        return slots[i]->slotPercent->GetComponent<GameTextStandIn>()->text;
    }
    std::string Name(int i) const {
        return slots[i]->slotText->GetComponent<GameTextStandIn>()->text;
    }

    DataFolder folder;
    std::unique_ptr<engine::Runtime> runtime;
    // These point into the runtime's world and are not owned; they are stale once the runtime is
    // reset, until Start fills them again.
    FakeCursor* cursor = nullptr;
    GameManager* gm = nullptr;
    SaveSlot* slots[4] = {};
    EraseSlot* erase = nullptr;
    std::vector<std::string> entered;
    FakeTextLink textLink;
};

// Fills slots from 0 upwards and leaves the rest with the sample's completion. At most four values
// fit, as the sample has four slots.
SaveSlots WithCompletions(std::vector<float> percents) {
    SaveSlots root = SampleSave({0, 1, 2, 3}, 0);
    for (size_t i = 0; i < percents.size(); ++i) root.slots[i]->gameCompletionPercent = percents[i];
    return root;
}

}  // namespace

// PercentText takes a value already in percent, unlike the fraction stored in the save. Negative
// and non-finite values give "0%", and -0 must not show as "-0%".
TEST(SaveSlotText, PercentCaption) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float percent;
        const char* text;
    } cases[] = {{45, "45%"},   {100, "100%"}, {0, "0%"},
                 {-0.0f, "0%"}, {-3, "0%"},    {std::numeric_limits<float>::quiet_NaN(), "0%"},
                 {inf, "0%"},   {-inf, "0%"}};
    for (auto c : cases) EXPECT_EQ(SaveSlot::PercentText(c.percent), c.text) << c.percent;
}

TEST_F(SaveSlotScreen, CaptionsShowTheCompletionOrTheEmptyText) {
    SaveSlots save =
        WithCompletions({0.4567f, -0.0f, std::numeric_limits<float>::quiet_NaN(), -0.5f});
    // The capture starts before Start because the messages are logged while the save is read.
    engine::LogCapture log;
    Start(&save);
    // 0.4567 is 45.67 percent; the fraction is cut off, not rounded to 46.
    EXPECT_EQ(Percent(0), "45%");
    EXPECT_EQ(Percent(1), "0%") << "a -0 completion";
    EXPECT_EQ(Percent(2), "0%");
    EXPECT_EQ(Percent(3), "0%");
    // The damaged completions were put back to 0 as the save was read, each named once.
    EXPECT_TRUE(log.ContainsSubstring("slot 2: \"gameCompletionPercent\" = nan"));
    EXPECT_TRUE(log.ContainsSubstring("slot 3: \"gameCompletionPercent\" = -0.5"));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(slots[i]->emptySlot) << i;
    EXPECT_EQ(Name(0), "Game A");
    EXPECT_EQ(Name(3), "Game D");
}

// Two kinds of empty slot share a caption: slot 1 has no record at all, and slot 2 has one whose
// gameStarted is false.
TEST_F(SaveSlotScreen, UnusedAndNotStartedSlotsAreEmpty) {
    SaveSlots save = SampleSave({0, 2}, 0);
    save.slots[2] = std::make_shared<GameData>();  // erased: a record, never started
    Start(&save);
    EXPECT_NE(Percent(0), "- empty -");
    EXPECT_EQ(Percent(1), "- empty -");
    EXPECT_EQ(Percent(2), "- empty -");
    EXPECT_TRUE(slots[1]->emptySlot);
    EXPECT_TRUE(slots[2]->emptySlot);
}

TEST_F(SaveSlotScreen, PressingAUsedSlotLoadsItAndGoesToTheMap) {
    SaveSlots save = SampleSave({0, 2}, 0);
    Start(&save);
    Click(SlotAt(2));  // ends noInterract only
    EXPECT_TRUE(entered.empty());
    Click(SlotAt(2));
    EXPECT_EQ(entered, (std::vector<std::string>{"World Select"}));
    EXPECT_EQ(gm->gameData->currentSlot, 2);
    EXPECT_EQ(gm->freezeTime, PlayedSlot(2).freezeTime);
    // The save was written with lastSlot 0, so a 2 read back from disk can come only from pressing
    // the slot.
    SaveSlots disk;
    std::string error;
    ASSERT_TRUE(SaveFile::ReadFile(folder.save(), disk, error)) << error;
    EXPECT_EQ(disk.lastSlot, 2) << "loading a slot writes the file";
}

TEST_F(SaveSlotScreen, InTheDemoAUsedSlotGoesToTheDemoWorldAndAnEmptyOneStillChoosesGraphics) {
    SaveSlots save = SampleSave({0}, 0);
    Start(&save);
    gm->demo = true;
    Click(SlotAt(0));
    Click(SlotAt(0));
    // One click suffices for slot 1, since the first click above ended noInterract for it as well.
    Click(SlotAt(1));
    EXPECT_EQ(entered, (std::vector<std::string>{"Demo World", "Choose Graphics Scene"}));
}

TEST_F(SaveSlotScreen, AnEmptySlotStartsANewGameKeepingThePresentation) {
    Start(nullptr);
    // These are set on the manager before the new game starts, and must show up in the new slot's
    // record below.
    gm->snesMode = true;
    gm->pixelSmoothing = true;
    Click(SlotAt(3));
    Click(SlotAt(3));
    EXPECT_EQ(entered, (std::vector<std::string>{"Choose Graphics Scene"}));
    GameSaveData& data = *gm->gameData;
    EXPECT_EQ(data.currentSlot, 3);
    ASSERT_TRUE(data.saveSlots[3]);
    EXPECT_TRUE(data.saveSlots[3]->gameStarted);
    EXPECT_TRUE(data.saveSlots[3]->snesMode);
    EXPECT_TRUE(data.saveSlots[3]->pixelSmoothing);
    EXPECT_TRUE(data.newGame);
}

TEST_F(SaveSlotScreen, ADamagedCompletionLoadsTheGameInsteadOfStartingOver) {
    SaveSlots save = WithCompletions({std::numeric_limits<float>::quiet_NaN()});
    save.slots[0]->levelDictionary.Set("Level_9", Level("Level_9", 9));
    Start(&save);
    Click(SlotAt(0));
    Click(SlotAt(0));
    EXPECT_EQ(entered, (std::vector<std::string>{"World Select"}));
    GameSaveData& data = *gm->gameData;
    EXPECT_FALSE(data.newGame);
    EXPECT_TRUE(data.GetLevelProgress("Level_9")) << "the progress is kept";
    EXPECT_EQ(data.gameData->deaths, PlayedSlot(0).deaths);
}

TEST_F(SaveSlotScreen, HoveringHighlightsTheSlot) {
    SaveSlots save = SampleSave({0}, 0);
    Start(&save);
    // Ends noInterract without pressing a button, so the next frame can select by position alone.
    Click(kNowhere);
    Frames(1, SlotAt(1));
    EXPECT_TRUE(slots[1]->selected);
    EXPECT_TRUE(slots[1]->selectedBg->enabled());
    EXPECT_FALSE(slots[1]->selectedBgErase->enabled());
    EXPECT_FALSE(slots[0]->selected);
    Frames(1, kNowhere);
    EXPECT_FALSE(slots[1]->selected);
    EXPECT_FALSE(slots[1]->selectedBg->enabled());
}

TEST_F(SaveSlotScreen, EraseAnsweredNoLeavesTheSlot) {
    SaveSlots save = SampleSave({0, 1}, 0);
    Start(&save);
    Click(kErase);  // ends the erase button's and the slots' noInterract
    Click(kErase);
    ASSERT_TRUE(erase->eraseMode);
    // In erase mode a press opens the confirmation instead of entering the slot.
    Click(SlotAt(1));
    EXPECT_TRUE(slots[1]->inWarning);
    EXPECT_TRUE(slots[1]->selectedBgErase->enabled());
    auto* warning = runtime->world().FindObjectOfType<WarningStandIn>();
    ASSERT_TRUE(warning) << "the confirmation window is open";
    warning->no = true;
    Frames(2, kNowhere);
    EXPECT_FALSE(slots[1]->inWarning);
    EXPECT_FALSE(erase->eraseMode);
    EXPECT_TRUE(gm->gameData->GameStarted(1));
    EXPECT_EQ(Percent(1), "13%");
}

TEST_F(SaveSlotScreen, EraseAnsweredYesErasesAfterHalfASecondAndWritesTheFile) {
    SaveSlots save = SampleSave({0, 1}, 0);
    Start(&save);
    Click(kErase);
    Click(kErase);
    Click(SlotAt(1));
    runtime->world().FindObjectOfType<WarningStandIn>()->yes = true;
    // Half a second falls between the two waits: about 20 frames are too few and 40 are enough.
    // This holds as long as a step lasts roughly between 12.5 and 25 ms.
    Frames(20, kNowhere);
    EXPECT_TRUE(gm->gameData->GameStarted(1)) << "not before 0.5 s";
    Frames(20, kNowhere);
    EXPECT_FALSE(gm->gameData->GameStarted(1));
    EXPECT_EQ(Percent(1), "- empty -");
    EXPECT_FALSE(erase->eraseMode);
    SaveSlots disk;
    std::string error;
    ASSERT_TRUE(SaveFile::ReadFile(folder.save(), disk, error)) << error;
    // An erased slot is kept as an unstarted record, not as null, and it becomes the current slot:
    // lastSlot was 0 in the file before.
    ASSERT_TRUE(disk.slots[1]);
    EXPECT_FALSE(disk.slots[1]->gameStarted);
    EXPECT_EQ(disk.lastSlot, 1);
    EXPECT_TRUE(disk.slots[0]->gameStarted);
}

TEST_F(SaveSlotScreen, TheEraseButtonTogglesAndStaysSelectedInEraseMode) {
    Start(nullptr);
    Click(kErase);
    EXPECT_FALSE(erase->eraseMode) << "the first press only ends noInterract";
    Click(kErase);
    EXPECT_TRUE(erase->eraseMode);
    EXPECT_TRUE(erase->selectedBgEraseMode->enabled());
    EXPECT_FALSE(erase->selectedBg->enabled());
    // Moving the cursor away would drop a plain hover, but erase mode keeps the button selected.
    Frames(2, kNowhere);
    EXPECT_TRUE(erase->selected);
    Click(kErase);
    EXPECT_FALSE(erase->eraseMode);
    EXPECT_FALSE(erase->selectedBgEraseMode->enabled());
}

TEST_F(SaveSlotScreen, NothingReactsDuringATransitionButTheCursorStillFollows) {
    SaveSlots save = SampleSave({0}, 0);
    Start(&save);
    // Uses up noInterract first, so that levelTransitioning is what stops the later clicks.
    Click(SlotAt(0));
    gm->levelTransitioning = true;
    int steps = cursor->touchSteps;
    Click(SlotAt(0));
    Click(kErase);
    EXPECT_TRUE(entered.empty());
    EXPECT_FALSE(erase->eraseMode);
    EXPECT_GT(cursor->touchSteps, steps);
}

TEST_F(SaveSlotScreen, ASecondEraseButtonRemovesItself) {
    Start(nullptr);
    engine::GameObject* copy = engine::GameObject::Create("Erase copy");
    copy->AddComponent<EraseSlot>();
    // The copy gets one frame in which to remove itself, together with its whole object; Instance
    // still names the first.
    Frames(1, kNowhere);
    EXPECT_EQ(EraseSlot::Instance.get(), erase);
    EXPECT_FALSE(runtime->world().Find("Erase copy"));
}

// The close button the window closes with: its own, or the one its settings name (a button on
// a child object).
struct CloseButton : Button {
    int closes = 0;
    void ButtonActivate() override {
        ++closes;
        // Searches upwards from the button, so it finds the window whether the button sits on it
        // or on a child. Switching the window off is what SaveGameOnDisable reacts to.
        GetComponentInParent<SaveGameOnDisable>()->gameObject().SetActive(false);
    }
};

TEST_F(SaveSlotScreen, TheScreenScaleWindowClosesAtOnceInHandheldPlay) {
    if (!engine::TypeRegistry::Get().Find("TestCloseButton"))
        engine::TypeRegistry::Get().Register<CloseButton>("TestCloseButton");
    // The first window has the button on the same object and no button setting; the second names a
    // child's button through ref 2.
    const char* windows[] = {
        R"({"objects": [{"id": 1, "name": "AdjustScreenSize", "components": [
            {"type": "TestCloseButton"}, {"type": "SaveGameOnDisable"}]}]})",
        R"({"objects": [{"id": 1, "name": "AdjustScreenSize", "components": [
            {"type": "SaveGameOnDisable", "fields": {"button": {"ref": 2}}}], "children": [
            {"id": 2, "name": "Close", "components": [{"type": "TestCloseButton"}]}]}]})",
    };
    for (const char* text : windows) {
        runtime.reset();
        Start(nullptr);
        // Starts at 0, so {1, 1} shows that the hook was called. The manager still gets 0.96.
        engine::Vector2 rendererScale{0, 0};
        SaveScreenSeams::setScreenScale = [&](engine::Vector2 s) { rendererScale = s; };
        std::vector<engine::GameObject*> roots;
        std::string error;
        ASSERT_TRUE(runtime->loader().LoadText(text, "window.json",
                                               runtime->world().activeScene(), roots, error))
            << error;
        runtime->world().Wake(roots);
        auto* saver = runtime->world().FindObjectOfType<SaveGameOnDisable>();
        auto* close = runtime->world().FindObjectOfType<CloseButton>();
        ASSERT_TRUE(saver && close);
        gm->screenScaleSet = true;
        Frames(1, kNowhere);
        EXPECT_EQ(close->closes, 1) << text;
        EXPECT_FALSE(saver->gameObject().activeSelf());
        // With saveOnDisable off, disabling the window writes no file, as the last check of the
        // loop confirms.
        EXPECT_FALSE(saver->saveOnDisable);
        EXPECT_FALSE(gm->screenScaleSet);
        EXPECT_EQ(gm->screenScale, 0.96f);
        EXPECT_EQ(rendererScale, (engine::Vector2{1, 1}));
        EXPECT_FALSE(std::filesystem::exists(folder.save())) << "closing without saving";
    }
}

TEST_F(SaveSlotScreen, InDockedPlayTheWindowSavesWhenItCloses) {
    Start(nullptr);
    // Set before the window exists, so its first frame already runs as docked and does not close
    // it.
    gm->debugSwitchDockedMode = true;
    engine::GameObject* window = engine::GameObject::Create("AdjustScreenSize");
    window->AddComponent<SaveGameOnDisable>();
    Frames(2, kNowhere);
    EXPECT_FALSE(std::filesystem::exists(folder.save()));
    engine::LogCapture log;
    // No frame runs after this, so the save has to happen within the call itself.
    window->SetActive(false);
    EXPECT_TRUE(log.Contains("saved"));
    EXPECT_TRUE(std::filesystem::exists(folder.save()));
}
