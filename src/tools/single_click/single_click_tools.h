#pragma once
// The tools that place their template with one click, tap or button press where the preview
// stands. They differ only in what refuses a spot, which gates they consult, whether they push
// the hero out, and small set-up or creation details.
#include "engine/object/object.h"
#include "tools/placing/cursor_object.h"

namespace engine {
class SpriteRenderer;
}

class BlockCO : public CursorObject {
  public:
    void CursorObjectUpdate() override;

  private:
    bool CanBePlaced();
};

class UmbrellaCO : public CursorObject {
  public:
    void CursorObjectUpdate() override;

  private:
    bool CanBePlaced();
};

class DropCO : public CursorObject {
  public:
    bool allowPlaceOnEnemeis = false;

    void CursorObjectUpdate() override;

  private:
    bool CanBePlaced();
};

class CaterpillarBerryCO : public CursorObject {
  public:
    // Runs in every placed berry (the template's own component is never woken).
    void Awake() override;
    void CursorObjectUpdate() override;

  private:
    bool CanBePlaced();
};

class BalloonCO : public CursorObject {
  public:
    void CursorObjectUpdate() override;

  private:
    bool CanBePlaced();
};

class LadderCO : public CursorObject {
  public:
    engine::Ref<engine::SpriteRenderer> previewSr;

    void SubSetup() override;
    void CursorObjectUpdate() override;
};

// Marks an object that places mirrors; it does nothing by itself.
class MirrorPlacer : public engine::Component {};

// Links an object to a tool component; nothing reads the link.
class COLink : public engine::Component {
  public:
    engine::Ref<CursorObject> COScript;
};
