/*
 * Tries a music file from two folders in turn and loops the first playable one through the audio
 * manager. If neither gives a clip with a length above zero, the current music is left alone.
 */
#include "core/audio/load_level_music_from_file.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "core/manager/game_platform.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

bool LoadLevelMusicFromFile::Enabled() {
    return kDevelopmentBuild && !kRunningInEditor;
}

void LoadLevelMusicFromFile::Start() {
    if (!Enabled()) return;
    if (GameManager* gm = GameManager::Instance.get()) am = gm->am.get();
    std::string data = engine::Files::DataFolder().string();
    soundPath = "file://" + data + "/../Audio/";
    soundPathB = "file://" + data + "/../../Audio/";
    engine::Log::Info(soundPath);
    StartRoutine(Load(soundPath));
}

engine::Routine LoadLevelMusicFromFile::Load(std::string path) {
    // Plain concatenation: the folder name is never read as a pattern.
    std::string error;
    audioClip = engine::AudioClip::LoadFile(path + kFileName, error);
    if (audioClip) audioClip->name = "temp music";
    engine::Log::Info("loading music from file");
    bool playable = audioClip && audioClip->length() > 0;
    // The path test ends the recursion: the first folder's failure leads to one call with
    // soundPathB, and a failure there falls through without another try.
    if (!playable && path != soundPathB) {
        co_await Load(soundPathB);
        co_return;
    }
    if (playable && am) am->PlayBMG(audioClip, true, 1, true);
}
