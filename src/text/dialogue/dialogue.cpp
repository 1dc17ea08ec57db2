/*
 * Cuts paragraphs into screens of up to three lines and writes them letter by letter, as sprites,
 * into a cloned window. Start stops game time, loads the font and opens the window; Update then
 * calls Write, which takes one character or bracket command at a time, and EndLine moves the line
 * and screen counters on. `writing` separates typing from waiting for the button. Since the time
 * scale is 0 meanwhile, the timing uses unscaled time, and closing sets the scale back to 1.
 */
#include "text/dialogue/dialogue.h"

#include <algorithm>
#include <cstdlib>

#include "core/camera/game_camera.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/utf8_text.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

using engine::Vector3;

void Letter::Setup(std::shared_ptr<engine::Sprite> sprite,
                   std::shared_ptr<engine::AnimationClip> altLetter) {
    letterSprite = std::move(sprite);
    sr = GetComponent<engine::SpriteRenderer>();
    animator = GetComponent<engine::Animator>();
    anim = animator;
    // The animator stays off unless there is a clip to play. altLetter is played last and so
    // replaces writeAnimation, and unscaled time keeps it moving while Dialogue holds the time
    // scale at 0.
    if (engine::Animator* a = animator.get()) {
        a->SetEnabled(false);
        a->unscaledTime = true;
        if (writeAnimation) {
            a->SetEnabled(true);
            a->Play(writeAnimation);
        }
        if (altLetter) {
            a->SetEnabled(true);
            a->Play(altLetter);
        }
    }
    if (engine::SpriteRenderer* r = sr.get()) {
        if (letterSprite) r->sprite = letterSprite;
        r->sortingLayerName = "Popup";
    }
}

// Letters gather in `word` and move to `line` at a space, so an overflow emits whole words and
// carries the unfinished one over. With a limit of 5, "abc def" overflows at "e": "abc " is
// pushed, and "de" waits for "f" to make the next line. The carried letters are not counted again,
// so a line can run somewhat past the limit.
std::vector<std::vector<std::string>> Dialogue::CutIntoScreens(
    const std::vector<std::string>& paragraphs, int lettersPerLine) {
    std::vector<std::vector<std::string>> screens(1);
    std::u32string word, line;
    int count = 0;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        const std::u32string text = engine::DecodeUtf8(paragraphs[p]);
        bool inCommand = false;
        for (size_t k = 0; k < text.size(); ++k) {
            const char32_t c = text[k];
            const bool last = k + 1 == text.size();
            word += c;
            // The flag is set before the count and cleared after it, so neither the brackets nor
            // what is between them uses up room: "[pause:1]" counts as 0 letters.
            if (c == U'[') inCommand = true;
            if (!inCommand) ++count;
            if (c == U']') inCommand = false;
            if (c == U' ' || last) {
                line += word;
                word.clear();
            }
            if (count > lettersPerLine || last) {
                // A word longer than a line is broken where the line ends.
                if (line.empty()) {
                    line.swap(word);
                }
                if (screens.back().size() == 3) screens.emplace_back();
                screens.back().push_back(engine::EncodeUtf8(line));
                line.clear();
                count = 0;
            }
        }
        // Each further paragraph begins on a new screen, even if the previous one has lines to
        // spare.
        if (p + 1 < paragraphs.size()) screens.emplace_back();
    }
    // An empty paragraph leaves an empty screen: there is nothing to write on it.
    std::erase_if(screens, [](const std::vector<std::string>& s) { return s.empty(); });
    return screens;
}

void Dialogue::OnEnable() {
    if (InputManager* im = InputManager::Instance.get()) playerInputs = im->playerInputs.get();
}

// Falls back to 1/32 when there is no game manager or its unit is not positive; 19 pixels are then
// 0.59375 units.
float Dialogue::Units(float pixels) const {
    const GameManager* g = gm.get();
    // The game manager's size of a pixel in units (1/32).
    const float unit = g && g->pixelUnit > 0 ? g->pixelUnit : 1.0f / 32;
    return pixels * unit;
}

