#pragma once
// The strip at the bottom of the world map: a level (name, coins found of its total, carrot), a
// world (name, whole percent complete, opened levels) or a free text, shown 0.02 s after it is
// asked for, behind a cover that hides it otherwise.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class GameManager;
class GameText;
class Level;
class Number;
class World;

class LevelInfoBar : public engine::Component {
  public:
    static inline engine::Ref<LevelInfoBar> Instance;
    static constexpr float kShownY = -2.75f;
    static constexpr float kHiddenY = -4.25f;

    engine::Ref<engine::SpriteRenderer> cover;
    engine::Ref<GameText> worldName;
    engine::Ref<GameText> levelName;
    engine::Ref<GameText> bossLevelName;
    engine::Ref<Number> worldPercentComplete;
    engine::Ref<GameText> levelsUnlockedTitle;
    engine::Ref<Number> foundLevels;
    engine::Ref<Number> totalLevels;
    engine::Ref<Number> foundCoins;
    engine::Ref<Number> totalCoins;
    engine::Ref<engine::SpriteRenderer> bigCoin;
    engine::Ref<engine::SpriteRenderer> bigCoinNotFound;
    engine::Ref<engine::SpriteRenderer> mysteryCoinNumber;
    engine::Ref<engine::SpriteRenderer> hideCoinsCover;
    std::vector<engine::Ref<engine::SpriteRenderer>> worldDataSprites;
    std::vector<engine::Ref<engine::SpriteRenderer>> levelDataSprites;
    bool hideBlackbar = true;

    void Awake() override;

    engine::Routine RemoveCover(bool showData);
    void HideShowData(bool showData);
    void ShowLevelData(const Level& level);
    void ShowWorldData(const World& world);
    void ShowSpecialData(const std::string& text);
    void ShowGameName(const std::string& name);
    void HideLevelContent();
    void HideWorldContent();
    bool LevelHighlighted() const;
    // The world's name stays on the bar's top line while inside it, also when the map opens
    // straight into the world on the way back from a level.
    void EnterWorld(const World* world = nullptr);
    void ExitWorld();
    engine::Routine HideWorldContentAgain();

    // "<title> <opened>÷<count>".
    static std::string LevelsUnlockedText(const std::string& title, int opened, int count);

  private:
    // The coin total's authored place: its first holder starts just right of the slash, and a
    // shorter total moves left so that its first digit stands there.
    float totalCoinsX_ = 0;
    bool totalCoinsPlaced_ = false;
    void PlaceTotalCoins(int total);
};

// A side border of the bar that moves inwards while the narrow 4:3 presentation is on.
class InfoBarBorders : public engine::Component {
  public:
    float side = -1;
    float inAmount = 42;  // pixels; units after start
    bool inMode = false;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
};
