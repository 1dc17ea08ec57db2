#pragma once
// A one-line label: shows `text` (given by code, or looked up by `key` in `textDatabase`) either
// letter by letter from a bitmap sheet or through the language's font template (a text mesh).
// Other code changes what it shows by assigning `text`; the label redraws in the next frame.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/render/render_enums.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

class GameTextToFont;
class LocalizedTextDatabase;

class GameText : public engine::Component {
  public:
    // A longer text is cut to this many letters (and logged): labels are a line or two.
    static constexpr size_t kMaxLetters = 1000;

    std::string key;
    engine::Ref<LocalizedTextDatabase> textDatabase;
    std::string text;
    std::string font;  // the bitmap sheet's name, "fonts/basic"
    std::string sortingLayerName;
    int sortingOrder = 0;
    engine::SpriteMaskInteraction spriteMaskInteraction = engine::SpriteMaskInteraction::None;
    bool centered = false;
    bool centeredOneLineText = false;
    bool forceUpper = true;
    int letterWidth = 8;
    float lineHeight = 0;
    float letterSize = 0;
    std::string displayedText;
    std::vector<engine::Ref<engine::SpriteRenderer>> letterSRs;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> letters;  // by character
    engine::Ref<engine::GameObject> textHolder;  // its transform is the holder
    float preWritePause = 0;
    bool dontWriteImmediatly = false;
    bool bitmapFont = true;
    std::string textStyle = "standard";
    engine::Ref<GameTextToFont> textToFont;
    bool forceBitmap = false;
    int swapCharLimit = -1;
    std::string swapChar = "\xE2\x86\x90";  // "←"
    bool rightAligned = false;
    engine::Vector2 originalPos;
    engine::Color color = engine::Color::white();

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartWriting() { dontWriteImmediatly = false; }
    // Stops writing and destroys the text holder with every letter or the text mesh.
    void DeleteText();
    void UpdateSorting(const std::string& layerName, int order);
    engine::Transform* GetHolder() const;
    void GetLocalizedText();
    // Runs the creation and start steps again on empty letter tables.
    void Initialize();
    void WriteText();

    using LetterTable = std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>;
    // The letter table of a sheet's sprites, named by the characters they draw: with
    // `forceUpper` a sprite goes under its upper-cased name unless taken, else under its own;
    // the first sprite of a name wins.
    static LetterTable BuildLetters(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                    bool forceUpper);

  private:
    void Create();
    void LoadLetters(const std::string& sheetPath);
    engine::SpriteRenderer& LetterRenderer(size_t index);
    // Whether what is shown differs from `text`.
    bool Stale() const;
};
