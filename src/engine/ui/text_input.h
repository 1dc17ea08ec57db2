#pragma once
// A one-line text field: a press inside its box gives it the focus, a press outside takes it
// away. While focused it takes what is typed (control characters left out, at most
// `characterLimit` characters), Backspace takes the last character off, and Return or Escape
// ends the typing. The text, with a caret while focused, shows in the TextMesh on its object.
#include <string>

#include "engine/object/component.h"
#include "engine/math/vector.h"

namespace engine::ui {

class TextInput : public Component {
  public:
    std::string text;
    int characterLimit = 0;  // 0: no limit
    Vector2 size{4, 0.6f};   // the box a press focuses, centred on the object
    bool focused = false;

    void Update() override;
    void OnDisable() override;

    void Focus(bool on);
    // Adds typed text as the field would: no control characters, within the limit.
    void Type(std::string_view typed);
    void Backspace();
    // Characters (not bytes) in the text.
    int length() const;

  private:
    void Show();
};

}  // namespace engine::ui
