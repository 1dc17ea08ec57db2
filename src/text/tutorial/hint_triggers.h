#pragma once
// Hint timing and the easy-mode bubble in tutorial levels: a zone that brings the stuck hint
// sooner and replaces it with its own message, a reminder to freeze time shown only to a
// player who never has, and zones that switch the easy-mode bubble on for good or off.
#include "core/links/level_links.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;
class LevelData;
class Player;

class ReplaceStuckMessage : public engine::Component, public LevelStuckMessage {
  public:
    static inline engine::Ref<ReplaceStuckMessage> Instance;

    engine::Ref<engine::GameObject> newMessage;  // a template
    float reduceTimerBy = 0;
    float advanceFarthestPointBy = 0;
    bool inRange = false;
    engine::Ref<Player> player;
    engine::Ref<LevelData> levelData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerExit2D(engine::Collider2D& col) override;

    // LevelStuckMessage
    bool InRange() const override { return inRange; }
    engine::GameObject* NewMessage() const override { return newMessage.get(); }
};

class FreezeTimeReminder : public engine::Component {
  public:
    engine::Ref<engine::GameObject> reminder;  // a template
    bool timeHasBeenFrozen = false;
    float startTime = 0.1f;
    bool shown = false;
    engine::Ref<GameManager> gm;
    engine::Ref<Player> player;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
};

class BubbleTutorial : public engine::Component {
  public:
    bool happend = false;
    bool foundeasyBubble = false;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
};

class TurnOffBubble : public engine::Component {
  public:
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;

    void Start() override;
    void OnTriggerStay2D(engine::Collider2D& col) override;
};
