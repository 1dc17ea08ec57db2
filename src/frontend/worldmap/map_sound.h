#pragma once
// The map's sounds go through the game's audio manager: a clip at volume 1 on a free channel.
#include <memory>

namespace engine {
class AudioClip;
}  // namespace engine

// Plays `clip` (nothing when it is empty) and returns the channel used, -1 when none.
int PlayMapSound(const std::shared_ptr<engine::AudioClip>& clip, bool loop = false);
// Stops a channel PlayMapSound returned; -1 is ignored.
void StopMapSound(int slot);
