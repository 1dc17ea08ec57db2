// The title screen over a damaged or partly translated text file: a file that is not UTF-8 or
// holds no record says so in one line naming it, and what a language lacks reads in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "play/scene_play.h"
#include "support/asset_override.h"
#include "text/game_text.h"

namespace {

namespace fs = std::filesystem;

std::string ShippedText(const std::string& language, const std::string& file) {
    std::ifstream in(fs::path(FZ_ASSETS_DIR) / "text" / language / (file + ".txt"),
                     std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped assets with one text file in place of the shipped one.
class TextFileOverride : public test_support::AssetOverride {
  public:
    TextFileOverride(const std::string& language, const std::string& file,
                     const std::string& bytes)
        : AssetOverride("text/" + language + "/" + file + ".txt", bytes) {}
};

class TextFilesPlay : public ScenePlay {
  protected:
    // The title screen in `language`.
    void Title(const std::string& language) {
        EXPECT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
        GameManager::Instance->language = language;
        EXPECT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
        rt.Run(2);
    }
    // What the label under `key` shows.
    std::string Label(const std::string& key) {
        for (GameText* t : engine::World::Current().FindObjectsOfType<GameText>())
            if (t->key == key) return t->text;
        ADD_FAILURE() << "no label " << key;
        return {};
    }
};

std::string Utf16(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

TEST_F(TextFilesPlay, ADamagedTitleFileIsNamedOnceAndTheEnglishTextsStandIn) {
    const std::string english = ShippedText("English", "title");
    const std::string japanese = ShippedText("Japanese", "title");
    struct Case {
        const char* name;
        std::string bytes;
        const char* fault;
    };
    const Case cases[] = {
        {"empty", "", "holds no records (each starts with \"<group>\")"},
        {"cut before its first record", japanese.substr(0, japanese.find("<group>") - 5),
         "holds no records (each starts with \"<group>\")"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xC3<group>x", 19), "is not UTF-8 text"},
        {"UTF-16", Utf16(english), "is not UTF-8 text (it is UTF-16; save it as UTF-8)"},
    };
    for (const Case& c : cases)
        for (const char* language : {"English", "Japanese"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + language);
            TextFileOverride damaged(language, "title", c.bytes);
            log.Clear();
            Title(language);
            const std::string prompt = Label("click_to_start");
            const std::string file = std::string("Text file text/") + language + "/title.txt";
            EXPECT_EQ(log.CountEqual(file + " " + c.fault +
                                     (language == std::string("English")
                                          ? "; its texts are left empty"
                                          : "; using the English texts")),
                      1)
                << testing::PrintToString(log.Texts());
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
            // Nothing to fall back on in English itself; another language gets English.
            EXPECT_EQ(prompt, language == std::string("English") ? "" : "CLICK TO START");
        }
}

TEST_F(TextFilesPlay, AKeyNotYetTranslatedReadsInEnglishWithoutALine) {
    std::string japanese = ShippedText("Japanese", "title");
    const size_t at = japanese.find("<key click_to_start>");
    ASSERT_NE(at, std::string::npos);
    japanese.replace(at, 20, "<key renamed>");
    TextFileOverride partial("Japanese", "title", japanese);
    log.Clear();
    Title("Japanese");
    EXPECT_EQ(Label("click_to_start"), "CLICK TO START");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The keys the language has keep their own texts.
    EXPECT_EQ(Label("Erase"), "\xE3\x81\x91\xE3\x81\x99");  // "けす"
}

}  // namespace
