// The shipped text files, every language: a record starts only where a line starts, so a note
// that mentions the tags in its header cannot open a stray record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(ShippedText, EveryRecordStartsALine) {
    const fs::path root = fs::path(FZ_SOURCE_DIR) / "assets" / "text";
    int files = 0;
    for (const fs::directory_entry& language : fs::directory_iterator(root)) {
        if (!language.is_directory()) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(language.path())) {
            if (entry.path().extension() != ".txt") continue;
            ++files;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream all;
            all << in.rdbuf();
            const std::string text = all.str();
            int line = 1;
            size_t counted = 0;
            for (size_t at = text.find("<group>"); at != std::string::npos;
                 at = text.find("<group>", at + 1)) {
                for (; counted < at; ++counted)
                    if (text[counted] == '\n') ++line;
                EXPECT_TRUE(at == 0 || text[at - 1] == '\n')
                    << fs::relative(entry.path(), root).string() << ":" << line
                    << ": <group> inside a line starts a record there";
            }
        }
    }
    EXPECT_GT(files, 0) << "no text files under " << root;
}

}  // namespace
