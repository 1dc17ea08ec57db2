#pragma once
// The shipped "Minigame D" played headless, with helpers that put the shipped block templates on
// its board, steer the pointer and read what broke.
#include <string>
#include <vector>

#include "core/camera/pixel_perfect_renderer.h"
#include "engine/math/random.h"
#include "engine/scene/scene_loader.h"
#include "minigame_world.h"
#include "minigames/blocks/block_library.h"
#include "minigames/blocks/tetris_block.h"
#include "minigames/blocks/tetris_block_breaker.h"
#include "minigames/blocks/tetris_block_group.h"
#include "minigames/blocks/tetris_play_area.h"
#include "text/hud/number.h"

struct BlocksWorld : MinigameWorld {
    BlocksWorld() : MinigameWorld("Minigame D") { engine::Random::InitState(7); }

    TetrisPlayArea& area() { return *TetrisPlayArea::Instance; }
    BlockLibrary& library() { return *BlockLibrary::Instance; }
    int Score() { return library().score->number; }

    engine::Vector2 Cell(float x, float y) { return area().startPt + engine::Vector2{x, y} * 0.5f; }

    engine::GameObject* Template(const std::string& path) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return t;
    }

    // A block of the shipped template "Block_<kind>" entering the board at cell (x, y), listed
    // for clearing as a dropped piece's blocks are. `colour` sets a wild or bomb block's colour.
    engine::Ref<TetrisBlock> Put(const std::string& kind, int x, int y, int colour = -1) {
        const engine::Vector2 at = Cell(static_cast<float>(x), static_cast<float>(y));
        engine::GameObject* go =
            engine::Instantiate(*Template("Prefabs/Minigames/Block_" + kind), {at.x, at.y, 0});
        auto* b = go->GetComponent<TetrisBlock>();
        if (colour >= 0) b->blockType = colour;
        b->loc = at;
        b->Place();
        library().placedBlocks.emplace_back(go);
        return b;
    }

    // The pointer moves to a world point (by the mouse, as a player moves it).
    void PointAt(engine::Vector2 world, const std::string& then = "") {
        PixelPerfectRenderer* out = PixelPerfectRenderer::Main();
        ASSERT_NE(out, nullptr);
        const engine::Vector3 s = out->WorldToScreenPoint({world.x, world.y, 0});
        Input("frame 0 mouse move " + std::to_string(static_cast<int>(s.x)) + " " +
              std::to_string(static_cast<int>(s.y)) + "\n" + then);
    }
};

inline int Alive(const std::vector<engine::Ref<TetrisBlock>>& blocks) {
    int n = 0;
    for (const auto& b : blocks) n += b ? 1 : 0;
    return n;
}
