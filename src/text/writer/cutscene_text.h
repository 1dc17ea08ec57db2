#pragma once
// The typewriter writer: wraps `text` into lines of a fixed pixel width ("~" forces a break),
// then writes it one letter per `letterTime` after a pre-write pause, on game or real time.
// "@" and a code character become an animated button-prompt glyph (ButtonPrompGraphic).
// Letters are bitmap sprites, or, for languages without a bitmap sheet, text meshes through
// CutsceneTextToFont. Others assign `text`, call StartWriting() and poll `complete`.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/render/render_enums.h"
#include "text/cutscene_text_to_font.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

class GameManager;

class CutsceneText : public engine::Component, public CutsceneTextOwner {
  public:
    std::string textFile;
    std::string text;
    std::string font = "fonts/basic";
    std::string sortingLayerName;
    int sortingOrder = 0;  // of prompt glyphs; 0 means 100
    engine::SpriteMaskInteraction spriteMaskInteraction = engine::SpriteMaskInteraction::None;
    bool centeredForOneLineText = false;
    int letterWidth = 12;
    float lineHeight = 24;
    bool forceUppercase = true;
    std::vector<std::string> textLines;
    float lineWidth = 240;
    float letterTime = 0.1f;
    bool useUnscaledTime = false;
    float letterTimer = 0;
    int cChar = 0;
    int cTextLine = 0;
    int cLetter = 0;
    float addedEmptyChars = 0;
    bool writeImmediatly = false;
    bool complete = false;
    bool readyToWrite = false;
    bool reWrite = false;
    float preWritePause = 0.5f;
    float preWritetimer = 0;
    float letterSize = 0;
    float lineSize = 0;
    std::string displayedText;
    std::vector<engine::Ref<engine::SpriteRenderer>> letterSRs;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> letters;
    engine::Ref<engine::GameObject> textHolder;
    bool bitmapFont = true;
    std::string textStyle = "standard";
    engine::Ref<CutsceneTextToFont> textToFont;
    engine::Ref<GameManager> gm;
    std::shared_ptr<engine::Sprite> buttonPromptSpriteTest;
    std::string textKey, textKeyMouse, textKeyTouch;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartWriting();
    void HideTrueFont();
    void UpdateSorting(const std::string& layerName, int order);
    void GetText();

    // The words and lines `text` wraps into with these widths (pixels).
    static std::vector<std::string> BreakIntoLines(const std::string& text, int letterWidth,
                                                   float lineWidth);

    // The prompt glyphs made for the current text.
    const std::vector<engine::Ref<engine::GameObject>>& PromptGlyphs() const { return glyphs_; }

    // CutsceneTextOwner
    engine::Transform* GetHolder() const override;
    float LineHeight() const override { return lineHeight; }
    std::string SortingLayerName() const override { return sortingLayerName; }
    bool Complete() const override { return complete; }

  private:
    void WriteLetter();
    void Advance();
    // Moves on while the current line is empty, opening text-mesh lines on the way.
    void SkipEmptyLines();
    void MakePrompt(const std::string& code);
    void ClearPrompts();
    engine::SpriteRenderer& LetterRenderer(size_t index);
    std::u32string Line(int index) const;

    // Letters from here to the text's end that the bitmap font lacks (blanks and prompts aside).
    int MissingFromHere() const;

    std::vector<std::u32string> lines_;  // textLines as code points
    std::vector<engine::Ref<engine::GameObject>> glyphs_;
    bool toldMissing_ = false;  // this text's missing letters were logged
};
