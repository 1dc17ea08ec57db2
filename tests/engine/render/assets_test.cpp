#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/object/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/placeholder.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class Assets : public RenderFixture {};

TEST_F(Assets, SheetSpritesByAnyNameWithTopLeftRects) {
    // The part before '#' is the sheet's path without its extension and the rest is the sprite's
    // name, which may itself hold slashes, colons, spaces and non-ASCII letters.
    auto s = Resources::Load<Sprite>("sprites/engine/shapes#block/top:left ✓");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->placeholder());
    EXPECT_EQ(s->name(), "block/top:left ✓");
    // [32, 0, 16, 16] from the top of a 64x32 picture is y 16..32 from the bottom.
    EXPECT_EQ(s->rect(), (Rect{32, 16, 16, 16}));
    // With y counted upwards, (0, 1) is the top-left corner.
    EXPECT_EQ(s->pivot(), (Vector2{0, 1}));
    // 16 pixels make 0.5 units, so this sheet has 32 pixels to the unit.
    EXPECT_EQ(s->size(), (Vector2{0.5f, 0.5f}));
    Rect uv = s->uv();
    // The rectangle's corner divided by the picture's size: 32 / 64 and 16 / 32.
    EXPECT_FLOAT_EQ(uv.x, 0.5f);
    EXPECT_FLOAT_EQ(uv.y, 0.5f);
    // The same path gives the same sprite; another name of the sheet shares its texture.
    EXPECT_EQ(Resources::Load<Sprite>("sprites/engine/shapes#block/top:left ✓"), s);
    EXPECT_EQ(Resources::Load<Sprite>("sprites/engine/shapes#circle")->texture(), s->texture());
}

TEST_F(Assets, GridSheetNamesCellsInReadingOrder) {
    auto sheet = Resources::Load<SpriteSheet>("sprites/engine/tiles");
    ASSERT_EQ(sheet->sprites().size(), 8u);
    EXPECT_EQ(sheet->sprites()[0]->name(), "tile 0");
    EXPECT_EQ(sheet->sprites()[0]->rect(), (Rect{0, 8, 8, 8}));  // top-left cell
    // With four cells to a row, index 5 is row 1, column 1. Its x is 1 * 8 = 8, and the lower of
    // the two rows starts at y 0.
    EXPECT_EQ(sheet->sprites()[5]->rect(), (Rect{8, 0, 8, 8}));  // second row, second cell
    EXPECT_EQ(sheet->sprites()[0]->pixelsPerUnit(), 8);
    // The name leads to the very object the sheet holds, not to a copy.
    EXPECT_EQ(Resources::Load<Sprite>("sprites/engine/tiles#tile 7"), sheet->sprites()[7]);
}

TEST_F(Assets, PathWithoutNameIsTheWholePicture) {
    auto s = Resources::Load<Sprite>("sprites/engine/checker");
    EXPECT_EQ(s->rect(), (Rect{0, 0, 32, 32}));
    // 32 pixels make one unit, so the picture uses 32 pixels to the unit.
    EXPECT_EQ(s->size(), (Vector2{1, 1}));
    EXPECT_EQ(s->texture()->filterMode(), FilterMode::Point);
    // Bottom-left texel of the picture is the last row of the file: a 4-pixel checker cell.
    Color topLeft = s->texture()->GetPixel(0, 31);
    // Texture rows count from the bottom, so row 31 is the top row of the 32-pixel picture; its
    // corner cell is red.
    EXPECT_GT(topLeft.r, 0.8f);
    EXPECT_LT(topLeft.g, 0.3f);
}

TEST_F(Assets, PlaceholderColourComesFromTheName) {
    // The same name must give the same colour every time. The second check holds for these two
    // names and does not promise that any two names differ.
    EXPECT_EQ(PlaceholderColor("hero idle"), PlaceholderColor("hero idle"));
    EXPECT_NE(PlaceholderColor("hero idle"), PlaceholderColor("hero walk"));
    auto p = MakePlaceholderSprite("hero idle");
    EXPECT_TRUE(p->placeholder());
    EXPECT_EQ(p->size(), (Vector2{1, 1}));
    Color centre = p->texture()->GetPixel(8, 8);
    // The tolerance is wider than one step of an 8-bit channel, 1/255 or about 0.004.
    EXPECT_NEAR(centre.r, PlaceholderColor("hero idle").r, 0.01f);
}

