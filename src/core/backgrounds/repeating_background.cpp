/*
 * Covers the view with a grid of child tiles and recycles them as the camera travels. Each
 * background signs up in Start with the updater on the main camera, whose pre-draw hook calls
 * UpdateTiles on the active ones. The first such call builds the grid; later calls work out how
 * the view moved against the tiles, shift or wrap them, and store the camera offset for the next
 * frame. Cached tile positions and their bounds let a still background skip the tile loop.
 */
#include "core/backgrounds/repeating_background.h"

#include <algorithm>
#include <cmath>

#include "core/flow/level_transitions.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Without a main camera the world origin stands in, so callers need no null check.
Vector3 MainCameraPosition() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->transform().position() : Vector3{};
}

}  // namespace

void RepeatingBackground::Start() {
    gm = GameManager::Instance;
    engine::Camera* cam = engine::Camera::main();
    auto* updater = cam ? cam->GetComponent<UpdateTiledBackgrounds>() : nullptr;
    if (updater)
        updater->Register(*this);
    else
        engine::Log::Error(gameObject().name +
                           ": a repeating background needs UpdateTiledBackgrounds on the main "
                           "camera; it is not drawn");
    // The speed moves to the shader and scrollSpeed is zeroed, so that UpdateTiles does not also
    // move the tiles. From then on only the material offset scrolls.
    if (useShaderOffsetForScroll) {
        shaderScrollSpeed = {scrollSpeed.x, scrollSpeed.y, 0};
        scrollSpeed = {};
    }
}

// Tries the manager cached by Start, then the current instance, and last the default value of a
// fresh LevelTransitions, so a resolution is there even without a manager.
Vector2 RepeatingBackground::FullRes() const {
    GameManager* g = gm.get();
    if (!g) g = GameManager::Instance.get();
    if (g && g->transitions) return g->transitions->fullRes;
    return LevelTransitions{}.fullRes;
}

void RepeatingBackground::BuildTiles() {
    const Vector2 res = FullRes();
    const Vector2 size = backgroundSprite ? backgroundSprite->size() : Vector2{};
    // A tile without size would need endless tiles to cover the view.
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        engine::Log::Error(gameObject().name +
                           ": the background tile has no size; the background is left out");
        // UpdateTiles still marks the setup as done after this return, so the error is logged once
        // and later frames loop over an empty grid.
        return;
    }
    // 32 pixels make one world unit, and the extra column covers the gap that opens while tiles
    // straddle the view's edges. With res.x 640 and a tile 2 units wide: ceil(20 / 2) + 1 = 11
    // columns, 22 units of grid for a 20-unit view.
    tileCols = repeatX ? static_cast<int>(std::ceil(res.x / 32 / size.x)) + 1 : 1;
    tileRows = repeatY ? static_cast<int>(std::ceil(res.y / 32 / size.y)) + 1 : 1;
    tileWidth = size.x;
    tileHeight = size.y;
    const Vector3 cam = MainCameraPosition();
    // The view's top-left corner: res / 64 is half the view in world units.
    startingPos = {cam.x - res.x / 64, cam.y + res.y / 64};
    // Snaps to half units, always outward: left in x and up in y, so that the snapped corner
    // leaves no gap there. (-10.3, 5.6) becomes (-10.5, 6).
    if (snapToWorldGrid)
        startingPos = {std::floor(startingPos.x * 2) / 2, std::ceil(startingPos.y * 2) / 2};
    // Tiles are stored column by column: with 3 rows, column 2, row 1 is at index 2 * 3 + 1 = 7.
    tiles.assign(static_cast<size_t>(tileCols * tileRows), {});
    for (int i = 0; i < tileCols; ++i)
        for (int j = 0; j < tileRows; ++j)
            tiles[static_cast<size_t>(i * tileRows + j)] =
                NewBGTile({startingPos.x + static_cast<float>(i) * tileWidth,
                           startingPos.y - static_cast<float>(j) * tileHeight});
    const Vector3 self = transform().position();
    previousPosRelativeToCamera = {cam.x - self.x, cam.y - self.y};
    previousDelta = engine::Time::deltaTime;
}

