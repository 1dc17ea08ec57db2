// The typewriter's text-mesh back end: one template instance per line, stacked by the writer's
// line height, reused after Clear. The writer here is a stand-in until the typewriter is built.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/text_mesh.h"
#include "text/cutscene_text_to_font.h"
#include "text/font_handler.h"
#include "text_world.h"

namespace {

// Gives the back end what it asks of its owner: where to hang the lines, how far apart they are,
// which sorting layer they use and whether writing has ended. It is also a component so that it
// can sit on the same object as the back end.
class Writer : public engine::Component, public CutsceneTextOwner {
  public:
    engine::Transform* holder = nullptr;
    bool done = false;
    engine::Transform* GetHolder() const override { return holder; }
    float LineHeight() const override { return 16; }
    std::string SortingLayerName() const override { return "Hud"; }
    bool Complete() const override { return done; }
};

class CutsceneTextToFontTest : public ::testing::Test, public TextWorld {};

TEST_F(CutsceneTextToFontTest, LinesStackDownAndAreReused) {
    StartIn("Chinese", "");
    engine::GameObject* go = rt.world().CreateObject("writer");
    // A position off the pixel grid is needed here. On the grid the remainders rx and ry below
    // would be 0 and the test could not see whether they are applied.
    go->transform().SetPosition({0.3f, 1.2f, 0});
    engine::GameObject* holder = rt.world().CreateObject("text holder");
    holder->transform().SetParent(&go->transform(), false);
    auto* writer = go->AddComponent<Writer>();
    writer->holder = &holder->transform();
    auto* back = go->AddComponent<CutsceneTextToFont>();
    back->Setup(writer, "Language Fonts/Chinese_Dialogue", false, false);
    back->SetLine("\xE4\xBD\xA0\xE5\xA5\xBD");
    back->NewLine();
    back->AppendToLine("ab");
    ASSERT_EQ(back->lineObj.size(), 2u);
    EXPECT_EQ(back->TextHeight(), 13);
    const float hx = 0.3f, hy = 1.2f;
    const float rx = hx - PixelPerfect(hx), ry = hy - PixelPerfect(hy);
    for (int i = 0; i < 2; ++i) {
        const engine::Vector3 p = back->lineObj[i]->transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, 2 * rx) << i;
        EXPECT_FLOAT_EQ(p.y, 13 / 64.0f + ry - 16.0f * i / 32) << i;
        EXPECT_EQ(back->text[i]->sortingLayerName, "Hud");
    }
    EXPECT_EQ(back->text[1]->text, "ab");
    back->Clear();
    EXPECT_EQ(back->currentLine, 0);
    EXPECT_EQ(back->text[0]->text, "");
    back->NewLine();  // line 1 again: the same object
    EXPECT_EQ(back->lineObj.size(), 2u);
    back->centerAsYouWrite = true;
    back->SetLine("abcd");
    // Centring moves the line left by half its width, rounded to the pixel grid. The holder stays
    // where it was.
    EXPECT_FLOAT_EQ(back->lineObj[1]->transform().localPosition().x,
                    PixelPerfect(-back->GetLineWidth() / 2));
    EXPECT_EQ(holder->transform().localPosition(), engine::Vector3(0, 0, 0));
    // The back end asks its owner whether writing is complete, so the final adjustment comes in
    // the first step after this is set.
    writer->done = true;
    rt.Step();
    EXPECT_TRUE(back->readjusted);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