TEST_F(Assets, ShaderDefaultsSeedNewMaterials) {
    // The defaults are read from the comments behind the uniforms in the fragment source, so the
    // wording "default" followed by numbers is part of the format. One number seeds a float and
    // four seed a vector.
    auto shader = std::make_shared<Shader>(
        "t", "",
        "uniform float _Alpha;  // default 1\nuniform vec4 _Tint; // default 0.5 0.25 1 1\n",
        "t.frag");
    Material m(shader);
    EXPECT_FLOAT_EQ(m.GetFloat("_Alpha"), 1);
    EXPECT_EQ(m.GetVector("_Tint"), (Vector4{0.5f, 0.25f, 1, 1}));
    EXPECT_FLOAT_EQ(Material(Shader::Find("transition")).GetFloat("_Fade"), 0);
    EXPECT_TRUE(Material(Shader::Find("transition")).HasProperty("_WhiteTransition"));
}

TEST_F(Assets, MaterialFileSetsEveryKindOfParameter) {
    std::string error;
    auto m = Material::Parse(R"({ "shader": "transition",
        "floats": { "_Fade": 0.5, "_xOffset": -2 },
        "vectors": { "texture_size": [341, 224] },
        "colors": { "_Tint": [1, 0, 0] },
        "textures": { "_Noise": { "path": "sprites/engine/checker.png", "wrap": "Repeat" } } })",
                             error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->shader()->name(), "transition");
    EXPECT_FLOAT_EQ(m->GetFloat("_Fade"), 0.5f);
    EXPECT_FLOAT_EQ(m->GetFloat("_xOffset"), -2);
    EXPECT_FLOAT_EQ(m->GetFloat("_WhiteTransition"), 0);  // the shader's default
    // Two numbers fill x and y, and the rest become 0.
    EXPECT_EQ(m->GetVector("texture_size"), (Vector4{341, 224, 0, 0}));
    // A colour given as three numbers gets alpha 1, where a short vector is filled up with 0.
    EXPECT_EQ(m->GetColor("_Tint"), (Color{1, 0, 0, 1}));
    ASSERT_TRUE(m->GetTexture("_Noise"));
    EXPECT_EQ(m->GetTexture("_Noise")->wrapMode(), WrapMode::Repeat);
    // The file wrote ".png" and this path does not, yet both reach one cached texture. The wrap
    // mode set by the material is therefore seen by everything else that uses this picture.
    EXPECT_EQ(m->GetTexture("_Noise"), Resources::Load<Texture>("sprites/engine/checker"));
}

