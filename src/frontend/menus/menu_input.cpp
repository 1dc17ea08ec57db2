#include "frontend/menus/menu_input.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/input/input.h"

namespace menu_input {

namespace {
bool Key(engine::Key key, bool held) {
    return held ? engine::Input::GetKey(key) : engine::Input::GetKeyDown(key);
}
}  // namespace

void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool forceVol) {
    GameManager* gm = GameManager::Instance.get();
    AudioManager* am = gm ? gm->am.get() : nullptr;
    if (clip && am) am->Play(clip, volume, 0, 0, 1, false, -1, forceVol);
}

bool ConfirmKeyPressed() {
    return engine::Input::GetKeyDown(engine::Key::Space) ||
           engine::Input::GetKeyDown(engine::Key::Return);
}

bool BackKeyPressed() {
    return engine::Input::GetKeyDown(engine::Key::Escape);
}

bool UpKey(bool held) {
    return Key(engine::Key::Up, held);
}
bool DownKey(bool held) {
    return Key(engine::Key::Down, held);
}
bool LeftKey(bool held) {
    return Key(engine::Key::Left, held);
}
bool RightKey(bool held) {
    return Key(engine::Key::Right, held);
}

}  // namespace menu_input
