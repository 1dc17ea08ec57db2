#pragma once
// The authored settings of one level scene (music, the hero's start and facing, the camera
// offset, the background layers, the interstitial) and the level's running checks: the stuck
// hint, the easy-mode offer after repeated failures and the fall out of the level. Every load
// of the level scene makes a new one (LevelData.Instance).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/links/hero.h"
#include "core/links/hero_links.h"
#include "core/save/bool_list_field.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class AudioClip;
class Material;
class Sprite;
}  // namespace engine

class GameManager;
class LevelCoins;

class LevelData : public engine::Component, public HeroLevel {
  public:
    static constexpr const char* kStuckDialog = "GetStuckDialouge";
    static constexpr const char* kEasyModeDialog = "TempEasyModeDialouge";
    // Below this height the hero has fallen out of the level (the default of fallOutY).
    static constexpr float kPitDeathY = -26;

    static inline engine::Ref<LevelData> Instance;

    bool noGetStuckDialouge = false;
    bool noWrongWay = false;
    std::string interstital;
    std::shared_ptr<engine::AudioClip> levelMusic;
    float musicPlaybackSpeed = 1;
    std::vector<std::shared_ptr<engine::Sprite>> stageBackgrounds;
    std::vector<engine::Vector2> stageScrolling;
    std::vector<std::shared_ptr<engine::AnimationClip>> bgAnimations;
    std::vector<std::shared_ptr<engine::Material>> stageBackgroundMaterials;
    std::vector<std::string> bgBehaviours;
    std::vector<bool> scrollWithCamera;
    std::vector<bool> autoScrollWithCamera;
    std::vector<std::string> bgLayers;
    float facingStart = 1;
    engine::Vector2 testingPosition;
    bool useTestingPosition = false;
    engine::Vector2 startPosition;
    std::string nextLevel;
    engine::Vector2 camOffset{3, 2};
    bool encounteringBoss = false;
    std::shared_ptr<engine::AudioClip> specialWinMusic;
    engine::Ref<LevelCoins> coinTracker;
    int32_t tries = 0;
    int32_t triesTillDialouge = 5;
    bool noEasyModeDialouge = true;
    float farthestPointX = 0;
    float farthestPointY = 0;
    float showResetDialougeTimer = 5;
    float showResetDialougeTime = 5;
    bool resetDialougeShown = false;
    bool dontShowStuck = false;
    int32_t triesTillFrustration = 5;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Component> replaceStuckMessage;  // implements LevelStuckMessage
    float levelTime = 0;
    bool playingInterstital = false;
    float easyBubbleTutorialTimer = 1;
    // The level's fall-out line: a hero below it dies.
    float fallOutY = kPitDeathY;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ResetStuckTimer();
    void ReduceStuckTimer(float reduceBy, float advanceFartherstPointBy);
    void PlayLevelMusic();
    void BuildStageBackground();
    void CreateCoinTracker();

    // HeroLevel
    bool NoWrongWay() const override { return noWrongWay; }
    std::shared_ptr<engine::AudioClip> SpecialWinMusic() const override { return specialWinMusic; }

  private:
    // The stuck hint and the easy-mode offer of one frame.
    void StuckChecks(const HeroView& hero);
};
