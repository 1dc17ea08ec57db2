#pragma once
// The card game's best level, kept in the save slot's miniGameScoresB and shown as
// "<caption> <level>" (nothing before the first game over). The save file is written only when
// a game ends on a higher level.
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

class CardGameManager;
class GameManager;
class GameText;
class LocalizedTextDatabase;

class CardGameTopScore : public engine::Component {
  public:
    int topLevel = 0;
    std::string key;
    engine::Ref<LocalizedTextDatabase> localizedTextDatabase;
    engine::Ref<GameText> text;
    engine::Ref<GameManager> gm;
    engine::Ref<CardGameManager> cgm;

    void Start() override;

    void GetHighScore();
    void NewScore(int newScore);
    void SaveScore(int level);
    void ShowTopScoreText();
};
