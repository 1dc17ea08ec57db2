#pragma once
// What menus share: their sounds, and the keyboard keys that stand in for the pad (the action
// map binds no arrow or confirm key): arrows for the D-pad, Space or Return to confirm, Escape
// to back out.
#include <memory>

namespace engine {
class AudioClip;
}

namespace menu_input {

// Through the game manager's audio manager on a free channel; nothing without a clip.
void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool forceVol = false);

bool ConfirmKeyPressed();
bool BackKeyPressed();
bool UpKey(bool held);
bool DownKey(bool held);
bool LeftKey(bool held);
bool RightKey(bool held);

}  // namespace menu_input
