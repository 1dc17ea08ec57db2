#pragma once
// The ten best scores of one minigame, highest first, drawn as a centred column of sprite-digit
// numbers. Tables 0, 2 and 3 are kept in the current save slot (miniGameScoresA, C and D); any
// other table lives in memory for the scene. A new score is sorted in, the eleventh dropped, the
// save file written, and the topmost entry equal to it hops and cycles through the rainbow.
// Without a save service (a scene played on its own) nothing is stored or written.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class GameManager;
class InputManager;
class MinigameMenu;
class Number;
class PlayerInputs;

class MinigameScores : public engine::Component {
  public:
    static constexpr size_t kEntries = 10;
    using Table = std::array<int32_t, kEntries>;

    static inline engine::Ref<MinigameScores> Instance;
    int32_t gameNo = 0;
    std::vector<int32_t> scores = std::vector<int32_t>(kEntries, 0);
    std::vector<engine::Ref<Number>> scoreNums;
    engine::Ref<engine::GameObject> highScoreNumber;
    float highScoreSpacing = 0.75f;
    float highScoreYStart = 2.5f;
    bool hidden = false;
    float nonInterractDelay = 0.1f;
    float noninterractTimer = 0;
    std::shared_ptr<engine::AudioClip> leaveScoreScreenSound;
    engine::Ref<GameManager> gm;
    engine::Ref<InputManager> im;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes
    engine::Ref<MinigameMenu> mgm;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show(bool display);
    void Hide();
    void AddScore(int32_t newScore);
    void DisplayScores(bool newScore, int32_t newScoreNum);
    void LoadSavedScores();
    void SaveScores();
    void BuildScoreNumbers();
    // Sorts highest first.
    static bool SortByScore(int32_t p1, int32_t p2) { return p2 < p1; }

    // The slot record's table for `gameNo`, or null (another table, or no save service).
    Table* SavedTable() const;
    // The entry AddScore lights for `newScore`: the first from the top equal to it, or -1.
    static int HighlightedEntry(const std::vector<int32_t>& table, int32_t newScore);

  private:
    void Highlight(Number& entry);
};
