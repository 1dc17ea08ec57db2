#pragma once
// Development aid: the time since the component began and the music section (3.75 s each), for
// checking level events against the music.
#include <string>

#include "engine/object/component.h"

namespace DebugStuff {

class DebugMusicLog : public engine::Component {
  public:
    std::string myLog = "*begin log";
    float timer = 0;

    void Update() override;

    // "Time: <t to 4 decimals>\nSection <t / 3.75 to 2 decimals>".
    static std::string LogText(float timer);
};

}  // namespace DebugStuff
