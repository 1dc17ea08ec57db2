#pragma once
// The cart-track tool: a press starts a track at the cursor and, while it is held, a new point
// joins the track each time the cursor has moved half a unit further right, its height following
// the cursor on a quarter-unit grid with the rise and its change capped. Each step shows a
// sprite chosen by its rise; the first piece ("TRACK", layer "Track") carries the one polygon
// collider that grows with the track. Every trackTilesPerUse points draw one unit of stock;
// releasing puts the end cap on.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "tools/placing/cursor_object.h"

namespace engine {
class AudioClip;
class PolygonCollider2D;
class Sprite;
}  // namespace engine

class CartTrackCO : public CursorObject {
  public:
    using SpriteRef = std::shared_ptr<engine::Sprite>;

    engine::Ref<engine::GameObject> trackPt;
    engine::Vector2 lastPt;
    SpriteRef start, end;
    SpriteRef flat, half, one, onehalf, two;
    std::shared_ptr<engine::AudioClip> useTrackSound;
    int trackTilesPerUse = 10;
    int tilesUsed = 0;
    float collisionYOffset = -0.03f;
    float lastPart = 0;
    bool debug = false;
    engine::Ref<engine::GameObject> newTrackPt;
    float maxYDist = 1;
    float maxYChange = 0.5f;
    bool mouseDown = false;
    std::vector<engine::Ref<engine::GameObject>> trackParts;
    engine::Ref<engine::PolygonCollider2D> trackCollider;

    // Both also end a drag left over from an earlier selection or level.
    void SubSetup() override;
    void End() override;
    void CursorObjectUpdate() override;

    void BuildingTrack();
    void DropTrackPt(bool first);
    void BuildTrackCollider(engine::Vector2 newTrackPt, bool first);
    void UseTile();
    void EndTrack();

  private:
    // A piece of track: a sprite on "Tiles" behind the tiles, at the top of the scene.
    engine::GameObject* MakePiece(const char* name, engine::Vector2 at, const SpriteRef& sprite);
    void AddDieIfOffScreen(engine::GameObject& piece);
    bool StartPressed();
    bool ReleasedThisFrame();
    bool StillHeld();
    void SetPreviewColor(const engine::Color& c);
};
