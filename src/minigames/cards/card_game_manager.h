#pragma once
// The memory card game: levels of cards dealt face down onto a grid, shown for a while, turned
// back and swapped in plain view, then turned two at a time by the player. A wrong pair costs a
// heart; when only special faces lie face down the next level starts with more cards or more
// swaps; the last heart lost ends the game, offers the level to the best-level record and brings
// the start menu back. It runs as a state machine over `state`, one state's step a frame, on
// game-time timers; the caption, result and victory waits run in real time.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
}  // namespace engine

class Card;
class CardGameHealth;
class CardGameTopScore;
class GameCursor;
class GameManager;
class GameOverText;
class GameText;
class InputManager;
class MinigameMenu;
class MinigameMenuPlay;
class PlayerInputs;

class CardGameManager : public engine::Component {
  public:
    static inline engine::Ref<CardGameManager> Instance;

    bool healthHidden = false;
    engine::Ref<CardGameTopScore> topScore;
    engine::Ref<engine::GameObject> cardRef;
    engine::Vector2 cardCreationPt{7, 5};
    engine::Ref<GameText> levelText;
    engine::Ref<GameOverText> gameOverText;
    std::shared_ptr<engine::AudioClip> gameStartSound;
    std::shared_ptr<engine::AudioClip> music;
    std::shared_ptr<engine::AudioClip> dealSound;
    std::shared_ptr<engine::AudioClip> moveSound;
    std::shared_ptr<engine::AudioClip> correctMatchSound;
    std::shared_ptr<engine::AudioClip> wrongMatchSound;
    std::shared_ptr<engine::AudioClip> looseGameSound;
    std::shared_ptr<engine::AudioClip> winGameSound;
    std::vector<std::shared_ptr<engine::Sprite>> faceArt;
    std::vector<std::shared_ptr<engine::Sprite>> specialArt;
    std::vector<int> usedCards;
    int level = 1;
    int startingCards = 4;
    int startingRearrangeNumber = 2;
    int numCardsInGame = 4;
    int rearrageNumber = 2;
    float baseShowCardTime = 1.75f;
    float levelTimeAdded = 0.25f;
    float levelTimeAddedSmall = 0.075f;
    float maxShowCardTime = 5;
    int maxNumCards = 15;
    std::string state = "menu";
    float timer = 0;
    int currentCard = 0;
    int leftToRearrange = 0;
    bool playtime = false;
    bool won = false;
    bool lost = false;
    int maxTries = 0;
    int tries = 0;
    std::string lastState;
    engine::Vector2 placement15{-3, 2.25f};
    engine::Vector2 placement15spacing{1.5f, -2};
    engine::Vector2 placement12{-2.5f, 2.25f};
    engine::Vector2 placement12spacing{1.6666666f, -2};
    engine::Vector2 placement10{-3, 1.25f};
    engine::Vector2 placement10spacing{1.5f, -2.25f};
    engine::Vector2 placement9{-2, 2.15f};
    engine::Vector2 placement9spacing{2, -1.85f};
    engine::Vector2 placement8{-2.5f, 1.25f};
    engine::Vector2 placement8spacing{1.6666666f, -2};
    engine::Vector2 placement6{-2, 1.25f};
    engine::Vector2 placement6spacing{2, -2};
    engine::Vector2 placement4{-0.75f, 1.25f};
    engine::Vector2 placement4spacing{1.5f, -2};
    std::vector<engine::Ref<Card>> cards;
    bool clickOccured = false;
    engine::Ref<CardGameHealth> health;
    engine::Ref<GameManager> gm;
    engine::Ref<GameCursor> cursor;
    engine::Ref<MinigameMenu> mgm;
    engine::Ref<MinigameMenuPlay> mgmPlay;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes
    engine::Ref<InputManager> im;
    std::string cardA;
    std::string cardB;
    engine::Ref<Card> cardARef;
    engine::Ref<Card> cardBRef;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ResetGame();
    void HideHealth();
    void ShowHealth();
    void DestroyCards();
    void MakeCards();
    void DisplayLevelText();
    bool WasPressed() const;
    void FullClearCards();
    void EndPlaytime();
    void StartPlaytime();
    void ChooseCards();
    void DealCards();
    void ShowCards();
    void HideCards();
    void RearrangeCards();
    void GameEndHideCards();
    void UnDealCards();
    engine::Vector2 GetCardPos(int slot) const;
    void CardFlipped(Card& card);
    void CheckForRemainingPairs();
    void WinGame();
    void EndGame() { WinGame(); }
    void LooseGame();
    void NextLevel();
    void ListenForPause();
    // The show time of the current level.
    float ShowTime() const;

    engine::Routine ShowLevelText();
    engine::Routine DelayResult(bool correct, float delay);
    engine::Routine VictoryPause();

    // Both art lists hold a face; otherwise the game refuses to start (logged at load).
    bool ArtReady() const { return !faceArt.empty() && !specialArt.empty(); }

  private:
    void StepState();
    int DrawPairFace();
    void Travel(Card& card, engine::Vector2 to);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    // Stops the real-time waits, so none acts on a game that was reset.
    void StopWaits();
    void MenuHoldsPointer(bool holds);

    engine::RoutineHandle levelTextWait_;
    engine::RoutineHandle resultWait_;
    engine::RoutineHandle victoryWait_;
};
