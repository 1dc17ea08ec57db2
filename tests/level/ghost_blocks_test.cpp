// Ghost blocks from their template: the fade cycle with the collider's switch points, the two
// starting phases, the sounds' range and channel, a group held until its activator is entered,
// and the fade time refused at load.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "level/ghost_blocks/ghost_block.h"
#include "level_world.h"

namespace level_test {
namespace {

class GhostBlocksTest : public LevelWorld {
  protected:
    void SetUp() override {
        StartServices();
        cam->cameraBounds.extents = {10, 6, 0};
        am = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        am->SetupAudioManager();
        gm->am = am;
    }
    GhostBlock* Make(Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template("Prefabs/Level/Ghost_Block", error);
        EXPECT_NE(t, nullptr) << error;
        return engine::Instantiate(*t, Vector3{at.x, at.y, 0})->GetComponent<GhostBlock>();
    }
    static bool Solid(GhostBlock* b) { return b->GetComponent<engine::BoxCollider2D>()->enabled(); }
    static std::shared_ptr<engine::AudioClip> Tone(const char* name) {
        return std::make_shared<engine::AudioClip>(name, 1, 1000, std::vector<int16_t>(5000, 1));
    }
    AudioManager* am = nullptr;
};

TEST_F(GhostBlocksTest, TheDefaultCycleLastsSixSecondsWithTheColliderOffOnlyWhileGone) {
    GhostBlock* b = Make({0, 0});
    rt.Step();  // the spent starting fade ends: vanished for 1 s
    EXPECT_TRUE(b->vanished);
    EXPECT_FALSE(Solid(b));
    float dt = engine::Time::deltaTime;
    // Seconds after the first frame: gone until 1, appearing 1 to 3 (solid from 7 % in),
    // solid 3 to 4, vanishing 4 to 6 with the collider still on, gone again after 6 (each change
    // takes a frame, so the second cycle runs a little late).
    const struct {
        float at;
        bool solid;
    } cases[] = {{0.9f, false}, {1.1f, false}, {1.2f, true}, {3.5f, true},
                 {5.9f, true},  {6.1f, false}, {7.3f, true}};
    float t = 0;
    for (const auto& c : cases) {
        while (t < c.at) {
            rt.Step();
            t += dt;
        }
        EXPECT_EQ(Solid(b), c.solid) << "at " << c.at << " s";
    }
}

TEST_F(GhostBlocksTest, AVanishedBlockTurnsSolidUndrawnUntilItNextAppears) {
    GhostBlock* b = Make({0, 0});
    b->vanished = true;
    auto* sr = b->GetComponent<engine::SpriteRenderer>();
    rt.Step();
    EXPECT_FALSE(b->vanished);
    EXPECT_TRUE(Solid(b));
    EXPECT_FALSE(sr->enabled());
    // Solid 1 s, vanishing 2 s, gone 1 s: drawn again once it starts to appear.
    EXPECT_TRUE(StepUntil([&] { return sr->enabled(); }, 300));
    EXPECT_TRUE(b->vanished);
    EXPECT_TRUE(b->transitioning);
}

TEST_F(GhostBlocksTest, ABlockThatWaitsForTheViewKeepsItsStartStateUntilSeen) {
    GhostBlock* b = Make({30, 0});
    b->actiavateimmedaitly = false;
    rt.Run(60);
    EXPECT_FALSE(b->activated);
    EXPECT_TRUE(Solid(b));
    gm->transform().SetPosition({20, 0, 0});  // the view's edge reaches the sprite
    rt.Run(2);  // the camera's view box follows its object a call late
    ASSERT_TRUE(b->activated);
    EXPECT_TRUE(StepUntil([&] { return !Solid(b); }, 2)) << "then it runs its cycle, vanishing first";
}

TEST_F(GhostBlocksTest, SoundsPlayOnlyWithinSixUnitsAndNeverOverABusyChannel) {
    auto sound = Tone("vanish");
    auto other = Tone("other");
    const struct {
        float x;
        bool busy;
        bool heard;
    } cases[] = {{5.9f, false, true}, {6.1f, false, false}, {1, true, false}};
    for (const auto& c : cases) {
        for (int s = 0; s < am->numChannels; ++s) am->Stop(s);
        GhostBlock* b = Make({c.x, 0});
        rt.Step();
        if (c.busy) am->Play(other, 1, 0, 0, 1, true, 3, false);
        b->PlaySound(sound, 1, 3);
        EXPECT_EQ(am->IsPlayingClip(sound, 3), c.heard) << "at x " << c.x;
        if (c.busy) {
            EXPECT_TRUE(am->IsPlayingClip(other, 3)) << "the busy channel is left alone";
        }
        engine::Destroy(&b->gameObject());
    }
}

TEST_F(GhostBlocksTest, AGroupStaysStillUntilTheHeroEntersItsActivator) {
    engine::GameObject* group = engine::GameObject::Create("Group");
    std::vector<GhostBlock*> blocks;
    for (int i = 0; i < 2; ++i) {
        blocks.push_back(Make({static_cast<float>(i), 0}));
        blocks.back()->transform().SetParent(&group->transform(), true);
    }
    std::string error;
    engine::GameObject* t = rt.loader().Template("Prefabs/Level/Ghost_Block_Activator", error);
    ASSERT_NE(t, nullptr) << error;
    auto* act = engine::Instantiate(*t, Vector3{6, 0.5f, 0})->GetComponent<GhostBlockActivator>();
    act->activationGroup = group;
    Ground({-3, -2}, {12, -0.5f});
    rt.Run(60);
    for (GhostBlock* b : blocks) EXPECT_TRUE(Solid(b)) << "held before the hero comes";
    Player* hero = MakeHero({3, -0.5f});
    ASSERT_TRUE(StepUntil([&] { return act->active; }, 400));
    rt.Step();
    for (GhostBlock* b : blocks) {
        EXPECT_TRUE(b->vanished) << "started together";
        EXPECT_FALSE(Solid(b));
    }
    (void)hero;
}

TEST_F(GhostBlocksTest, AFadeTimeOfZeroOrLessIsRefusedAtLoad) {
    for (const char* v : {"0", "-1"}) {
        std::string text = std::string(R"({"objects": [{"name": "A", "components": [{"type": "GhostBlock", "fields": {"transitionTime": )") + v + "}}]}]}";
        std::vector<engine::GameObject*> roots;
        std::string error;
        EXPECT_FALSE(rt.loader().LoadText(text, "bad.json", rt.world().activeScene(), roots, error)) << v;
        EXPECT_NE(error.find("field transitionTime"), std::string::npos) << error;
        for (engine::GameObject* r : roots) engine::Destroy(r);
    }
}

}  // namespace
}  // namespace level_test
