// Shadows and outlines of text meshes, and the small components beside them.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/text_mesh.h"
#include "text/make_drop_shadow.h"
#include "text_world.h"

namespace {

class DropShadowTest : public ::testing::Test, public TextWorld {
  protected:
    // The text is made as a child of "Parent" because its shadows are placed beside it, under the
    // same parent. `fields` is the raw inside of the component's JSON object and may be empty.
    MakeDropShadow& Shadowed(const std::string& fields) {
        auto roots = StartIn("English", R"({"name": "Parent", "children": [{"name": "Text",
            "position": [1, 2, 0], "components": [
            {"type": "TextMesh", "fields": {"font": "fonts/mesh/basic12", "text": "HI"}},
            {"type": "MakeDropShadow", "fields": {)" + fields + "}}]}]}");
        return *roots.back()->transform().GetChild(0)->gameObject().GetComponent<MakeDropShadow>();
    }
};

TEST(DropShadow, CopyCountsAndOffsets) {
    struct Case {
        const char* fields;
        size_t copies;
    };
    // Plain shadows are 3 copies and a surrounded text has 8. The upper offset adds one to either,
    // giving 4 from 3, and together with the extra drop it brings 8 to 10.
    for (const Case& c : {Case{"", 3}, Case{R"("surrounded": true)", 8},
                          Case{R"("surrounded": true, "upperOffset": true, "extraDrop": true)", 10},
                          Case{R"("upperOffset": true)", 4}}) {
        // A new world for each case keeps the copies of one case out of the next.
        TextWorld world;
        auto roots = world.StartIn("English", R"({"name": "Parent", "children": [{"name": "Text",
            "position": [1, 2, 0], "components": [
            {"type": "TextMesh", "fields": {"font": "fonts/mesh/basic12", "text": "HI"}},
            {"type": "MakeDropShadow", "fields": {)" + std::string(c.fields) + "}}]}]}");
        engine::GameObject& text = roots.back()->transform().GetChild(0)->gameObject();
        MakeDropShadow& s = *text.GetComponent<MakeDropShadow>();
        // The copies are made in the second frame, so the list must still be empty after the
        // first.
        world.rt.Step();  // waits one frame
        EXPECT_TRUE(s.shadow.empty());
        world.rt.Step();
        ASSERT_EQ(s.shadow.size(), c.copies) << c.fields;
        for (size_t i = 0; i < s.shadowLoc.size(); ++i) {
            engine::GameObject& copy = *s.shadow[i];
            const engine::Vector3 p = copy.transform().position();
            // Offsets are in pixels with 32 to a unit, measured from the text at (1, 2): an offset
            // of 1 moves a copy by 0.03125.
            EXPECT_FLOAT_EQ(p.x, 1 + s.shadowLoc[i].x / 32) << i;
            EXPECT_FLOAT_EQ(p.y, 2 + s.shadowLoc[i].y / 32) << i;
            EXPECT_FLOAT_EQ(p.z, 0);
            // The copies must not carry this component, or they would go on to make shadows of
            // their own.
            EXPECT_EQ(copy.GetComponent<MakeDropShadow>(), nullptr);
            EXPECT_EQ(copy.transform().parent(), text.transform().parent());
            auto* mesh = copy.GetComponent<engine::TextMesh>();
            EXPECT_EQ(mesh->sortingOrder, -2);
            EXPECT_EQ(mesh->color, s.shadowColor);
            EXPECT_EQ(mesh->text, "HI");
        }
        // The text itself moves to z -0.1 while its copies stay at 0, and the copies sort at order
        // -2. The two are thus kept apart both in depth and in drawing order.
        EXPECT_FLOAT_EQ(text.transform().position().z, -0.1f);
        EXPECT_EQ(text.GetComponent<engine::TextMesh>()->color, s.fontColor);
    }
}

TEST_F(DropShadowTest, ShadowsFollowTheText) {
    MakeDropShadow& s = Shadowed("");
    // Two frames are needed before shadow[0] exists: one of waiting and one that makes the copies.
    rt.Run(2);
    engine::GameObject* first = s.shadow[0].get();
    s.text->text = "NEW";
    rt.Run(2);
    ASSERT_EQ(s.shadow.size(), 3u);
    // A new text replaces the copies instead of editing them. The old pointer is only compared
    // here, never followed, since its object may be gone. The size of 3 above shows that the new
    // copies do not join the old ones in the list.
    EXPECT_NE(s.shadow[0].get(), first);
    EXPECT_EQ(s.shadow[0]->GetComponent<engine::TextMesh>()->text, "NEW");
    EXPECT_EQ(s.currentText, "NEW");
}

TEST(OnlyShowOnEnglish, RemovesItsObjectOutsideEnglish) {
    for (const char* language : {"English", "Polish"}) {
        TextWorld world;
        auto roots = world.StartIn(language, R"({"name": "Sign", "components": [
            {"type": "OnlyShowOnEnglish"}]})");
        // The Ref turns false once its object is destroyed, so it can be asked after the frames
        // have run, where a plain pointer could not.
        engine::Ref<engine::GameObject> sign = roots.back();
        world.rt.Run(2);
        EXPECT_EQ(static_cast<bool>(sign), std::string(language) == "English") << language;
    }
}

TEST_F(DropShadowTest, SpriteTextTakesItsParentsSorting) {
    // The text's own fields give neither layer nor order, so "Hud" and 7 can come from nowhere but
    // the sprite renderer of its parent.
    auto roots = StartIn("English", R"({"name": "Box", "components": [{"type": "SpriteRenderer",
        "fields": {"sortingLayerName": "Hud", "sortingOrder": 7}}], "children": [{"name": "T",
        "components": [{"type": "TextMesh"}, {"type": "SpriteText"}]}]})");
    rt.Step();
    auto* mesh = roots.back()->transform().GetChild(0)->gameObject().GetComponent<engine::TextMesh>();
    EXPECT_EQ(mesh->sortingLayerName, "Hud");
    EXPECT_EQ(mesh->sortingOrder, 7);
}

}  // namespace