// Takes a world position, so the parent is set before it is applied. Being a child, the tile
// follows when the background object moves. Its renderer is also kept in tileSrs, for toggling the
// grid and setting shader offsets without a component lookup.
engine::GameObject* RepeatingBackground::NewBGTile(Vector2 pos) {
    engine::GameObject* tile = engine::GameObject::Create(gameObject().name + " tile");
    tile->transform().SetParent(&transform());
    tile->transform().SetPosition({pos.x, pos.y, 1});
    auto* sr = tile->AddComponent<engine::SpriteRenderer>();
    if (material) sr->SetSharedMaterial(material);
    sr->maskInteraction = maskInteraction;
    sr->sortingLayerName = layer;
    sr->sprite = backgroundSprite;
    sr->color = {1, 1, 1, gridOpacity};
    tileSrs.emplace_back(sr);
    return tile;
}

// Must run once per frame, since every call applies a full step of scrolling. The order matters:
// build, then refresh the cached positions, then wrap, then store the camera offset that the next
// call measures against.
void RepeatingBackground::UpdateTiles() {
    if (!setup) {
        BuildTiles();
        Vector3 p = transform().position();
        // The shift comes after the build so that it carries all the child tiles along. BuildTiles
        // stored the camera offset before it, so the first dx and dy count the shift as movement.
        transform().SetPosition({p.x + repeatOffset.x, p.y + repeatOffset.y, p.z});
        setup = true;
    }
    const bool showGrid = gm && gm->showGrid;
    // The hidden flag limits the renderer loops to frames where the grid's visibility changes. A
    // missing manager counts as grid off.
    if (placementGrid && !showGrid && !hidden) {
        for (auto& sr : tileSrs)
            if (sr) sr->SetEnabled(false);
        hidden = true;
    } else if (placementGrid && hidden && showGrid) {
        for (auto& sr : tileSrs)
            if (sr) sr->SetEnabled(true);
        hidden = false;
    }

    const Vector2 res = FullRes();
    const Vector3 cam = MainCameraPosition();
    const Vector3 self = transform().position();
    const float dt = engine::Time::deltaTime;
    const float viewLeft = cam.x - res.x / 64, viewRight = cam.x + res.x / 64;
    const float viewBottom = cam.y - res.y / 64, viewTop = cam.y + res.y / 64;
    // How far the view moves across the tiles this frame. If the camera goes 0.5 right while the
    // tiles scroll 0.2 right, dx is 0.3: the view gains on them, so tiles drop out on the left.
    const float dx = (cam.x - self.x) - previousPosRelativeToCamera.x - scrollSpeed.x * dt;
    const float dy = (cam.y - self.y) - previousPosRelativeToCamera.y - scrollSpeed.y * dt;
    const float gridWidth = tileWidth * static_cast<float>(tileCols);
    const float gridHeight = tileHeight * static_cast<float>(tileRows);
    // Moving this object moves its child tiles too, which makes the cached positions stale. The
    // size test forces a load right after the build.
    if (const uint64_t v = transform().worldVersion();
        v != tilePositionsVersion_ || tilePositions_.size() != tiles.size()) {
        tilePositions_.resize(tiles.size());
        for (size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i]) tilePositions_[i] = tiles[i]->transform().position();
        tilePositionsVersion_ = v;
        UpdateTileBounds();
    }
    const bool scrolls = scrollSpeed.x * dt != 0 || scrollSpeed.y * dt != 0;
    // Tests just the outermost tiles: if the one furthest behind the movement is still in view,
    // none can wrap. It uses the same edges as the loop below, so the two must change together.
    const bool mayWrap = (dx > 0 && tileMin_.x + tileWidth < viewLeft) ||
                         (dx < 0 && tileMax_.x > viewRight) ||
                         (dy > 0 && tileMin_.y < viewBottom) ||
                         (dy < 0 && tileMax_.y - tileHeight > viewTop);
    const size_t moving = scrolls || mayWrap ? tiles.size() : 0;
    for (size_t i = 0; i < moving; ++i) {
        const Vector3 was = tilePositions_[i];
        Vector3 p = was;
        // A wrap shifts a tile by the whole grid, which keeps the spacing even. With 11 columns 2
        // units wide and the view's left edge at -10, a tile at -12.5 ends at -10.5, out of view,
        // and goes to 9.5, right after the last column at 7.5.
        p.x += scrollSpeed.x * dt;
        p.y += scrollSpeed.y * dt;
        // The tile's position is its top-left corner.
        if (dx > 0 && p.x + tileWidth < viewLeft)
            p.x += gridWidth;
        else if (dx < 0 && p.x > viewRight)
            p.x -= gridWidth;
        // y grows upwards: a tile is below the view once its top edge, p.y, is under the bottom,
        // and above it once its bottom edge, p.y - tileHeight, is over the top.
        if (dy > 0 && p.y < viewBottom)
            p.y += gridHeight;
        else if (dy < 0 && p.y - tileHeight > viewTop)
            p.y -= gridHeight;
        // Most frames a still tile stays put (the hidden placement grid has hundreds): setting
        // it anyway would redo its parent's inverse and dirty it for every later read.
        if (p.x == was.x && p.y == was.y && p.z == was.z) continue;
        if (engine::GameObject* tile = tiles[i].get()) {
            tile->transform().SetPosition(p);
            // Reads the position back instead of keeping p, so the cache holds what the transform
            // reports after conversion through the parent.
            tilePositions_[i] = tile->transform().position();
        }
    }
    if (moving) UpdateTileBounds();
    previousDelta = dt;
    const Vector3 now = transform().position();
    previousPosRelativeToCamera = {cam.x - now.x, cam.y - now.y};

    if (useShaderOffsetForScroll) {
        const float t = engine::Time::time;
        for (auto& sr : tileSrs) {
            if (!sr) continue;
            engine::Material& m = sr->material();
            // The offset comes from total time, not from a sum of frame steps: a speed of 2 after
            // 5 seconds gives 2 * 5 * -0.1 = -1.
            m.SetFloat("_xOffset", shaderScrollSpeed.x * t * -0.1f);
            m.SetFloat("_yOffset", shaderScrollSpeed.y * t * -0.1f);
        }
    }
}