void Dialogue::Start() {
    gm = GameManager::Instance;
    writtenLines.clear();
    engine::Time::timeScale = 0;
    screenLines = CutIntoScreens(lines, lettersPerLine);
    if (auto sheet = engine::Resources::Load<engine::SpriteSheet>(fontPath))
        for (const auto& sprite : sheet->sprites())
            // The first sprite of a name wins.
            charDictionary.emplace(engine::DecodeUtf8(sprite->name()), sprite);
    std::string error;
    engine::GameObject* source = engine::Runtime::Current().loader().Template(kWindowTemplate, error);
    if (!source) {
        engine::Log::Error("Dialogue \"" + gameObject().name + "\": " + error);
        // Without a window there is nothing to read or close, so time runs again at once, and
        // readyToClose makes Update return immediately.
        engine::Time::timeScale = 1;
        readyToClose = true;
        return;
    }
    Vector3 at;
    if (GameManager* g = gm.get(); g && g->cam)
        at = g->cam->transform().position();
    else if (engine::Camera* cam = engine::Camera::main())
        at = cam->transform().position();
    textWindow = engine::Instantiate(*source, Vector3{at.x, at.y - 2, 0});
    cursosLocation = textStartPos;
    // A line object has to exist before the first letter, because DrawLetter hangs letters on
    // writtenLines.back().
    OpenLine();
    writing = !screenLines.empty();
    // With no text at all the window opens empty and the first press closes it.
    writingComplete = screenLines.empty();
}

void Dialogue::OpenLine() {
    if (!textWindow) return;
    engine::GameObject* go = engine::GameObject::Create("Line " + std::to_string(tLines));
    go->transform().SetParent(&textWindow->transform(), false);
    // The first three lines sit at 0, -19 and -38 pixels with the default height. Later ones start
    // a row lower, at -57, and the scroll lifts them to about -38.
    const float y = scroll ? -3 * lineHeight : -lineHeight * static_cast<float>(tLines);
    go->transform().SetLocalPosition({0, Units(y), 0});
    writtenLines.emplace_back(go);
}

void Dialogue::Update() {
    if (readyToClose) return;
    if (writing) Write();
    const bool pressed = playerInputs && playerInputs->XButton.WasPressed();
    if (!pressed || writing) return;
    // EndLine has already moved cScreen on, so setting `writing` is enough to begin the next
    // screen. Once cScreen reaches the end, the press closes the window instead.
    if (cScreen < static_cast<int>(screenLines.size())) {
        writing = true;
        return;
    }
    if (textWindow) engine::Destroy(textWindow.get());
    engine::Time::timeScale = 1;
    readyToClose = true;
}

// Returns false past the last screen or line and leaves `out` untouched; Write takes that as the
// end of writing.
bool Dialogue::CurrentLine(std::u32string& out) const {
    if (cScreen >= static_cast<int>(screenLines.size())) return false;
    const auto& screen = screenLines[static_cast<size_t>(cScreen)];
    if (cLine >= static_cast<int>(screen.size())) return false;
    out = engine::DecodeUtf8(screen[static_cast<size_t>(cLine)]);
    return true;
}

void Dialogue::Write() {
    const float dt = engine::Time::unscaledDeltaTime;
    letterTimer -= dt;
    if (scroll) {
        // The frame time is capped at scrollTime so one slow frame moves the text by a single line
        // at most. With 19 pixels in 0.3 s, a frame of 0.1 s moves it about 6.3 pixels.
        const float step = Units(lineHeight) * std::min(dt, scrollTime) / scrollTime;
        for (const auto& line : writtenLines)
            if (line) {
                engine::Transform& t = line->transform();
                t.SetLocalPosition(t.localPosition() + Vector3{0, step, 0});
            }
        // The topmost line goes only when the scroll time is over, so it stays in place for its
        // whole way up.
        if (writtenLines.size() > 3 && letterTimer <= 0) {
            if (writtenLines.front()) engine::Destroy(writtenLines.front().get());
            writtenLines.erase(writtenLines.begin());
        }
    }
    if (letterTimer > 0) return;
    scroll = false;
    std::u32string line;
    if (!CurrentLine(line)) {
        writing = false;
        return;
    }
    if (cLetter < static_cast<int>(line.size())) {
        const char32_t c = line[static_cast<size_t>(cLetter)];
        if (c == U'[') {
            const size_t close = line.find(U']', static_cast<size_t>(cLetter));
            // A command left open at the line's end takes the rest of the line.
            const size_t end = close == std::u32string::npos ? line.size() : close;
            RunCommand(line.substr(static_cast<size_t>(cLetter) + 1, end - cLetter - 1));
            // Moves past the bracket: for "[pause:1]ab" the bracket closes at 8 and cLetter
            // becomes 9. Returning here lets a pause take effect before the next letter. If the
            // command ends the line, the next call finds no letter left and ends it.
            cLetter = static_cast<int>(std::min(end + 1, line.size()));
            return;
        }
        if (c == U' ') {
            cursosLocation.x += Units(space);
        } else {
            auto it = charDictionary.find(std::u32string(1, c));
            if (it != charDictionary.end()) {
                DrawLetter(it->second, nullptr);
                cursosLocation.x += Units(it->second->rect().width);
            } else if (std::find(missing_.begin(), missing_.end(), c) == missing_.end()) {
                missing_.push_back(c);
                engine::Log::Warning("Dialogue \"" + gameObject().name + "\": the font " +
                                     fontPath + " has no \"" + engine::EncodeUtf8(c) +
                                     "\"; it is skipped");
            }
        }
        // A character the font lacks also costs one letterTime, but the cursor does not move for
        // it.
        ++cLetter;
        letterTimer = letterTime;
    }
    if (cLetter >= static_cast<int>(line.size())) EndLine();
}

