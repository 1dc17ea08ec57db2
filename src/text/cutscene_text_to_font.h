#pragma once
// The text-mesh back end of the typewriter writer: one instance of the language's font template
// per line, under the writer's text holder, each lowered by the writer's line height.
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

// What the back end reads of its writer (CutsceneText implements it beside its own class).
class CutsceneTextOwner {
  public:
    virtual ~CutsceneTextOwner() = default;
    virtual engine::Transform* GetHolder() const = 0;
    // Line height in pixels.
    virtual float LineHeight() const = 0;
    virtual std::string SortingLayerName() const = 0;
    // The whole text has been written.
    virtual bool Complete() const = 0;
};

class FontHandler;

class CutsceneTextToFont : public engine::Component {
  public:
    engine::Ref<engine::Component> cText;  // the writer; a CutsceneTextOwner
    std::string fontPrefabPath = "Language Fonts/Basic";
    std::vector<engine::Ref<engine::GameObject>> lineObj;
    std::vector<engine::Ref<engine::TextMesh>> text;
    std::vector<engine::Ref<engine::TextMesh>> meshRenderer;  // the meshes draw themselves
    int currentLine = -1;
    bool centered = false;
    bool centerAsYouWrite = false;
    bool readjusted = false;

    void Setup(engine::Component* owner, const std::string& path, bool center,
               bool centerWhileWriting);
    void NewLine(float lineWidth = 0);
    void AppendToLine(const std::string& s);
    void SetLine(const std::string& s);
    void CenterText();
    void Clear();
    float GetLineWidth() const;
    engine::Vector2 GetCurrentLinePos() const;
    void LateUpdate() override;

    // The template's metrics (FontHandler defaults when it has none).
    int TextWidth() const;
    int TextHeight() const;

  private:
    CutsceneTextOwner* Owner() const;
    engine::TextMesh* Current() const;
    engine::Ref<FontHandler> handler_;
};