// Bounds of the top-left corners only, which is why the wrap test adds the tile width or subtracts
// the height itself. Must run after each change to the cached positions.
void RepeatingBackground::UpdateTileBounds() {
    if (tilePositions_.empty()) return;
    tileMin_ = tileMax_ = {tilePositions_[0].x, tilePositions_[0].y};
    for (const Vector3& p : tilePositions_) {
        tileMin_ = {std::min(tileMin_.x, p.x), std::min(tileMin_.y, p.y)};
        tileMax_ = {std::max(tileMax_.x, p.x), std::max(tileMax_.y, p.y)};
    }
}

void UpdateTiledBackgrounds::Awake() {
    if (auto* cam = GetComponent<engine::Camera>())
        hook_ = cam->AddPreDrawHook(this, [this](engine::Camera&) { UpdateAll(); });
}

// The hook's lambda captures this component, so it has to be removed before the component goes.
// hook_ is still -1 if Awake found no camera.
void UpdateTiledBackgrounds::OnDestroy() {
    if (hook_ < 0) return;
    if (auto* cam = GetComponent<engine::Camera>()) cam->RemoveHook(hook_);
    hook_ = -1;
}

// A second entry for the same background would update it twice a frame and double its scroll
// speed, so repeats are ignored.
void UpdateTiledBackgrounds::Register(RepeatingBackground& background) {
    for (auto& b : backgrounds)
        if (b.get() == &background) return;
    backgrounds.emplace_back(&background);
}

void UpdateTiledBackgrounds::UpdateAll() {
    std::erase_if(backgrounds, [](const engine::Ref<RepeatingBackground>& b) { return !b; });
    // A copy: an update may register or destroy backgrounds.
    std::vector<engine::Ref<RepeatingBackground>>& now = *updating_;
    // A background registered during the loop waits for the next frame; one destroyed during it is
    // caught by the null test below. Inactive ones are skipped but stay registered.
    now = backgrounds;
    for (auto& b : now)
        if (RepeatingBackground* bg = b.get(); bg && bg->isActiveAndEnabled()) bg->UpdateTiles();
    now.clear();
}
