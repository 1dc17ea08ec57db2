#pragma once
// The text-mesh back end of a GameText: one line in an instance of the language's font
// template, under the label's text holder.
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

class GameText;
class FontHandler;

class GameTextToFont : public engine::Component {
  public:
    engine::Ref<GameText> gText;
    std::string fontPrefabPath = "Language Fonts/Basic";
    engine::Ref<engine::GameObject> textObj;
    engine::Ref<engine::TextMesh> text;
    int currentLine = -1;
    bool centered = false;

    void Setup(GameText* owner, const std::string& path, bool center);
    void NewLine();
    void AllignText();
    void SetLine(const std::string& s);
    void AppendToLine(const std::string& s);
    void Clear();
    float GetLineWidth() const;

    // The template's metrics (FontHandler defaults when it has none).
    int TextWidth() const;
    int TextHeight() const;
    // The text the mesh shows ("" without one).
    std::string Text() const;

  private:
    engine::Ref<FontHandler> handler_;
};
