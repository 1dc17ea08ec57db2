// How the shipped menus look, measured on what they draw: every highlight is at least as wide as
// its entry's text, neighbouring rows keep apart, a title keeps clear of its panel's frame, the
// highlight is dark enough for white letters, every language is named in its own script, and the
// freeze time's values are words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "frontend/menus/menu_item.h"
#include "frontend/menus/menu_selection.h"
#include "frontend/settings/open_entries.h"
#include "frontend/settings/value_entries.h"
#include "menu_world.h"
#include "text/game_text.h"
#include "text/game_text_to_font.h"

namespace {

constexpr float kPixel = 1.0f / 32;

// What a label draws: its letters or its text mesh, with their shadows.
bool Drawn(const GameText& label, engine::Bounds& out) {
    bool any = false;
    std::vector<const engine::Transform*> todo{&label.transform()};
    while (!todo.empty()) {
        const engine::Transform* t = todo.back();
        todo.pop_back();
        for (const engine::Transform* c : t->children()) todo.push_back(c);
        const engine::GameObject& go = t->gameObject();
        if (!go.activeInHierarchy()) continue;
        engine::Bounds b{};
        bool has = false;
        if (auto* sr = go.GetComponent<engine::SpriteRenderer>(); sr && sr->enabled() && sr->sprite &&
                                                                  go.name.rfind("Selection", 0) != 0) {
            b = sr->bounds();
            has = true;
        }
        if (auto* tm = go.GetComponent<engine::TextMesh>(); tm && tm->enabled() && !tm->text.empty()) {
            b = tm->bounds();
            has = true;
        }
        if (!has) continue;
        out = any ? engine::Bounds::FromMinMax(
                        {std::min(out.min().x, b.min().x), std::min(out.min().y, b.min().y), 0},
                        {std::max(out.max().x, b.max().x), std::max(out.max().y, b.max().y), 0})
                  : b;
        any = true;
    }
    return any;
}

// The labels of an entry, first the title, then a value when it has one.
std::vector<GameText*> Labels(MenuItem& entry) {
    std::vector<GameText*> out;
    for (engine::Transform* c : entry.transform().children())
        if (auto* t = c->gameObject().GetComponent<GameText>()) out.push_back(t);
    return out;
}

struct Menus : ::testing::Test, MenuWorld {
    // A menu template opened in `language`, given time to write its labels.
    std::vector<MenuItem*> Open(const std::string& path, const std::string& language) {
        gm().language = language;
        Load(R"({"objects": [{"template": ")" + path + R"("}]})");
        Frames(3);
        std::vector<MenuItem*> out;
        for (MenuItem* m : engine::World::Current().FindObjectsOfType<MenuItem>())
            // entries a menu moves out of view (15 units aside) are not shown
            if (m->gameObject().activeInHierarchy() && std::abs(m->transform().position().x) < 8) out.push_back(m);
        return out;
    }
    void Close() {
        for (engine::GameObject* go : engine::World::Current().objects())
            if (!go->isTemplate() && go->transform().parent() == nullptr &&
                go->name.find("Menu") != std::string::npos)
                engine::Destroy(go);
        Frames(1);
    }
};

const char* kLanguages[] = {"English", "Chinese", "ChineseSimple", "Japanese",
                            "Korean",  "Polish",  "Russian"};

TEST_F(Menus, EveryHighlightIsAsWideAsItsEntrysText) {
    for (const char* menu : {"Prefabs/Pause_Menu", "Prefabs/Pause_Menu_World_Map", "Prefabs/Settings_Menu",
                             "Prefabs/Graphics_Menu", "Prefabs/Language_Menu"})
        for (const char* language : kLanguages) {
            SCOPED_TRACE(std::string(menu) + " in " + language);
            for (MenuItem* entry : Open(menu, language)) {
                MenuSelection* sel = entry->GetComponent<MenuSelection>();
                if (!sel) continue;
                sel->BuildSelection();
                float left = 1e9f, right = -1e9f;
                for (GameText* label : Labels(*entry)) {
                    engine::Bounds b;
                    if (!Drawn(*label, b)) continue;
                    left = std::min(left, b.min().x);
                    right = std::max(right, b.max().x);
                }
                if (right < left) continue;
                // the highlight as drawn: the stretched bar and its two end caps
                float from = 1e9f, to = -1e9f;
                for (const engine::SpriteRenderer* part : {sel->bar.get(), sel->capLeft.get(), sel->capRight.get()}) {
                    ASSERT_NE(part, nullptr);
                    from = std::min(from, part->bounds().min().x);
                    to = std::max(to, part->bounds().max().x);
                }
                EXPECT_LE(from, left + 1e-4f) << entry->gameObject().name;
                EXPECT_GE(to, right - 1e-4f) << entry->gameObject().name;
            }
            Close();
        }
}

// Each language's row shows its name in its own script, every letter of which the font has,
// and no two rows' letters touch.
TEST_F(Menus, TheLanguageRowsNameEachLanguageInItsOwnScriptAndKeepApart) {
    const struct {
        const char* language;
        bool latin;
    } rows[] = {{"English", true}, {"Chinese", false}, {"ChineseSimple", false}, {"Japanese", false},
                {"Korean", false}, {"Polish", true},   {"Russian", false}};
    for (const char* shownIn : {"English", "Japanese", "Russian"}) {
        SCOPED_TRACE(std::string("shown in ") + shownIn);
        std::vector<MenuItem*> entries = Open("Prefabs/Language_Menu", shownIn);
        std::vector<engine::Bounds> drawn;
        for (const auto& row : rows) {
            SCOPED_TRACE(row.language);
            MenuItemSetLanguage* entry = nullptr;
            for (MenuItem* m : entries)
                if (auto* l = dynamic_cast<MenuItemSetLanguage*>(m); l && l->language == row.language) entry = l;
            ASSERT_NE(entry, nullptr);
            GameText* label = Labels(*entry).at(0);
            ASSERT_FALSE(label->bitmapFont) << "bitmap letters have only the Latin script";
            ASSERT_TRUE(label->textToFont && label->textToFont->text);
            const engine::TextMesh& mesh = *label->textToFont->text;
            const std::string& name = mesh.text;
            bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
            EXPECT_EQ(ascii, row.latin) << name;
            for (size_t i = 0; i < name.size();) {
                unsigned char c = static_cast<unsigned char>(name[i]);
                int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
                for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
                EXPECT_TRUE(mesh.font->HasGlyph(cp)) << name << " lacks U+" << std::hex << static_cast<int>(cp);
                i += static_cast<size_t>(n);
            }
            engine::Bounds b;
            ASSERT_TRUE(Drawn(*label, b));
            drawn.push_back(b);
        }
        for (size_t i = 1; i < drawn.size(); ++i)
            EXPECT_GE(drawn[i - 1].min().y - drawn[i].max().y, kPixel - 1e-4f)
                << rows[i - 1].language << " and " << rows[i].language << " touch";
        Close();
    }
}

// The title sits inside the panel's frame with room above and below it.
TEST_F(Menus, APauseMenusTitleKeepsClearOfItsFrameAndItsFirstRow) {
    for (const char* menu : {"Prefabs/Pause_Menu", "Prefabs/Pause_Menu_World_Map"}) {
        SCOPED_TRACE(menu);
        std::vector<MenuItem*> entries = Open(menu, "English");
        engine::GameObject* title = Find("Title");
        engine::GameObject* panel = Find("Panel");
        ASSERT_TRUE(title && panel && !entries.empty());
        engine::Bounds text, frame = panel->GetComponent<engine::SpriteRenderer>()->bounds();
        ASSERT_TRUE(Drawn(*title->GetComponent<GameText>(), text));
        const float frameInside = frame.max().y - 5 * kPixel;  // the frame is 5 pixels deep
        EXPECT_GE(frameInside - text.max().y, 4 * kPixel) << "the title nearly touches the frame";
        float firstRow = -1e9f;
        for (MenuItem* e : entries) {
            MenuSelection* sel = e->GetComponent<MenuSelection>();
            sel->BuildSelection();
            firstRow = std::max(firstRow, sel->bar->bounds().max().y);
        }
        EXPECT_GE(text.min().y - firstRow, 2 * kPixel) << "the title touches the first row's highlight";
        Close();
    }
}

// White letters on the highlight: the bar's fill has at least the contrast of 4.5 to 1 that
// small text needs.
TEST_F(Menus, TheHighlightIsDarkEnoughForWhiteLetters) {
    auto bar = engine::Resources::Load<engine::Sprite>("sprites/ui/menu#bar");
    ASSERT_TRUE(bar);
    engine::Image sheet;
    std::string error;
    std::filesystem::path file;
    ASSERT_TRUE(engine::Resources::Resolve("sprites/ui/menu.png", file, error)) << error;
    ASSERT_TRUE(engine::Image::ReadPng(file, sheet, error)) << error;
    const engine::Rect r = bar->rect();
    // The middle of the bar (rects count from the bottom row, images from the top one).
    const int x = static_cast<int>(r.x), y = sheet.height - 1 - static_cast<int>(r.y + r.height / 2);
    engine::Color c = sheet.GetPixel(x, y);
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    float luminance = 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    EXPECT_GE(1.05f / (luminance + 0.05f), 4.5f);
}

// The freeze time's four values read as words in every language, not as abbreviations, and each
// stands clear of the entry's title.
TEST_F(Menus, TheFreezeTimesValuesAreWords) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        MenuItemFreezeTime* entry = nullptr;
        for (MenuItem* m : Open("Prefabs/Settings_Menu", language))
            if (auto* f = dynamic_cast<MenuItemFreezeTime*>(m)) entry = f;
        ASSERT_NE(entry, nullptr);
        for (const std::string* word : {&entry->sm, &entry->md, &entry->lg, &entry->xlg}) {
            EXPECT_FALSE(word->empty());
            EXPECT_EQ(word->find('.'), std::string::npos) << *word;
            bool ascii = std::all_of(word->begin(), word->end(), [](char c) { return (c & 0x80) == 0; });
            if (ascii) {
                EXPECT_GE(word->size(), 4u) << *word << " reads as an abbreviation";
            }
        }
        std::vector<GameText*> labels = Labels(*entry);
        ASSERT_EQ(labels.size(), 2u);
        for (int step = 0; step < 4; ++step) {
            entry->ClickItem();
            Frames(2);
            engine::Bounds title, value;
            ASSERT_TRUE(Drawn(*labels[0], title) && Drawn(*labels[1], value));
            EXPECT_GE(value.min().x - title.max().x, 2 * kPixel) << labels[1]->text << " runs into the title";
        }
        Close();
    }
}

}  // namespace
