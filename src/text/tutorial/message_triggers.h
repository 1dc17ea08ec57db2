#pragma once
// Zones of tutorial levels that fire once when the hero walks in: a sign releases its message
// window in front of the view; a text trigger starts a typewriter text and brings parts of the
// HUD into view; a camera zone changes how far ahead the camera looks.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteRenderer;
}

class CutsceneLocalizedText;
class CutsceneText;
class DestroyAfterTimer;
class GameManager;
class GameMessage;
class Player;

class ReadSign : public engine::Component {
  public:
    engine::Ref<GameMessage> message;
    bool hideSign = false;
    bool shown = false;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<Player> player;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
};

class WriteTextOnContact : public engine::Component {
  public:
    engine::Ref<CutsceneText> text;
    bool showBar = false;
    bool showTouch = false;
    bool showInventory = false;
    bool showFullHud = false;
    bool showBubble = false;
    engine::Ref<engine::GameObject> destroyObj, destroyObj2, destroyObj3;
    engine::Ref<engine::Component> destroyAfterTimer;  // a DestroyAfterTimer
    bool enableHud = false;
    engine::Ref<CutsceneLocalizedText> clt;
    bool shown = false;
    engine::Ref<Player> player;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
};

class CameraOffsetChangeOnContact : public engine::Component {
  public:
    engine::Vector2 newCamOffset{3, 2};
    engine::Ref<CutsceneLocalizedText> clt;
    bool activated = false;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
};
