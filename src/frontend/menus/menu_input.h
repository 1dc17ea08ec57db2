#pragma once
// What menus share: their sounds. (The keyboard reaches menus through the action map, where the
// arrows are the D-pad, Return and Space the A button and Escape the B button.)
#include <memory>

namespace engine {
class AudioClip;
}

namespace menu_input {

// Through the game manager's audio manager on a free channel; nothing without a clip.
void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool forceVol = false);

}  // namespace menu_input
