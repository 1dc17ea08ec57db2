#pragma once
// A run with the game manager (from its template), the hero (from its template) and small
// level scenes written into a scratch assets folder of the test's own (the rest of it is the
// shipped game's):
// each level has a main camera with the pixel-perfect output, a floor and its LevelData. The frame
// clock is virtual: Advance steps it in frames of a chosen real length and samples the scene flow
// every frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/camera/register_core_camera_types.h"
#include "core/flow/fader.h"
#include "core/flow/level_coins.h"
#include "core/flow/level_data.h"
#include "core/flow/level_results.h"
#include "core/flow/level_transitions.h"
#include "core/flow/register_core_flow_types.h"
#include "core/links/hero_links.h"
#include "core/links/level_links.h"
#include "core/manager/resource_refs.h"
#include "core/save/game_save_data.h"
#include "core/save/save_screen_seams.h"
#include "cutscenes/register_cutscene_types.h"
#include "engine/anim/anim_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "manager_fixture.h"
#include "player/hero/hero_link.h"
#include "player/hero/player.h"
#include "support/fake_links.h"
#include "level/register_level_types.h"

namespace flow_test {

// A level coin: registers itself before its first frame, as the level's coins do.
class TestCoin : public engine::Component, public LevelCoin {
  public:
    engine::Vector2 coinPos;
    bool bigCoin = false;
    bool aquired = false;

    engine::Vector2 CoinPos() const override { return coinPos; }
    bool BigCoin() const override { return bigCoin; }
    bool Aquired() const override { return aquired; }
    void SetAquired() override { aquired = true; }

    void Start() override {
        LevelCoins* tracker = LevelCoins::Instance.get();
        if (!tracker) return;
        tracker->AddToCoinList(*this);
        if (tracker->AlreadyAquired(coinPos.x, coinPos.y, bigCoin)) aquired = true;
    }
    // The hero touches it.
    void Collect() {
        aquired = true;
        LevelCoins::Instance->AquireCoin(bigCoin);
    }
};

// A level's replacement stuck message.
class TestStuckMessage : public engine::Component, public LevelStuckMessage {
  public:
    bool inRange = false;
    engine::Ref<engine::GameObject> newMessage;
    bool InRange() const override { return inRange; }
    engine::GameObject* NewMessage() const override { return newMessage.get(); }
};

// What the flow does, frame by frame.
struct Sample {
    float t = 0;  // real seconds since the sampling began
    bool transitioning = false;
    bool blackout = false;
    float timeScale = 1;
    float fade = 0;  // the overlay's alpha
    std::string scene;
};

inline std::string CameraObject() {
    return R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
               "components": [{"type": "Camera"}, {"type": "PixelPerfectRenderer"}]})";
}
inline std::string FloorObject() {
    return R"({"name": "Floor", "layer": "Collide", "position": [0, -1, 0],
               "components": [{"type": "BoxCollider2D", "fields": {"size": [400, 1]}}]})";
}
// A level scene: camera, floor, LevelData with `levelFields`, then `more` objects.
inline std::string LevelScene(const std::string& levelFields = "{}", const std::string& more = "") {
    return R"({"objects": [)" + CameraObject() + ", " + FloorObject() +
           R"(, {"name": "Level", "components": [{"type": "LevelData", "fields": )" + levelFields +
           "}]}" + (more.empty() ? "" : ", " + more) + "]}";
}

struct FlowWorld : ManagerWorld {
    FlowWorld() {
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        RegisterCoreCameraTypes();
        RegisterPlayerTypes();
        RegisterLevelTypes();  // the hero's template carries the wrong-way arrow
        RegisterCoreFlowTypes();
        RegisterCutsceneTypes();
        Links::hero = &PlayerHeroLink();
        using C = TestCoin;
        engine::TypeRegistry::Get()
            .Register<C>("TestCoin")
            .Field("coinPos", &C::coinPos)
            .Field("bigCoin", &C::bigCoin)
            .Field("aquired", &C::aquired);
        engine::TypeRegistry::Get()
            .Register<TestStuckMessage>("TestStuckMessage")
            .Field("inRange", &TestStuckMessage::inRange)
            .Field("newMessage", &TestStuckMessage::newMessage);
        root = data.path / "assets";
        std::filesystem::create_directories(root / "scenes");
        // Everything but the scenes is the shipped game's, seen through links: the scratch
        // levels open the shipped get-ready banner and dialogs, with their art and text.
        for (const auto& e : std::filesystem::directory_iterator(FZ_ASSETS_DIR))
            if (e.path().filename() != "scenes")
                std::filesystem::create_symlink(e.path(), root / e.path().filename());
        oldRoot = engine::Resources::Root();
    }
    ~FlowWorld() {
        engine::Resources::SetRoot(oldRoot);
        HeroSceneFlow::RetryLevel = nullptr;
        HeroSceneFlow::ExitLevel = nullptr;
        SaveScreenSeams::Reset();
    }
    // The tool stock as the test describes it (none by default).
    FakeToolsLink toolsLink;