// Broken files: one error line naming the file, and a stand-in instead of a crash.
class BadFiles : public RenderFixture {
  protected:
    void SetUp() override {
        // One folder per process: ctest runs the test cases side by side.
        root = std::filesystem::path(::testing::TempDir()) /
               ("fz_render_bad_assets_" + std::to_string(getpid()));
        // Process ids are reused, so a folder left by an earlier run may still be here.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "sprites");
        std::filesystem::copy(std::filesystem::path(FZ_ASSETS_DIR) / "shaders", root / "shaders");
        // Begins with the real PNG signature, so a check of the first bytes alone would let it
        // through.
        Write("sprites/garbage.png", "\x89PNG\r\n\x1a\n this is not a picture");
        Write("sprites/empty.png", "");
        Write("sprites/bad_json.json", "{ \"texture\": ");
        Write("sprites/no_texture.json", "{ \"sprites\": [] }");
        // The rectangle has three numbers, and the picture it names is not written here either.
        // The expected error is about the rectangle, so that check has to come before the picture
        // is loaded.
        Write("sprites/bad_rect.json",
              R"({"texture": "../x.png", "sprites": [{"name": "a", "rect": [0, 0, 8]}]})");
        std::filesystem::copy(std::filesystem::path(FZ_ASSETS_DIR) / "sprites/engine/checker.png",
                              root / "sprites/checker.png");
        // The picture is 32x32 and the rectangle reaches x = 16 + 32 = 48.
        Write("sprites/outside.json",
              R"({"texture": "checker.png", "sprites": [{"name": "a", "rect": [16, 16, 32, 8]}]})");
        // The sheet itself is well formed, so the error must name the picture and not the sheet.
        Write("sprites/broken_picture.json",
              R"({"texture": "garbage.png", "sprites": [{"name": "a", "rect": [0, 0, 8, 8]}]})");
        // The name "a" stands at index 0 and again at 2. The test asks for "b", which is unique,
        // to show that the repeat rejects the whole sheet.
        Write("sprites/twice.json",
              R"({"texture": "checker.png", "sprites": [{"name": "a", "rect": [0, 0, 8, 8]},
                  {"name": "b", "rect": [0, 0, 8, 8]}, {"name": "a", "rect": [8, 0, 8, 8]}]})");
        Write("materials/bad.json", "[1, 2");
        Write("materials/bad_value.json", R"({"floats": {"_Fade": "high"}})");
        Write("materials/no_shader.json", R"({"shader": "nope"})");
        Resources::SetRoot(root);
    }
    // The root is process-wide, so it goes back to the shipped assets for later tests before the
    // folder disappears. The error_code overload keeps a failed removal from throwing.
    void TearDown() override {
        Resources::SetRoot(FZ_ASSETS_DIR);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Creates the parent folder first, which is how "materials" comes to exist. Binary mode keeps
    // the bytes of the fake PNG as given.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }

    std::filesystem::path root;
};

TEST_F(BadFiles, EachGivesOneErrorNamingTheFileAndAPlaceholder) {
    struct Case {
        const char* sprite;
        const char* error;
    };
    const Case cases[] = {
        {"sprites/garbage", "Texture sprites/garbage.png: not a readable PNG"},
        {"sprites/empty", "Texture sprites/empty.png: empty file"},
        {"sprites/missing", "Texture sprites/missing.png: cannot open file"},
        {"sprites/bad_json#a", "Sprite sheet sprites/bad_json.json: not a valid JSON object"},
        {"sprites/no_texture#a",
         "Sprite sheet sprites/no_texture.json: \"texture\" must name the picture"},
        {"sprites/bad_rect#a",
         "Sprite sheet sprites/bad_rect.json: sprite 0 \"a\": \"rect\" must be"},
        {"sprites/outside#a",
         "Sprite sheet sprites/outside.json: sprite 0 \"a\": rect lies outside the 32x32 picture"},
        {"sprites/broken_picture#a", "Texture sprites/garbage.png: not a readable PNG"},
        {"sprites/twice#b",
         "Sprite sheet sprites/twice.json: sprite 2 \"a\": the name is used twice"},
        {"sprites/nowhere#a", "Sprite sheet sprites/nowhere.json: cannot open"},
    };
    for (const Case& c : cases) {
        // Without this, the broken_picture case would find garbage.png cached from the first case
        // and log no error of its own.
        Resources::ClearCache();
        LogCapture log;
        auto s = Resources::Load<Sprite>(c.sprite);
        // The second load must return the same placeholder without a second line, so a broken file
        // does not fill the log when it is asked for repeatedly.
        auto again = Resources::Load<Sprite>(c.sprite);
        ASSERT_TRUE(s) << c.sprite;
        EXPECT_TRUE(s->placeholder()) << c.sprite;
        EXPECT_EQ(again, s);
        ASSERT_EQ(log.lines().size(), 1u) << c.sprite;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        // Only the start is compared, since some expected texts, such as the one for bad_rect,
        // stop in the middle of the message.
        EXPECT_TRUE(log.lines()[0].text.starts_with(c.error)) << log.lines()[0].text;
    }
}

