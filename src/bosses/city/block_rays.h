#pragma once
// The rays with which the city and toy bosses break the placed blocks their head or sides run
// into while they move: one ray per ray slot of the boss's mover, three frames long, so a block
// breaks just before the boss would touch it.
#include <functional>

class BreakableObject;
class Enemy;

namespace block_rays {

// Up from the top edge, shifted by this frame's x move. Each placed block hit is handed to
// `breakIt`; the answer is how many were.
int HitHead(Enemy& boss, const std::function<void(BreakableObject*)>& breakIt);
// Sideways from the bottom corner on the side the boss moves to (right when it stands still).
int HitSide(Enemy& boss, const std::function<void(BreakableObject*)>& breakIt);

}  // namespace block_rays
