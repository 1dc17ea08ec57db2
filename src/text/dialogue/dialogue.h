#pragma once
// A conversation window: authored paragraphs written with a proportional sprite font, three
// lines at a time, the text scrolling up line by line, with "[pause:x]" and "[image:path]"
// commands inside a line. The game's time stops while it is open; the X button moves on screen
// by screen and closes it after the last.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class PlayerInputs;

// One drawn character (or picture) of a dialogue.
class Letter : public engine::Component {
  public:
    std::shared_ptr<engine::AnimationClip> writeAnimation;
    std::shared_ptr<engine::Sprite> letterSprite;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> animator;

    Letter() = default;
    Letter(const Letter&) = default;

    void Setup(std::shared_ptr<engine::Sprite> sprite,
               std::shared_ptr<engine::AnimationClip> altLetter);
};

class Dialogue : public engine::Component {
  public:
    static constexpr const char* kWindowTemplate = "TextWindow";

    std::vector<std::string> lines;
    std::string fontPath = "fonts/west_font";
    std::vector<std::vector<std::string>> screenLines;
    float space = 6;
    float lineHeight = 19;
    int lettersPerLine = 30;
    float letterTime = 0.03f;
    float scrollTime = 0.3f;
    float letterTimer = 0;
    engine::Vector2 textStartPos{-3, 0.4f};
    engine::Vector2 cursosLocation;
    bool readyToClose = false;
    std::map<std::u32string, std::shared_ptr<engine::Sprite>> charDictionary;
    bool writingComplete = false;
    bool writing = false;
    bool scroll = false;
    int cScreen = 0;
    int cLine = 0;
    int cLetter = 0;
    int tLines = 0;
    std::string effect;
    engine::Ref<engine::GameObject> textWindow;
    std::vector<engine::Ref<engine::GameObject>> writtenLines;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager
    engine::Ref<GameManager> gm;

    Dialogue() = default;
    Dialogue(const Dialogue&) = default;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // The paragraphs cut into screens of at most three lines of about `lettersPerLine` letters.
    static std::vector<std::vector<std::string>> CutIntoScreens(
        const std::vector<std::string>& paragraphs, int lettersPerLine);

  private:
    void Write();
    void EndLine();
    void OpenLine();
    void RunCommand(const std::u32string& command);
    void DrawLetter(const std::shared_ptr<engine::Sprite>& sprite,
                    const std::shared_ptr<engine::AnimationClip>& clip);
    float Units(float pixels) const;
    bool CurrentLine(std::u32string& out) const;
    // Characters the font lacks, each reported once.
    std::vector<char32_t> missing_;
};
