#pragma once
// Development aid: the time since the component began and the music section (3.75 s each), for
// checking level events against the music, drawn as a white label at the screen's top right in
// development builds (a text mesh that rides on the main camera).
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class TextMesh;
}

namespace DebugStuff {

class DebugMusicLog : public engine::Component {
  public:
    static constexpr const char* kFont = "fonts/mesh/basic12";

    std::string myLog = "*begin log";
    float timer = 0;

    void Update() override;
    // The drawing pass: logs the screen height and places the label.
    void LateUpdate() override;
    void OnDestroy() override;

    // "Time: <t to 4 decimals>\nSection <t / 3.75 to 2 decimals>".
    static std::string LogText(float timer);

    // The label's text mesh, once the first drawing pass has made it.
    engine::TextMesh* label() const { return label_.get(); }

  private:
    engine::Ref<engine::TextMesh> label_;
};

}  // namespace DebugStuff
