/*
 * Types a text out letter by letter, in one of two ways that Awake settles for the current
 * language: sprites placed on a grid, or strings appended to text meshes. StartWriting wraps the
 * text and resets the cursor, Update times the steps, and WriteLetter puts down one character and
 * calls Advance. The cursor is shared by all of them: cTextLine and cLetter give the place in the
 * wrapped lines, cChar the running count that picks a letter sprite. Awake must come before
 * StartWriting, because the font can change the letter width used for wrapping.
 */
#include "text/writer/cutscene_text.h"

#include <algorithm>

#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/log_value.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/text_mesh.h"
#include "engine/render/utf8_text.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/time.h"
#include "text/font_handler.h"
#include "text/game_text.h"
#include "text/language_list.h"
#include "text/localized_text_parser.h"
#include "text/text_case.h"
#include "text/writer/button_prompt_graphic.h"

using engine::Log;

namespace {
constexpr char32_t kBreak = U'~';
constexpr char32_t kPrompt = U'@';
constexpr char32_t kIdeographicSpace = U'\u3000';
constexpr float kPromptClipSpeed = 0.5f;
}  // namespace

void CutsceneText::Awake() {
    gm = GameManager::Instance.get();
    GetText();
    // Letters and prompts hang under this holder, so StartWriting can align the whole text by
    // moving one object.
    engine::GameObject* holder =
        gameObject().world().CreateObject("text holder", gameObject().scene());
    holder->transform().SetParent(&transform(), false);
    holder->transform().SetLocalPosition({0, 0, 0});
    textHolder = holder;

    const std::string language = LanguageList::CurrentLanguage();
    bitmapFont = LanguageList::BitmapLanguage(language, textStyle);
    if (!bitmapFont) {
        const std::string path = LanguageList::GetLanguageTextObjPath(language, textStyle);
        std::string error;
        engine::GameObject* source = engine::Runtime::Current().loader().Template(path, error);
        const FontHandler* handler = source ? source->GetComponent<FontHandler>() : nullptr;
        bool centerAsYouWrite = false;
        // Without a handler the width and height set on the component stay in force.
        if (handler) {
            letterWidth = handler->textWidth;
            if (handler->forceLineHeightToTextHeight)
                lineHeight = static_cast<float>(handler->textHeight);
            centerAsYouWrite = handler->centerAsYouWrite;
        }
        CutsceneTextToFont* back = gameObject().AddComponent<CutsceneTextToFont>();
        textToFont = back;
        back->Setup(this, path, centeredForOneLineText, centerAsYouWrite);
    }
    // Sizes are in pixels at 32 to the unit, so a width of 12 gives 0.375. This has to follow the
    // font handler's changes above.
    letterSize = static_cast<float>(letterWidth) / 32.0f;
    lineSize = lineHeight / 32.0f;
    // If the sheet fails to load, letters stays empty: the writer still runs through the text and
    // completes, but shows no letters.
    if (bitmapFont) {
        if (auto sheet = engine::Resources::Load<engine::SpriteSheet>(
                GetLanguageFont::GetLocalizedFontLocation(font, language)))
            letters = GameText::BuildLetters(sheet->sprites(), forceUppercase);
    }
}

void CutsceneText::GetText() {
    if (textFile.empty()) {
        // A writer without a file is filled by its owner (a message box sets the text before the
        // writer is created); only one left with nothing to write is missing its text.
        if (text.empty()) Log::Warning("MISSING LOCALIZED TEXT FOR: " + gameObject().name);
        return;
    }
    const LocalizedTextMap records = LocalizedTextParser::Parce(textFile);
    if (records.empty()) return;
    // The last key found wins, so a touch record replaces a mouse record, which replaces the plain
    // one. The input mode plays no part here.
    for (const std::string* key : {&textKey, &textKeyMouse, &textKeyTouch}) {
        auto it = records.find(*key);
        if (it != records.end()) text = it->second;
    }
}

void CutsceneText::Start() {
    if (writeImmediatly) StartWriting();
}

void CutsceneText::OnDestroy() { ClearPrompts(); }

engine::Transform* CutsceneText::GetHolder() const {
    engine::GameObject* holder = textHolder.get();
    return holder ? &holder->transform() : nullptr;
}

