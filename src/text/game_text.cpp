/*
 * Shows a label either as one sprite object per letter or through a GameTextToFont component, as
 * Create decides from the language. Awake builds the holder and the back end, Start fetches the
 * localised string and the letter pitch, and Update rewrites the label whenever `text` differs
 * from what is shown. Setting `text` is therefore enough to change a label. WriteText may alter
 * `text` itself, so that this comparison settles afterwards.
 */
#include "text/game_text.h"

#include "core/manager/game_manager.h"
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
#include "engine/time/time.h"
#include "text/game_text_to_font.h"
#include "text/language_list.h"
#include "text/localized_text_database.h"
#include "text/text_case.h"
#include "text/text_parser.h"

using engine::Log;

void GameText::Awake() { Create(); }

void GameText::Create() {
    // Letters hang on a holder of their own, so centring can shift them without moving the label's
    // transform.
    engine::GameObject* holder =
        gameObject().world().CreateObject("text holder", gameObject().scene());
    holder->transform().SetParent(&transform(), false);
    holder->transform().SetLocalPosition({0, 0, 0});
    textHolder = holder;

    const std::string language = LanguageList::CurrentLanguage();
    bitmapFont = LanguageList::BitmapLanguage(language, textStyle) || forceBitmap;
    if (!bitmapFont) {
        GameTextToFont* back = gameObject().AddComponent<GameTextToFont>();
        textToFont = back;
        back->Setup(this, LanguageList::GetLanguageTextObjPath(language, textStyle), centered);
        // The back end's metrics replace the component's values: a height of 11 pixels gives a
        // lineHeight of 0.34375 units. A bitmap font keeps the letterWidth already set.
        letterWidth = back->TextWidth();
        lineHeight = static_cast<float>(back->TextHeight()) / 32.0f;
    } else {
        LoadLetters(GetLanguageFont::GetLocalizedFontLocation(font, language));
    }
    const engine::Vector3 p = transform().localPosition();
    // Right alignment is measured from this position each time, so repeated shifts do not add up.
    originalPos = {p.x, p.y};
}

// The first sprite to claim a key keeps it. With forceUpper a sprite "a" is filed under "A" if
// that is free and otherwise under its own name, so the order "A", "a" fills both keys, while "a",
// "A" keeps only the first sprite.
GameText::LetterTable GameText::BuildLetters(
    const std::vector<std::shared_ptr<engine::Sprite>>& sprites, bool forceUpper) {
    LetterTable table;
    for (const auto& sprite : sprites) {
        const std::string& name = sprite->name();
        if (forceUpper) {
            const std::string upper = text_case::ToUpper(name);
            if (!table.count(upper))
                table.emplace(upper, sprite);
            else if (!table.count(name))
                table.emplace(name, sprite);
        } else if (!table.count(name)) {
            table.emplace(name, sprite);
        }
    }
    return table;
}

void GameText::LoadLetters(const std::string& sheetPath) {
    if (auto sheet = engine::Resources::Load<engine::SpriteSheet>(sheetPath))
        letters = BuildLetters(sheet->sprites(), forceUpper);
}

engine::Transform* GameText::GetHolder() const {
    engine::GameObject* holder = textHolder.get();
    return holder ? &holder->transform() : nullptr;
}

void GameText::Start() {
    GetLocalizedText();
    // Relies on Create having run, since a mesh font sets letterWidth there; 10 pixels give 0.3125
    // units.
    letterSize = static_cast<float>(letterWidth) / 32.0f;
}

void GameText::GetLocalizedText() {
    LocalizedTextDatabase* db = textDatabase.get();
    if (!db || key.empty()) return;
    db->Reparce();
    // The touch wording is tried first whatever the input mode, and the plain key serves when
    // there is none. Without a database or key the text stays as it is.
    text = db->GetText(key + "_touch");
    if (text.empty()) text = db->GetText(key);
}

// Bitmap labels compare with the string last laid out, mesh labels with what the back end holds. A
// mesh label without a back end is never stale.
bool GameText::Stale() const {
    if (bitmapFont) return displayedText != text;
    const GameTextToFont* back = textToFont.get();
    return back && back->Text() != text;
}

void GameText::Update() {
    if (dontWriteImmediatly) return;
    // Neither writing nor alignment happens during the pause, and the frame that uses it up still
    // returns.
    if (preWritePause > 0) {
        preWritePause -= engine::Time::unscaledDeltaTime;
        return;
    }
    if (Stale()) WriteText();
    if (rightAligned) {
        float shift;
        if (bitmapFont) {
            // Moves the label left by the distance from first to last letter, which puts the last
            // one on originalPos: 5 letters at 0.3125 shift it by 1.25.
            shift = letterSize * static_cast<float>(engine::DecodeUtf8(text).size() - 1);
        } else {
            const GameTextToFont* back = textToFont.get();
            shift = (back ? back->GetLineWidth() : 0) - letterSize / 2;
        }
        const engine::Vector3 p = transform().localPosition();
        transform().SetLocalPosition({originalPos.x - shift, originalPos.y, p.z});
    }
}

