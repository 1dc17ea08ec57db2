// Electric floors and fire blasters from their templates: the floor's colliders from its length,
// its first-frame switch with the switch-on sound, the blasters' shared sound channel, a blaster
// with no sound manager, and the lengths refused at load.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "level/buttons/controller_button.h"
#include "level/hazards/electric_floor.h"
#include "level/hazards/ship_fire_blaster.h"
#include "level_world.h"

namespace level_test {
namespace {

// Runs electric floors and fire blasters frame by frame and checks which colliders are enabled and
// which clip each sound channel holds. Setup hands the game manager a working audio manager and
// adds a tagged main camera before a hazard is made. Tests then change a hazard's fields between
// creating it and the first step, so its first frame already sees them. Floor loops are looked for
// on channel 5 and blasts on channel 4.
class HazardsTest : public LevelWorld {
  protected:
    void SetUp() override {
        StartServices();
        cam->cameraBounds.extents = {10, 6, 0};
        // Parks the cursor far from the hazards and buttons, so it cannot touch them by accident.
        PointAt({100, 100});
        am = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        am->SetupAudioManager();
        gm->am = am;
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->tag = "MainCamera";
        main->AddComponent<engine::Camera>();
    }
    template <class T>
    T* Make(const char* path, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return engine::Instantiate(*t, Vector3{at.x, at.y, 0})->GetComponent<T>();
    }
    // 50000 samples at 1000 a second last 50 s, longer than these tests run, so a clip that falls
    // silent was stopped and did not just run out.
    static std::shared_ptr<engine::AudioClip> Tone(const char* name) {
        return std::make_shared<engine::AudioClip>(name, 1, 1000, std::vector<int16_t>(50000, 1));
    }
    // Counts the channels holding the clip. A result of 1 therefore also proves that two hazards
    // did not each start their own copy.
    int Playing(const std::shared_ptr<engine::AudioClip>& clip) const {
        int n = 0;
        for (int slot = 0; slot < am->numChannels; ++slot) n += am->IsPlayingClip(clip, slot);
        return n;
    }
    AudioManager* am = nullptr;
};

TEST_F(HazardsTest, AFloorsCollidersFollowItsLengthAndItsZoneIsNeverNegative) {
    // Tiles are 0.5 long, so six give a solid of 3. The damage zone is 0.6 shorter and 0.05
    // thicker, 2.4 by 0.55, and its offset is half of the five tile steps, 1.25. At length 1 the
    // zone would be 0.5 - 0.6 = -0.1, and is held at 0.
    const struct {
        int length;
        bool vertical;
        Vector2 solid, zone, offset;
    } cases[] = {
        {6, false, {3, 0.5f}, {2.4f, 0.55f}, {1.25f, 0}},
        {6, true, {0.5f, 3}, {0.55f, 2.4f}, {0, 1.25f}},
        {1, false, {0.5f, 0.5f}, {0, 0.55f}, {0, 0}},
    };
    for (const auto& c : cases) {
        auto* f = Make<ElectricFloor>("Prefabs/Level/Electric_Floor", {0, 0});
        f->length = c.length;
        f->vertical = c.vertical;
        rt.Step();
        EXPECT_EQ(f->floorTiles.size(), static_cast<size_t>(c.length));
        EXPECT_EQ(f->solid->size(), c.solid) << c.length;
        EXPECT_NEAR(f->damageZone->size().x, c.zone.x, 1e-5f) << c.length;
        EXPECT_NEAR(f->damageZone->size().y, c.zone.y, 1e-5f) << c.length;
        EXPECT_EQ(f->damageZone->offset(), c.offset);
        EXPECT_TRUE(f->on) << "without a button always on";
        engine::Destroy(&f->gameObject());
        // Lets the destroyed floor go before the next case builds one in the same place.
        rt.Step();
    }
}

TEST_F(HazardsTest, AnInvertedFloorThatStartsOffSwitchesOnInItsFirstFrameWithTheSound) {
    auto* button = engine::GameObject::Create("Button")->AddComponent<ControllerButton>();
    auto* f = Make<ElectricFloor>("Prefabs/Level/Electric_Floor", {0, 0});
    // An inverted floor is on while its button is up, so this one has to switch on without a
    // press.
    f->button = button;
    f->invert = true;
    f->electricOnSound = Tone("zap");
    f->electricLoopSound = Tone("buzz");
    rt.Step();
    EXPECT_TRUE(f->on);
    EXPECT_TRUE(f->damageZone->enabled());
    // The switch-on sound shows that the floor went through a real change of state in that frame.
    EXPECT_EQ(Playing(f->electricOnSound), 1);
    rt.Step();  // the loop follows the state the frame before
    EXPECT_TRUE(am->IsPlayingClip(f->electricLoopSound, 5));
    button->on = true;  // held down: off
    rt.Step();
    EXPECT_FALSE(f->on);
    EXPECT_FALSE(f->damageZone->enabled());
    // The loop stops one frame after the floor goes off, just as it started one frame after it
    // came on.
    rt.Step();
    EXPECT_FALSE(am->IsPlaying(5));
}

TEST_F(HazardsTest, BlastersNearTheCameraShareOnePreBlastAndOneBlastThatOutlastsTheLater) {
    auto* sound = Make<FireBlastSoundManager>("Prefabs/Level/Fire_Blast_Sound", {0, 0});
    sound->preBlast = Tone("pre");
    sound->blast = Tone("blast");
    auto* a = Make<ShipFireBlaster>("Prefabs/Level/Fire_Blaster", {-2, 0});
    auto* b = Make<ShipFireBlaster>("Prefabs/Level/Fire_Blaster", {2, 0});
    // At 6.1 it is out of hearing, while the two blasters at 2 units on either side are heard.
    auto* far = Make<ShipFireBlaster>("Prefabs/Level/Fire_Blaster", {6.1f, 0});
    far->timer = 3;  // fires after both, from out of hearing
    b->timer = 0.5f;  // half a second behind a
    rt.Step();
    // The warning phase comes first, while the blaster is still off and its damage box has yet to
    // open.
    ASSERT_TRUE(StepUntil([&] { return a->starting; }, 200));
    EXPECT_EQ(Playing(sound->preBlast), 1);
    ASSERT_TRUE(StepUntil([&] { return !a->off; }, 200));
    EXPECT_TRUE(a->damageBox->enabled());
    EXPECT_EQ(Playing(sound->blast), 1);
    // The blast takes over from the warning sound, so the two are not heard together.
    EXPECT_EQ(Playing(sound->preBlast), 0);
    ASSERT_TRUE(StepUntil([&] { return a->off; }, 200));
    EXPECT_FALSE(a->damageBox->enabled());
    // a stops about half a second before b. Its stop must not silence the channel while b still
    // needs it.
    EXPECT_TRUE(am->IsPlayingClip(sound->blast, 4)) << "b still fires";
    ASSERT_TRUE(StepUntil([&] { return b->off; }, 200));
    EXPECT_FALSE(am->IsPlaying(4));
    // The far one's firing neither sounds nor keeps the channel.
    ASSERT_TRUE(StepUntil([&] { return !far->off; }, 400));
    EXPECT_FALSE(am->IsPlaying(4));
    // The far blaster is firing now, so a time at or below zero shows that it added nothing to the
    // shared sound's time.
    EXPECT_LE(sound->onTime, 0);
}

TEST_F(HazardsTest, StoppingLeavesAnotherSoundOnChannelFourAndABlasterWithoutManagerWorks) {
    // Made before a sound manager exists in this test, so the order of the two halves matters.
    auto* b = Make<ShipFireBlaster>("Prefabs/Level/Fire_Blaster", {0, 0});
    rt.Step();
    ASSERT_TRUE(StepUntil([&] { return !b->off; }, 200)) << "no sound manager: silent, still firing";
    EXPECT_TRUE(b->damageBox->enabled());

    auto* sound = Make<FireBlastSoundManager>("Prefabs/Level/Fire_Blast_Sound", {0, 0});
    rt.Step();
    auto other = Tone("other");
    // Puts a foreign clip on the channel that blasts use, so a stop that ignored which clip is
    // playing would cut it off.
    am->Play(other, 1, 0, 0, 1, true, 4, false);
    sound->RequestStop();
    EXPECT_TRUE(am->IsPlayingClip(other, 4));
}

TEST_F(HazardsTest, AFloorLengthBelowOneIsRefusedAtLoad) {
    // Zero is the nearest length refused, and -3 stands for the negative ones.
    for (const char* v : {"0", "-3"}) {
        std::string text = std::string(R"({"objects": [{"name": "A", "components": [{"type": "ElectricFloor", "fields": {"length": )") + v + "}}]}]}";
        std::vector<engine::GameObject*> roots;
        std::string error;
        EXPECT_FALSE(rt.loader().LoadText(text, "bad.json", rt.world().activeScene(), roots, error)) << v;
        // The error has to name the field, which tells this refusal apart from a plain parsing
        // failure.
        EXPECT_NE(error.find("length"), std::string::npos) << error;
        // Destroys whatever roots the refused load handed back, so they do not linger into the
        // next pass.
        for (engine::GameObject* r : roots) engine::Destroy(r);
    }
}

}  // namespace
}  // namespace level_test
