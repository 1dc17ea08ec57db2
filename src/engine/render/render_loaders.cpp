#include "engine/render/render_loaders.h"

#include "engine/platform/log.h"
#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/placeholder.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
// Gives "checker" for "sprites/engine/checker", and the whole string when there is no slash.
std::string LastPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Each loader caches under one spelling of the path, so "x" and "x.png" share one asset.
std::shared_ptr<Texture> LoadTexture(const std::string& path) {
    // The second call sees a path that ends in ".png" and goes on to read the file, so the detour
    // is one step deep.
    if (!path.ends_with(".png")) return Resources::Load<Texture>(path + ".png");
    const std::string& file = path;
    std::filesystem::path full;
    std::string error;
    Image image;
    // The picture is read only if the path resolved, so the error text belongs to the step that
    // failed.
    if (!Resources::Resolve(file, full, error) || !Image::ReadPng(full, image, error)) {
        Log::Error("Texture " + file + ": " + error);
        return MakePlaceholderTexture(path);
    }
    // Drops the four characters of ".png", so "a/b.png" is named "a/b".
    return Texture::FromImage(image, path.substr(0, path.size() - 4));
}

std::shared_ptr<SpriteSheet> LoadSpriteSheet(const std::string& path) {
    if (path.ends_with(".json"))
        return Resources::Load<SpriteSheet>(path.substr(0, path.size() - 5));
    const std::string& base = path;
    const std::string file = base + ".json";
    auto sheet = std::make_shared<SpriteSheet>();
    std::string text, error;
    if (!Resources::ReadText(file, text, error) || !SpriteSheet::Parse(text, base, *sheet, error)) {
        Log::Error("Sprite sheet " + file + ": " + error);
        *sheet = SpriteSheet{};
        sheet->MarkBroken();
    }
    return sheet;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
    // "sprites/hero#idle 0" splits into the sheet "sprites/hero" and the sprite "idle 0"; a later
    // '#' stays in the name.
    size_t hash = path.find('#');
    if (hash == std::string::npos) {
        auto texture = Resources::Load<Texture>(path);
        // The texture loader has already logged the fault, so nothing is logged again here.
        if (!texture || texture->placeholder()) return MakePlaceholderSprite(path);
        return Sprite::Create(
            texture,
            Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
            {0.5f, 0.5f}, Sprite::kDefaultPixelsPerUnit, LastPart(path));
    }
    const std::string sheetPath = path.substr(0, hash);
    const std::string name = path.substr(hash + 1);
    auto sheet = Resources::Load<SpriteSheet>(sheetPath);
    if (sheet)
        if (auto sprite = sheet->Find(name)) return sprite;
    if (sheet && !sheet->broken())
        Log::Warning("Missing sprite \"" + name + "\" in " + sheetPath +
                     ".json; drawing a placeholder");
    return MakePlaceholderSprite(name);
}

std::shared_ptr<Shader> LoadShader(const std::string& path) {
    const std::string base = Shader::ResourcePath(path);
    // ResourcePath guarantees the eight-character prefix, which keeps this substr in range even
    // for a path given without it.
    const std::string name = base.substr(8);  // after "shaders/"
    std::string fragment, vertex, error;
    std::string vertexFile = base + ".vert";
    if (!Resources::FileExists(vertexFile))
        vertexFile = Shader::ResourcePath(Shader::kSprite) + ".vert";
    const std::string fragmentFile = base + ".frag";
    if (!Resources::ReadText(fragmentFile, fragment, error) ||
        !Resources::ReadText(vertexFile, vertex, error)) {
        Log::Error("Shader " + base + ": " + error);
        // Empty sources mark the failure while the name and label still tell which shader it was.
        return std::make_shared<Shader>(name, "", "", fragmentFile);
    }
    return std::make_shared<Shader>(name, std::move(vertex), std::move(fragment),
                                    vertexFile + " + " + fragmentFile);
}

std::shared_ptr<Material> LoadMaterial(const std::string& path) {
    if (path.ends_with(".json")) return Resources::Load<Material>(path.substr(0, path.size() - 5));
    const std::string file = path + ".json";
    std::string text, error;
    std::shared_ptr<Material> m;
    if (Resources::ReadText(file, text, error)) m = Material::Parse(text, error);
    if (!m) {
        Log::Error("Material " + file + ": " + error + "; using the default sprite material");
        // A copy, because the name is overwritten below and the shared default material must keep
        // its own.
        m = std::make_shared<Material>(*Material::Default());
    }
    m->name = path;
    return m;
}

std::shared_ptr<Font> LoadFont(const std::string& path) {
    if (path.ends_with(".json")) return Resources::Load<Font>(path.substr(0, path.size() - 5));
    const std::string file = path + ".json";
    std::string text, error;
    std::shared_ptr<Font> font;
    if (Resources::ReadText(file, text, error)) font = Font::Parse(text, error);
    if (!font) Log::Error("Font " + file + ": " + error);
    return font;
}

}  // namespace engine