engine::SpriteRenderer& GameText::LetterRenderer(size_t index) {
    // Builds letters up to the index and keeps them for later texts. Sorting, mask and colour are
    // copied only when a letter is made, so changing those fields does not restyle existing ones.
    while (letterSRs.size() <= index) {
        engine::GameObject* letter = gameObject().world().CreateObject(
            "letter " + std::to_string(letterSRs.size()), gameObject().scene());
        letter->transform().SetParent(GetHolder(), false);
        auto* sr = letter->AddComponent<engine::SpriteRenderer>();
        if (!sortingLayerName.empty()) sr->sortingLayerName = sortingLayerName;
        sr->sortingOrder = sortingOrder;
        sr->maskInteraction = spriteMaskInteraction;
        sr->color = color;
        letterSRs.emplace_back(sr);
    }
    return *letterSRs[index];
}

void GameText::WriteText() {
    std::u32string chars = engine::DecodeUtf8(text);
    // With a limit of 3, "1000" has 4 characters and is replaced as a whole by swapChar. A limit
    // of 0 or less turns this off.
    if (swapCharLimit > 0 && static_cast<int>(chars.size()) > swapCharLimit) {
        text = swapChar;
        chars = engine::DecodeUtf8(text);
    }
    // Each letter is an object of its own: a runaway text would build hundreds of thousands.
    if (chars.size() > kMaxLetters) {
        Log::Error("GameText on \"" + engine::LogValue(gameObject().name) + "\": the text has " +
                   std::to_string(chars.size()) + " letters; only the first " +
                   std::to_string(kMaxLetters) + " are shown");
        chars.resize(kMaxLetters);
        // `text` is cut as well, or a bitmap label would differ from displayedText for good and
        // repeat this error on each Update.
        text = engine::EncodeUtf8(chars);
    }
    if (!bitmapFont) {
        std::string shown = text;
        text_format::ReplaceAll(shown, "\xC3\xB7", "/");  // "÷"
        if (forceUpper) shown = text_case::ToUpper(shown);
        // Stored in the form handed to the back end, so that Stale compares like with like.
        text = shown;
        if (GameTextToFont* back = textToFont.get()) back->SetLine(text);
        return;
    }
    if (forceUpper) {
        text = text_case::ToUpper(text);
        // Decoded again because upper-casing changed the string after `chars` was taken.
        chars = engine::DecodeUtf8(text);
    }
    displayedText.clear();
    if (!textHolder) return;
    std::string firstMissing;
    int missing = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        engine::SpriteRenderer& sr = LetterRenderer(i);
        const std::string c = engine::EncodeUtf8(chars[i]);
        auto it = letters.find(c);
        if (it != letters.end()) {
            sr.sprite = it->second;
            sr.SetEnabled(true);
        } else {
            // A space or missing letter leaves a gap: the renderer is hidden, but the following
            // letters keep their places because positions depend on i alone.
            sr.SetEnabled(false);
            // Without letters the sheet itself is at fault, and its loader said so once.
            if (c != " " && !letters.empty() && missing++ == 0) firstMissing = c;
        }
        sr.transform().SetLocalPosition({letterSize * static_cast<float>(i), 0, 0});
        // Letters the font lacks are recorded too; otherwise the label would stay stale and be
        // rewritten on each Update.
        displayedText += c;
    }
    // One line for the label, however many of its letters the font lacks.
    if (missing > 0)
        Log::Error("MISSING CHAR: '" + engine::LogValue(firstMissing) + "'" + std::string(37, ' ') +
                   engine::LogValue(text) +
                   (missing > 1 ? " (" + std::to_string(missing) + " letters missing)" : ""));
    // Hides letters left over from a longer text: going from "100" to "99" turns the third one
    // off.
    for (size_t i = chars.size(); i < letterSRs.size(); ++i)
        if (letterSRs[i]) letterSRs[i]->SetEnabled(false);
    const float length = static_cast<float>(chars.size());
    engine::Transform& holder = *GetHolder();
    // Four letters at 0.3125 stand at 0 to 0.9375, and the holder goes to -0.625 + 0.15625 =
    // -0.46875, which puts the middle of the row on the label.
    if (centered) holder.SetLocalPosition({-letterSize * length / 2 + letterSize / 2, 0, 0});
    // Applied second, so it wins when both flags are set; it leaves out the half-letter
    // correction.
    if (centeredOneLineText) holder.SetLocalPosition({-letterSize * length / 2, 0, 0});
}

void GameText::DeleteText() {
    // Set so that Update does not write the label again once its children, the text holder among
    // them, are gone.
    dontWriteImmediatly = true;
    for (engine::Transform* child : transform().children()) engine::Destroy(&child->gameObject());
}

// Reaches the letter sprites built so far; the fields that LetterRenderer copies into new ones
// stay unchanged.
void GameText::UpdateSorting(const std::string& layerName, int order) {
    for (auto& sr : letterSRs) {
        if (!sr) continue;
        sr->sortingLayerName = layerName;
        sr->sortingOrder = order;
    }
}

// Tears the label down and runs Create and Start again, so the language and the back end are
// chosen anew. The letter table must be emptied first, because LoadLetters leaves it alone when a
// sheet does not load. `text` is cleared too, so a label without a key or database comes back
// empty.
void GameText::Initialize() {
    for (auto& sr : letterSRs)
        if (sr) engine::Destroy(&sr->gameObject());
    letterSRs.clear();
    letters.clear();
    text.clear();
    displayedText.clear();
    if (textHolder) engine::Destroy(textHolder.get());
    if (GameTextToFont* back = textToFont.get()) engine::Destroy(back);
    textToFont.reset();
    Create();
    Start();
}