// Works in two passes: the first cuts the text into words, the second packs them into lines.
// Widths are counted in code points times letterWidth, so a prompt's two characters count as two
// letters. Empty text still gives one line, holding a single space.
std::vector<std::string> CutsceneText::BreakIntoLines(const std::string& text, int letterWidth,
                                                      float lineWidth) {
    const float lw = static_cast<float>(letterWidth);
    std::vector<std::u32string> words;
    std::u32string w;
    for (char32_t c : engine::DecodeUtf8(text)) {
        // A break becomes a word of its own, which the second pass turns into a new line. Two in a
        // row leave an empty line between them.
        if (c == kBreak) {
            if (!w.empty()) words.push_back(w);
            words.push_back(std::u32string(1, kBreak));
            w.clear();
        } else if (c == U' ') {
            // Pushed even when empty, which keeps runs of spaces: two spaces between a and b give
            // the words a, empty, b, and each gets one space back when packed.
            words.push_back(w);
            // Cuts a word too long for a line. With a width of 12 and a line of 240 the limit is
            // 216, so 18 letters still take one more and the 20th starts a new piece.
            w.clear();
        } else if (static_cast<float>(w.size()) * lw > lineWidth - 2 * lw) {
            words.push_back(w);
            w.assign(1, c);
        } else {
            w += c;
        }
    }
    words.push_back(w);

    std::vector<std::u32string> lines(1);
    size_t x = 0;
    for (const std::u32string& word : words) {
        if (word.size() == 1 && word[0] == kBreak) {
            lines.emplace_back();
            x = 0;
            continue;
        }
        x += word.size();
        // x counts the letters and spaces already on the line plus this word. At width 12, a count
        // of 20 fills 240 exactly and stays; 21 wraps. The space added after a word is not tested,
        // so it may hang over the edge.
        if (static_cast<float>(x) * lw > lineWidth) {
            lines.emplace_back();
            x = word.size();
        }
        lines.back() += word;
        lines.back() += U' ';
        ++x;
    }
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const auto& line : lines) out.push_back(engine::EncodeUtf8(line));
    return out;
}

// An index outside the text gives an empty line, so callers may ask past the last one.
std::u32string CutsceneText::Line(int index) const {
    if (index < 0 || index >= static_cast<int>(lines_.size())) return {};
    return lines_[static_cast<size_t>(index)];
}

void CutsceneText::ClearPrompts() {
    for (auto& glyph : glyphs_)
        if (glyph) engine::Destroy(glyph.get());
    glyphs_.clear();
}

// Starts the current text from the beginning, also in the middle of another. Line breaks are
// worked out here, so a change to text or lineWidth shows only after the next call.
void CutsceneText::StartWriting() {
    complete = false;
    toldMissing_ = false;
    cChar = cTextLine = cLetter = 0;
    addedEmptyChars = 0;
    preWritetimer = preWritePause;
    textLines = BreakIntoLines(text, letterWidth, lineWidth);
    lines_.clear();
    // Decoded once so that cLetter steps over whole characters, not bytes.
    for (const std::string& line : textLines) lines_.push_back(engine::DecodeUtf8(line));
    // Letter sprites are hidden and used again by index, while prompts are destroyed and made
    // anew.
    for (auto& sr : letterSRs)
        if (sr) sr->SetEnabled(false);
    // The glyphs of an earlier text would stand over the new one.
    ClearPrompts();
    if (CutsceneTextToFont* back = textToFont.get()) back->Clear();
    // A centred line moves left by half its length: 10 letters of 0.375 give -1.875. Otherwise the
    // block of lineWidth is centred and the first letter stands half a letter inside its left
    // edge: 240 pixels give -3.75 + 0.1875 = -3.5625.
    if (engine::Transform* holder = GetHolder()) {
        if (centeredForOneLineText)
            holder->SetLocalPosition(
                {-letterSize * static_cast<float>(engine::DecodeUtf8(text).size()) / 2, 0, 0});
        else
            holder->SetLocalPosition({-lineWidth / 32 / 2 + letterSize / 2, 0, 0});
    }
    // The first line is empty when, for example, the text opens with a break.
    if (Line(0).empty()) SkipEmptyLines();
    if (cTextLine >= static_cast<int>(lines_.size())) complete = true;
    readyToWrite = true;
}

void CutsceneText::Update() {
    if (readyToWrite && !complete) {
        const float dt = useUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
        preWritetimer -= dt;
        if (preWritetimer > 0) return;
        // At most one letter is written per frame, and the timer restarts from the full
        // letterTime. A frame of 0.25 seconds with a letterTime of 0.1 therefore writes one
        // letter, not two.
        letterTimer -= dt;
        if (letterTimer < 0) {
            WriteLetter();
            letterTimer = letterTime;
        }
    }
    // Handled outside the test above, so a finished text can be restarted too. Its first letter
    // comes in a later frame at the earliest.
    if (reWrite) {
        reWrite = false;
        StartWriting();
    }
}

