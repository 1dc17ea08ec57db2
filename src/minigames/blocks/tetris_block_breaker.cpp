/*
 * Collects blocks for a short wait, then breaks the whole batch in one go. BreakBlock fills the
 * shared list and restarts the frame countdown, and Update runs the countdown down before it hands
 * the list to BreakBlocks. There the blocks are sorted, the slashes are drawn from that order, the
 * bonus is paid and each block starts its own delayed break.
 */
#include "minigames/blocks/tetris_block_breaker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "minigames/blocks/tetris_block.h"
#include "text/hud/number.h"

namespace {
float Hundredths(float v) { return std::round(v * 100) / 100; }
}  // namespace

void TetrisBlockBreaker::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void TetrisBlockBreaker::Start() { gm = GameManager::Instance; }

void TetrisBlockBreaker::OnDestroy() {
    // A duplicate that Awake destroys must not clear the reference to the instance that stays.
    if (Instance.get() == this) Instance = nullptr;
}

void TetrisBlockBreaker::BreakBlock(TetrisBlock* b) {
    if (!b) return;
    for (const auto& held : blocksToBreak)
        if (held.get() == b) return;
    blocksToBreak.emplace_back(b);
    // Each new block restarts the wait, so one full Update passes without a break and late
    // additions still join the batch.
    delayBreakFrame = 1;
}

void TetrisBlockBreaker::AddToScore(int addScore) {
    if (Number* n = score.get()) n->number += addScore;
}

void TetrisBlockBreaker::Update() {
    if (delayBreakFrame > 0) {
        --delayBreakFrame;
        return;
    }
    if (!blocksToBreak.empty()) BreakBlocks();
}

void TetrisBlockBreaker::BreakBlocks() {
    std::vector<TetrisBlock*> sorted;
    for (const auto& r : blocksToBreak)
        if (TetrisBlock* b = r.get(); b && !b->gameObject().destroyRequested()) sorted.push_back(b);
    std::stable_sort(sorted.begin(), sorted.end(), [](TetrisBlock* a, TetrisBlock* b) {
        const engine::Vector3 pa = a->transform().position(), pb = b->transform().position();
        const float ya = Hundredths(pa.y), yb = Hundredths(pb.y);
        // Higher rows come first and each row runs left to right. MakeCutParticles relies on this
        // to meet the left or top end of a line first.
        if (ya != yb) return ya > yb;
        return pa.x < pb.x;
    });
    MakeCutParticles(sorted);
    AddToScore(BatchBonus(static_cast<int>(sorted.size())));
    // The delay grows with the sorted place: at 0.05 s per block, the third block gets 0.1 s.
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i]->BreakBlock(perBlockTimeDelay * static_cast<float>(i));
    blocksToBreak.clear();
}

void TetrisBlockBreaker::MakeCutParticles(const std::vector<TetrisBlock*>& sorted) {
    struct Line {
        float key;
        TetrisBlock* start;
        int count;
    };
    std::vector<Line> rows, columns;
    const auto add = [](std::vector<Line>& lines, float key, TetrisBlock* b) {
        for (Line& l : lines)
            if (l.key == key) {
                ++l.count;
                return;
            }
        // The first block is stored with a count of 0, so count is the number of blocks after it:
        // three blocks give 2, and a pair gives 1, which cut skips.
        lines.push_back({key, b, 0});
    };
    for (TetrisBlock* b : sorted) {
        const engine::Vector3 p = b->transform().position();
        add(rows, Hundredths(p.y), b);
        add(columns, Hundredths(p.x), b);
    }
    int made = 0;
    const auto cut = [&](const Line& l, bool horizontal) {
        if (l.count <= 1) return;
        engine::Log::Info(std::string(horizontal ? "hoizontal cut found: " : "vertical cut found: ") +
                          std::to_string(l.count) + " long");
        const engine::Vector3 p = l.start->transform().position();
        engine::GameObject* tmpl = (horizontal ? cutParticle : cutParticleV).get();
        if (tmpl) {
            const engine::Vector3 at = horizontal ? engine::Vector3{p.x - 0.1f, p.y, p.z}
                                                  : engine::Vector3{p.x, p.y + 0.1f, p.z};
            if (engine::GameObject* fx = engine::Instantiate(*tmpl, at)) {
                engine::Vector3 s = fx->transform().localScale();
                if (horizontal)
                    s.x = static_cast<float>(l.count);
                else
                    s.y = static_cast<float>(l.count);
                fx->transform().SetLocalScale(s);
            }
        }
        // Each further slash sounds 0.06 s later (0, 0.06, 0.12), so that several cuts are heard
        // apart.
        StartRoutine(SlashSound(0.06f * static_cast<float>(made)));
        ++made;
    };
    for (const Line& l : rows) cut(l, true);
    for (const Line& l : columns) cut(l, false);
}

engine::Routine TetrisBlockBreaker::SlashSound(float delay) {
    if (delay > 0) co_await engine::WaitForSecondsRealtime(delay);
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(slash, 1, 0, 0, 1, false, slashSoundSlot, false);
}
