#pragma once
// Development builds: replaces the level music by "music.wav" from an Audio folder beside or
// above the data folder, so a composer can try a track without rebuilding. Does nothing in
// release builds.
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {
class AudioClip;
}
class AudioManager;

class LoadLevelMusicFromFile : public engine::Component {
  public:
    static constexpr const char* kFileName = "music.wav";

    std::shared_ptr<engine::AudioClip> audioClip;
    std::string soundPath;
    std::string soundPathB;
    engine::Ref<AudioManager> am;

    void Start() override;

    // Whether this build loads music from files at all.
    static bool Enabled();

  private:
    engine::Routine Load(std::string path);
};
