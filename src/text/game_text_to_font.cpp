/*
 * Draws a label's text through one instantiated font template and keeps it centred as its width
 * changes. Setup stores the owner, template path and centring flag, then NewLine makes the
 * instance under the owner's text holder, or empties the mesh when an instance already exists.
 * SetLine and AppendToLine write straight to the mesh and end in AllignText, because centring
 * depends on the measured width. Without a mesh those writes do nothing, and the line's width and
 * text read as zero and empty.
 */
#include "text/game_text_to_font.h"



#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_loader.h"
#include "text/font_handler.h"
#include "text/game_text.h"
#include "text/report_once.h"


void GameTextToFont::Setup(GameText* owner, const std::string& path, bool center) {
    gText = owner;
    fontPrefabPath = path;
    centered = center;
    NewLine();
}

// A failed template load returns before `currentLine` moves and leaves `textObj` empty, so the
// counter keeps its value and a later call tries the load again.
void GameTextToFont::NewLine() {
    GameText* owner = gText.get();
    if (!textObj && owner) {
        std::string error;
        engine::GameObject* source =
            engine::Runtime::Current().loader().Template(fontPrefabPath, error);
        if (!source) {
            text_report::ErrorOnce("Font template \"" + fontPrefabPath + "\": " + error);
            return;
        }
        engine::GameObject* line = engine::Instantiate(*source, owner->transform().position());
        textObj = line;
        line->transform().SetParent(owner->GetHolder(), false);
        handler_ = line->GetComponent<FontHandler>();
        const float vOffset = handler_ ? handler_->vOffset : 0;
        // Half the text height divided by 32, plus the handler's own offset: without a handler the
        // height is 11, so y is 11 / 32 / 2 = 0.171875.
        line->transform().SetLocalPosition(
            {0, static_cast<float>(TextHeight()) / 32.0f / 2.0f + vOffset / 32.0f, 0});
        text = line->GetComponent<engine::TextMesh>();
        if (engine::TextMesh* mesh = text.get()) {
            mesh->text.clear();
            if (!owner->sortingLayerName.empty()) mesh->sortingLayerName = owner->sortingLayerName;
            mesh->sortingOrder = owner->sortingOrder;
        } else {
            text_report::ErrorOnce("Font template \"" + fontPrefabPath + "\" has no TextMesh");
        }
    } else if (engine::TextMesh* mesh = text.get()) {
        mesh->text.clear();
    }
    ++currentLine;
    AllignText();
}

void GameTextToFont::AllignText() {
    if (!centered || !textObj || !gText) return;
    engine::Transform* holder = gText->GetHolder();
    if (!holder) return;
    const float h = holder->position().x;
    const float w = GetLineWidth();
    engine::Transform& t = textObj->transform();
    const engine::Vector3 p = t.localPosition();
    // Moves the line left by half its width and adds the difference between the holder's x and its
    // PixelPerfect value. The y set in NewLine is kept.
    t.SetLocalPosition({(h - PixelPerfect(h)) + PixelPerfect(-w / 2), p.y, 0});
}

void GameTextToFont::SetLine(const std::string& s) {
    if (engine::TextMesh* mesh = text.get()) mesh->text = s;
    AllignText();
}

void GameTextToFont::AppendToLine(const std::string& s) {
    if (engine::TextMesh* mesh = text.get()) mesh->text += s;
    AllignText();
}

void GameTextToFont::Clear() {
    if (engine::TextMesh* mesh = text.get()) mesh->text.clear();
}

float GameTextToFont::GetLineWidth() const {
    const engine::TextMesh* mesh = text.get();
    return mesh ? mesh->bounds().size().x : 0;
}

int GameTextToFont::TextWidth() const { return handler_ ? handler_->textWidth : 10; }
int GameTextToFont::TextHeight() const { return handler_ ? handler_->textHeight : 11; }

std::string GameTextToFont::Text() const {
    const engine::TextMesh* mesh = text.get();
    return mesh ? mesh->text : std::string();
}