engine::SpriteRenderer& CutsceneText::LetterRenderer(size_t index) {
    // Fills the list up to the index asked for, so a letter's place in letterSRs matches its
    // cChar. Layer, order and mask are set only when a renderer is made; reused ones keep theirs.
    while (letterSRs.size() <= index) {
        engine::GameObject* letter = gameObject().world().CreateObject(
            "letter " + std::to_string(letterSRs.size()), gameObject().scene());
        letter->transform().SetParent(GetHolder(), false);
        auto* sr = letter->AddComponent<engine::SpriteRenderer>();
        if (!sortingLayerName.empty()) sr->sortingLayerName = sortingLayerName;
        sr->sortingOrder = sortingOrder;
        sr->maskInteraction = spriteMaskInteraction;
        sr->SetEnabled(false);
        letterSRs.emplace_back(sr);
    }
    return *letterSRs[index];
}

int CutsceneText::MissingFromHere() const {
    int missing = 0;
    for (size_t l = static_cast<size_t>(std::max(cTextLine, 0)); l < lines_.size(); ++l) {
        const std::u32string& line = lines_[l];
        // Only the current line starts at the cursor; later lines count from their first letter.
        // In a line "A#B# " with the cursor on the first # and no # in the font, the result is 2.
        size_t i = static_cast<int>(l) == cTextLine ? static_cast<size_t>(std::max(cLetter, 0)) : 0;
        for (; i < line.size(); ++i) {
            const char32_t c = forceUppercase ? text_case::ToUpper(line[i]) : line[i];
            if (c == kPrompt) {
                ++i;  // the prompt's code letter
                continue;
            }
            if (c != U' ' && letters.find(engine::EncodeUtf8(c)) == letters.end()) ++missing;
        }
    }
    return missing;
}

void CutsceneText::WriteLetter() {
    const std::u32string line = Line(cTextLine);
    // Nothing is left on this line, so the step is spent on moving to the next one.
    if (cLetter >= static_cast<int>(line.size())) {
        Advance();
        return;
    }
    const char32_t raw = line[static_cast<size_t>(cLetter)];
    // The character after this one, which matters only if this one is a prompt mark. It is read
    // before uppercasing, so a prompt's code keeps its case.
    const std::string code = cLetter + 1 < static_cast<int>(line.size())
                                 ? engine::EncodeUtf8(line[static_cast<size_t>(cLetter) + 1])
                                 : std::string();
    const char32_t c = forceUppercase ? text_case::ToUpper(raw) : raw;
    if (bitmapFont) {
        // Fetched before the prompt test, so the mark's slot exists as well; it stays hidden
        // because StartWriting switched off the reused renderers and new ones start off.
        engine::SpriteRenderer& sr = LetterRenderer(static_cast<size_t>(cChar));
        if (c == kPrompt) {
            MakePrompt(code);
            return;
        }
        const std::string s = engine::EncodeUtf8(c);
        auto it = letters.find(s);
        if (it != letters.end()) {
            sr.sprite = it->second;
            sr.SetEnabled(true);
        } else {
            // Blanks and missing letters hide their sprite but still take up a cell, so the
            // letters after them keep their places.
            sr.SetEnabled(false);
            // One line per text, however many letters the font lacks; without letters the sheet
            // itself is at fault, and its loader said so once.
            if (s != " " && !letters.empty() && !toldMissing_) {
                toldMissing_ = true;
                const int missing = MissingFromHere();
                Log::Error(
                    "MISSING CHAR: '" + engine::LogValue(s) + "'" + std::string(37, ' ') +
                    engine::LogValue(text) +
                    (missing > 1 ? " (" + std::to_string(missing) + " letters missing)" : ""));
            }
        }
        // The cell comes from the cursor: the fourth letter of the second line, with sizes 0.375
        // and 0.75 and no prompt before it, stands at 1.125, -0.75.
        sr.transform().SetLocalPosition({letterSize * (addedEmptyChars + static_cast<float>(cLetter)),
                                         -lineSize * static_cast<float>(cTextLine), 0});
        Advance();
        return;
    }
    std::string letter = engine::EncodeUtf8(c);
    if (c == kPrompt) {
        // The glyph is placed first, because its position is measured from the line's width before
        // the blanks are added. The four wide blanks then make room for it. They go in before the
        // second Advance, which may open a new line.
        MakePrompt(code);
        letter = engine::EncodeUtf8(std::u32string(4, kIdeographicSpace));
        Advance();
        if (CutsceneTextToFont* back = textToFont.get()) back->AppendToLine(letter);
        Advance();
        return;
    }
    if (CutsceneTextToFont* back = textToFont.get()) back->AppendToLine(letter);
    Advance();
}

