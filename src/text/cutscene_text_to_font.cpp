#include "text/cutscene_text_to_font.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_loader.h"
#include "text/font_handler.h"
#include "text/report_once.h"

// The writer is held as a plain component, so its interface is recovered with a cross-cast; the
// result is null without a writer or when it lacks that interface.
CutsceneTextOwner* CutsceneTextToFont::Owner() const {
    return dynamic_cast<CutsceneTextOwner*>(cText.get());
}

engine::TextMesh* CutsceneTextToFont::Current() const {
    // currentLine is -1 before the first NewLine and can lie past the end when a line could not be
    // built, so both ends are checked; text for such a line is dropped.
    if (currentLine < 0 || currentLine >= static_cast<int>(text.size())) return nullptr;
    return text[static_cast<size_t>(currentLine)].get();
}

void CutsceneTextToFont::Setup(engine::Component* owner, const std::string& path, bool center,
                               bool centerWhileWriting) {
    cText = owner;
    fontPrefabPath = path;
    centered = center;
    centerAsYouWrite = centerWhileWriting;
    NewLine();
}

void CutsceneTextToFont::NewLine(float) {
    ++currentLine;
    if (currentLine < static_cast<int>(lineObj.size())) {
        if (engine::TextMesh* mesh = Current()) mesh->text.clear();
    } else {
        CutsceneTextOwner* owner = Owner();
        engine::Transform* holder = owner ? owner->GetHolder() : nullptr;
        std::string error;
        engine::GameObject* source =
            holder ? engine::Runtime::Current().loader().Template(fontPrefabPath, error) : nullptr;
        if (!source) {
            if (holder) text_report::ErrorOnce("Font template \"" + fontPrefabPath + "\": " + error);
            return;
        }
        engine::GameObject* line = engine::Instantiate(*source, cText->transform().position());
        line->transform().SetParent(holder, false);
        // Has to come before TextHeight() below, or the first line would be placed with the
        // default height of 11 instead of the template's.
        if (!handler_) handler_ = line->GetComponent<FontHandler>();
        const engine::Vector3 h = holder->position();
        const float rx = h.x - PixelPerfect(h.x), ry = h.y - PixelPerfect(h.y);
        // With a text height of 11, a line height of 16 and currentLine 2 this is 11/32/2 + ry -
        // 32/32, about ry - 0.83.
        const float y = static_cast<float>(TextHeight()) / 32.0f / 2.0f + ry -
                        owner->LineHeight() * static_cast<float>(currentLine) / 32.0f;
        line->transform().SetLocalPosition({rx + rx, y, 0});
        auto* mesh = line->GetComponent<engine::TextMesh>();
        if (mesh) {
            mesh->text.clear();
            const std::string layer = owner->SortingLayerName();
            if (!layer.empty()) mesh->sortingLayerName = layer;
        } else {
            text_report::ErrorOnce("Font template \"" + fontPrefabPath + "\" has no TextMesh");
        }
        // The mesh is pushed even when it is null, which keeps the three lists equally long.
        lineObj.emplace_back(line);
        text.emplace_back(mesh);
        meshRenderer.emplace_back(mesh);
    }
    if (centerAsYouWrite) CenterText();
}

void CutsceneTextToFont::AppendToLine(const std::string& s) {
    if (engine::TextMesh* mesh = Current()) mesh->text += s;
    if (centerAsYouWrite) CenterText();
}

void CutsceneTextToFont::SetLine(const std::string& s) {
    if (engine::TextMesh* mesh = Current()) mesh->text = s;
    if (centerAsYouWrite) CenterText();
}

void CutsceneTextToFont::CenterText() {
    CutsceneTextOwner* owner = Owner();
    if (engine::Transform* holder = owner ? owner->GetHolder() : nullptr)
        holder->SetLocalPosition({0, 0, 0});
    if (currentLine < 0 || currentLine >= static_cast<int>(lineObj.size())) return;
    engine::GameObject* line = lineObj[static_cast<size_t>(currentLine)].get();
    if (!line) return;
    const engine::Vector3 p = line->transform().localPosition();
    line->transform().SetLocalPosition({PixelPerfect(-GetLineWidth() / 2), p.y, 0});
}

void CutsceneTextToFont::Clear() {
    for (auto& mesh : text)
        if (mesh) mesh->text.clear();
    currentLine = 0;
}

float CutsceneTextToFont::GetLineWidth() const {
    const engine::TextMesh* mesh = Current();
    return mesh ? mesh->bounds().size().x : 0;
}

engine::Vector2 CutsceneTextToFont::GetCurrentLinePos() const {
    if (currentLine < 0 || currentLine >= static_cast<int>(lineObj.size())) return {};
    const engine::GameObject* line = lineObj[static_cast<size_t>(currentLine)].get();
    if (!line) return {};
    const engine::Vector3 p = line->transform().position();
    return {p.x, p.y};
}

void CutsceneTextToFont::LateUpdate() {
    // The text meshes snap to the pixel grid by themselves every frame, so the one snap after
    // the text is complete only needs recording.
    const CutsceneTextOwner* owner = Owner();
    if (!readjusted && owner && owner->Complete()) readjusted = true;
}

int CutsceneTextToFont::TextWidth() const { return handler_ ? handler_->textWidth : 10; }
int CutsceneTextToFont::TextHeight() const { return handler_ ? handler_->textHeight : 11; }