TEST_F(BadFiles, BrokenMaterialFallsBackToTheSpriteMaterial) {
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"materials/bad", "Material materials/bad.json: not a valid JSON object"},
        {"materials/bad_value",
         "Material materials/bad_value.json: \"floats\": bad value for \"_Fade\""},
        {"materials/missing", "Material materials/missing.json: cannot open"},
        {"materials/no_shader", "Shader shaders/nope: cannot open"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto m = Resources::Load<Material>(c.path);
        ASSERT_TRUE(m) << c.path;
        EXPECT_EQ(m->name, c.path);
        ASSERT_EQ(log.lines().size(), 1u) << c.path;
        EXPECT_TRUE(log.lines()[0].text.starts_with(c.error)) << log.lines()[0].text;
    }
    // A broken material still draws (with the sprite shader on the GL backend).
    SpriteRenderer* sr = MakeSprite("s", {}, "Default", 0, "sprites/checker");
    sr->SetSharedMaterial(Resources::Load<Material>("materials/bad"));
    rt.Step();
    // One sprite, one draw: the renderer did not skip it because of its material.
    EXPECT_EQ(null().draws().size(), 1u);
}

TEST_F(Assets, SceneFieldsUseResourcePathsAndNames) {
    std::vector<GameObject*> roots;
    std::string error;
    const char* scene = R"({ "objects": [
        { "id": 1, "name": "Hero", "position": [1, 2, 0], "components": [
            { "type": "SpriteRenderer", "fields": {
                "sprite": "sprites/engine/shapes#circle", "color": [1, 1, 1, 0.5], "flipX": true,
                "sortingLayerName": "Front", "sortingOrder": 3, "maskInteraction": "VisibleInsideMask",
                "material": "materials/none-here" } } ] },
        { "id": 2, "name": "Mask", "components": [
            { "type": "SpriteMask", "fields": { "sprite": "sprites/engine/shapes#square", "alphaCutoff": 0.5 } } ] } ] })";
    // Opened before loading, because the missing material is reported while the scene's fields are
    // read.
    LogCapture log;
    ASSERT_TRUE(rt.loader().LoadText(scene, "test.json", 0, roots, error)) << error;
    // The roots come in file order, so index 0 is the Hero and index 1 the Mask.
    rt.world().Wake(roots);
    auto* sr = roots[0]->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sr);
    EXPECT_EQ(sr->sprite->name(), "circle");
    EXPECT_TRUE(sr->flipX);
    EXPECT_EQ(sr->sortingLayerName, "Front");
    EXPECT_EQ(sr->sortingOrder, 3);
    EXPECT_EQ(sr->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_FLOAT_EQ(sr->color.a, 0.5f);
    ASSERT_TRUE(sr->sharedMaterial());  // the stand-in for the missing file
    EXPECT_TRUE(log.ContainsSubstring("Material materials/none-here.json"));
    EXPECT_FLOAT_EQ(roots[1]->GetComponent<SpriteMask>()->alphaCutoff, 0.5f);

    rt.Step();
    ASSERT_EQ(null().draws().size(), 1u);
    EXPECT_EQ(null().draws()[0].stencil, SpriteMaskInteraction::VisibleInsideMask);
    // The mask is counted here and not among the draws, which is why two objects gave one draw.
    EXPECT_EQ(null().passes()[0].masks, 1);

    // A bad enum name is a scene error naming the field.
    const char* bad = R"({ "objects": [ { "id": 1, "name": "X", "components": [
        { "type": "SpriteRenderer", "fields": { "maskInteraction": "Inside" } } ] } ] })";
    roots.clear();
    // One bad field makes the whole load return false instead of leaving the field at its default.
    EXPECT_FALSE(rt.loader().LoadText(bad, "bad.json", 0, roots, error));
    EXPECT_NE(error.find("maskInteraction"), std::string::npos) << error;
    // The scene wrote "Inside", so this name can only come from the message listing the accepted
    // values.
    EXPECT_NE(error.find("VisibleInsideMask"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::testing