// Makes the glyph for one prompt. With bitmap letters it also moves the cursor past the mark and
// its code; with text meshes that is left to WriteLetter.
void CutsceneText::MakePrompt(const std::string& code) {
    engine::GameObject* glyph =
        gameObject().world().CreateObject("button prompt", gameObject().scene());
    glyph->transform().SetParent(GetHolder(), false);
    auto* sr = glyph->AddComponent<engine::SpriteRenderer>();
    sr->sprite = buttonPromptSpriteTest;
    if (!sortingLayerName.empty()) sr->sortingLayerName = sortingLayerName;
    // Letters at order 0 keep 0, so a prompt then draws in front of them.
    sr->sortingOrder = sortingOrder == 0 ? 100 : sortingOrder;
    sr->maskInteraction = spriteMaskInteraction;
    auto* animator = glyph->AddComponent<engine::Animator>();
    // Keeps the prompt moving while game time is stopped.
    animator->unscaledTime = true;
    animator->playAutomatically = false;
    if (auto clip = ButtonPrompGraphic::GetButtonArt(code)) animator->Play(clip, kPromptClipSpeed);
    glyphs_.emplace_back(glyph);

    if (bitmapFont) {
        // A prompt takes three cells with the glyph in the middle one. For a mark at cLetter 5 the
        // glyph stands at cell 6, and the next letter, at cLetter 7, lands on cell 8 because of
        // the added one.
        addedEmptyChars += 1;
        glyph->transform().SetLocalPosition(
            {letterSize * (addedEmptyChars + static_cast<float>(cLetter)),
             -lineSize * static_cast<float>(cTextLine), 0});
        Advance();
        LetterRenderer(static_cast<size_t>(cChar));
        Advance();
        return;
    }
    const CutsceneTextToFont* back = textToFont.get();
    if (back && sr->sprite) {
        const engine::Vector2 at = back->GetCurrentLinePos();
        const std::string language = LanguageList::CurrentLanguage();
        const float f = (language == "Russian" || language == "Polish") ? 0.18f : 0.25f;
        const float h = sr->sprite->size().y;
        // Text mesh positions are used as world coordinates, unlike the holder's local ones above.
        // The glyph goes two letters past the end of the written text, lowered by a share of its
        // height, and keeps its depth.
        const engine::Vector3 p = glyph->transform().position();
        glyph->transform().SetPosition(
            {at.x + back->GetLineWidth() + 2 * letterSize, at.y - f * h, p.z});
    }
}

// Every step of the cursor goes through here, so complete turns true as soon as the last line is
// used up, with no extra step needed.
void CutsceneText::Advance() {
    ++cChar;
    ++cLetter;
    if (cLetter >= static_cast<int>(Line(cTextLine).size())) SkipEmptyLines();
    if (cTextLine >= static_cast<int>(lines_.size())) complete = true;
}

void CutsceneText::SkipEmptyLines() {
    cLetter = 0;
    addedEmptyChars = 0;
    // Leaves the current line at least once, then passes over empty ones. From the first line of
    // "a~~b" it goes straight to the third.
    do {
        ++cTextLine;
        // Called for empty lines too, so the meshes stay level with cTextLine and the gap stays
        // visible. No line is opened past the end of the text.
        if (!bitmapFont && cTextLine < static_cast<int>(lines_.size()))
            if (CutsceneTextToFont* back = textToFont.get()) back->NewLine();
    } while (cTextLine < static_cast<int>(lines_.size()) && Line(cTextLine).empty());
}

// Empties the meshes but keeps them; bitmap letters are not touched.
void CutsceneText::HideTrueFont() {
    if (bitmapFont) return;
    if (CutsceneTextToFont* back = textToFont.get())
        for (auto& mesh : back->text)
            if (mesh) mesh->text.clear();
}

void CutsceneText::UpdateSorting(const std::string& layerName, int order) {
    for (auto& sr : letterSRs) {
        if (!sr) continue;
        sr->sortingLayerName = layerName;
        sr->sortingOrder = order;
    }
}
