/*
 * Checks which links Browser::OpenUrl hands on and what it returns, without starting a real
 * browser. The fixture installs an opener that records each URL and reports success, so a test
 * reads opened_ for what got through and a LogCapture for what was refused. The opener is state
 * shared by the whole process, so it is set before each test and cleared after it.
 */
#include <gtest/gtest.h>

#include "engine/platform/browser.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

class BrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The lambda holds this, so it must not outlive the fixture; TearDown swaps in an empty
        // opener while opened_ still exists.
        Browser::SetOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    void TearDown() override { Browser::SetOpener({}); }
    std::vector<std::string> opened_;
};

TEST_F(BrowserTest, OpensOnlyWebLinks) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://store.example.com/app/123", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/Wishlist?x=1&y=%20", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"steam://store/123", false},
        {"ftp://example.com", false},
        {"example.com", false},
        {"", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"httpx://example.com", false},
    };
    for (const Case& c : cases) {
        // Both records start afresh for each case, so the exact counts below belong to this URL
        // alone.
        opened_.clear();
        LogCapture log;
        EXPECT_EQ(Browser::OpenUrl(c.url), c.opens) << c.url;
        if (c.opens) {
            EXPECT_EQ(opened_, std::vector<std::string>{c.url});
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_TRUE(opened_.empty()) << c.url;
            ASSERT_EQ(log.lines().size(), 1u) << c.url;
            EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
            EXPECT_NE(log.lines()[0].text.find("Refused to open link"), std::string::npos);
        }
    }
}

TEST_F(BrowserTest, ReportsTheOpenersFailure) {
    // Replaces the recording opener. The link is of a kind the table above accepts, so false here
    // is the opener's own answer and not a refusal.
    Browser::SetOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Browser::OpenUrl("https://example.com"));
}

}  // namespace
}  // namespace engine