// tLines counts lines across all screens and is not reset with cLine, so from the third finished
// line on each line end scrolls, on later screens too.
void Dialogue::EndLine() {
    ++cLine;
    cLetter = 0;
    ++tLines;
    if (tLines > 2) {
        scroll = true;
        // Replaces the letterTime just set, so no letter is written until the scroll is over.
        letterTimer = scrollTime;
    }
    cursosLocation = textStartPos;
    OpenLine();
    if (cLine >= static_cast<int>(screenLines[static_cast<size_t>(cScreen)].size())) {
        // Typing stops here until a press. A scroll begun by the screen's last line waits as well,
        // since only Write moves the lines.
        writing = false;
        ++cScreen;
        cLine = 0;
        if (cScreen >= static_cast<int>(screenLines.size())) writingComplete = true;
    }
}

// Splits at the first colon: "[pause:1.5]" arrives as "pause:1.5" and sets letterTimer to 1.5.
// Without a colon the whole text is the name and the argument is empty.
void Dialogue::RunCommand(const std::u32string& command) {
    const std::string text = engine::EncodeUtf8(command);
    const size_t colon = text.find(':');
    const std::string name = text.substr(0, colon);
    const std::string argument = colon == std::string::npos ? "" : text.substr(colon + 1);
    if (name == "pause") {
        char* end = nullptr;
        const float seconds = std::strtof(argument.c_str(), &end);
        // The whole argument must be a number: "2s" stops the parse early and is refused. The
        // negated comparison refuses NaN along with negative values.
        if (argument.empty() || end != argument.c_str() + argument.size() || !(seconds >= 0)) {
            engine::Log::Warning("Dialogue \"" + gameObject().name + "\": \"[" + text +
                                 "]\" has no number of seconds; it is ignored");
            return;
        }
        letterTimer = seconds;
    } else if (name == "image") {
        auto clip = engine::Resources::Load<engine::AnimationClip>(argument);
        if (!clip) {
            engine::Log::Warning("Dialogue \"" + gameObject().name + "\": no clip \"" +
                                 argument + "\"");
            return;
        }
        DrawLetter(nullptr, clip);
        // A picture advances the cursor by the width of a space, whatever its own size.
        cursosLocation.x += Units(space);
    } else {
        engine::Log::Warning("Dialogue \"" + gameObject().name + "\": unknown command \"[" +
                             text + "]\"");
    }
}

void Dialogue::DrawLetter(const std::shared_ptr<engine::Sprite>& sprite,
                          const std::shared_ptr<engine::AnimationClip>& clip) {
    if (writtenLines.empty() || !writtenLines.back()) return;
    engine::GameObject* go = engine::GameObject::Create("Letter");
    go->transform().SetParent(&writtenLines.back()->transform(), false);
    go->transform().SetLocalPosition({cursosLocation.x, cursosLocation.y, 0});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    go->AddComponent<engine::Animator>();
    // Setup looks up the renderer and the animator on the same object, so both must have been
    // added before it runs.
    go->AddComponent<Letter>()->Setup(sprite, clip);
}