    FlowWorld(const FlowWorld&) = delete;
    FlowWorld& operator=(const FlowWorld&) = delete;

    void WriteScene(const std::string& name, const std::string& json) {
        std::ofstream(root / "scenes" / (name + ".json")) << json;
    }
    // A template of the test's own; never one in a linked, shipped folder.
    void WriteTemplate(const std::string& path, const std::string& json) {
        std::filesystem::path file = root / (path + ".json");
        ASSERT_FALSE(std::filesystem::exists(file)) << path << " is a shipped file";
        ASSERT_FALSE(std::filesystem::is_symlink(root / *std::filesystem::path(path).begin()))
            << path << " lies in a shipped folder";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    // The game manager and its fade overlay from the real assets, the hero too when asked, then
    // the scratch folder as the assets for everything after, starting in `firstScene`.
    GameManager* Start(const std::string& firstScene, bool withHero = true) {
        GameManager* g = StartGame();
        if (withHero) {
            std::string error;
            engine::GameObject* t = rt.loader().Template("Prefabs/Player", error);
            EXPECT_NE(t, nullptr) << error;
            engine::Instantiate(*t, engine::Vector3{0, 0, 0});
        }
        engine::Resources::SetRoot(root);
        std::string error;
        EXPECT_TRUE(rt.scenes().LoadSceneNow(firstScene, error)) << error;
        rt.Step(kFrame);
        return g;
    }

    GameManager& gm() { return *GameManager::Instance; }
    Player* hero() { return Player::Instance.get(); }
    GameSaveData::GameData& record() { return *gm().gameData->gameData; }
    std::string Scene() { return rt.scenes().GetActiveScene().name; }

    Sample Now(float t) {
        Sample s;
        s.t = t;
        s.transitioning = gm().levelTransitioning;
        s.blackout = gm().blackout;
        s.timeScale = engine::Time::timeScale;
        if (Fader* f = Fader::_instance.get())
            if (f->faderImage) s.fade = f->faderImage->color.a;
        s.scene = Scene();
        return s;
    }

    // Steps `seconds` of real time in frames of `frame` seconds, sampling after every frame.
    std::vector<Sample> Advance(float seconds, float frame = kFrame) {
        std::vector<Sample> out;
        int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 1; i <= frames; ++i) {
            rt.Step(frame);
            out.push_back(Now(static_cast<float>(i) * frame));
            if (onFrame) onFrame(out.back());
        }
        return out;
    }

    // Steps until the running sequence has ended (at most `limit` seconds).
    void Settle(float limit = 15) {
        for (float t = 0; t < limit && gm().levelTransitioning; t += kFrame) rt.Step(kFrame);
        rt.Step(kFrame);
    }

    int CountObjects(const std::string& name) {
        int n = 0;
        for (engine::GameObject* go : engine::World::Current().objects())
            if (go->name == name && !go->isTemplate() && !go->destroyRequested() && !go->dormant())
                ++n;
        return n;
    }

    static constexpr float kFrame = 0.05f;
    std::filesystem::path root, oldRoot;
    std::function<void(const Sample&)> onFrame;
};

class FlowTest : public ::testing::Test, public FlowWorld {};

// The first sample at which `pred` holds, or null.
inline const Sample* First(const std::vector<Sample>& samples,
                           const std::function<bool(const Sample&)>& pred) {
    for (const Sample& s : samples)
        if (pred(s)) return &s;
    return nullptr;
}

}  // namespace flow_test
