#pragma once
// A background that repeats one tile sprite endlessly around the main camera (also the
// placement-grid overlay): it builds a grid just larger than the view once, then moves tiles that
// fall off one side of the view to the other. UpdateTiledBackgrounds on the main camera updates
// every registered background just before the camera draws.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/scratch.h"
#include "engine/render/render_enums.h"

namespace engine {
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameManager;

class RepeatingBackground : public engine::Component {
  public:
    std::string layer = "Back";
    std::shared_ptr<engine::Sprite> backgroundSprite;
    engine::Vector2 scrollSpeed;
    bool useShaderOffsetForScroll = false;
    bool snapToWorldGrid = true;
    float gridOpacity = 0.2f;
    std::shared_ptr<engine::Material> material;
    bool repeatX = true;
    bool repeatY = true;
    engine::Vector2 repeatOffset;
    engine::Vector3 shaderScrollSpeed;
    engine::Vector2 previousPosRelativeToCamera;
    float previousDelta = 0;
    bool placementGrid = false;
    bool hidden = false;
    engine::SpriteMaskInteraction maskInteraction = engine::SpriteMaskInteraction::None;
    int tileCols = 0;
    int tileRows = 0;
    float tileWidth = 0;
    float tileHeight = 0;
    engine::Vector2 startingPos;
    bool setup = false;
    std::vector<engine::Ref<engine::GameObject>> tiles;
    std::vector<engine::Ref<engine::SpriteRenderer>> tileSrs;
    engine::Ref<GameManager> gm;

    void Start() override;

    void BuildTiles();
    engine::GameObject* NewBGTile(engine::Vector2 pos);
    void UpdateTiles();

  private:
    // The game's full resolution in pixels.
    engine::Vector2 FullRes() const;
    void UpdateTileBounds();

    // Each tile's world position as last read or set, valid while this object's world matrix
    // keeps `tilePositionsVersion_`: the tiles are only ever moved from here, so a frame reads
    // no tile transform unless it moves that tile.
    std::vector<engine::Vector3> tilePositions_;
    uint64_t tilePositionsVersion_ = ~uint64_t{0};
    // The least and greatest tile corner among them: while no tile can wrap, a still
    // background skips its tiles.
    engine::Vector2 tileMin_, tileMax_;
};

class UpdateTiledBackgrounds : public engine::Component {
  public:
    std::vector<engine::Ref<RepeatingBackground>> backgrounds;

    void Awake() override;
    void OnDestroy() override;

    void Register(RepeatingBackground& background);
    // Every live background, in registration order; destroyed ones leave the list.
    void UpdateAll();

  private:
    int hook_ = -1;
    engine::Scratch<std::vector<engine::Ref<RepeatingBackground>>> updating_;
};
