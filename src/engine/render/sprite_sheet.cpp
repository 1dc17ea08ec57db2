/*
 * Parses a JSON sheet index into named sprites that share one texture. Parse() first validates the
 * settings, the listed sprites and the grid without touching the picture, then loads it, checks
 * the rects against its size and cuts the sprites. Listed sprites come before grid cells, and a
 * listed name wins over a cell of the same name. If the picture is missing, parsing still
 * succeeds: the sheet is marked broken and its listed names lead to placeholders.
 */
#include "engine/render/sprite_sheet.h"

#include <cmath>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/object/field_traits.h"
#include "engine/platform/log_value.h"
#include "engine/render/placeholder.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr double kMinPixelsPerUnit = 0.01;
constexpr double kMaxPixelsPerUnit = 10000;

// `out` may already be overwritten when this returns false, so callers must give up on the value.
bool ReadVec2(const json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

bool ReadRect(const json& j, Rect& out) {
    if (!j.is_array() || j.size() != 4) return false;
    float v[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!j[i].is_number()) return false;
        v[i] = j[i].get<float>();
        if (!std::isfinite(v[i])) return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    // A zero or negative size is refused here; the position is checked once the picture's size is
    // known.
    return out.width > 0 && out.height > 0;
}

// Keeps the trailing slash, so "ui/icons" gives "ui/" and a file name can be appended directly. A
// path without a slash gives an empty string.
std::string Folder(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

void SpriteSheet::Add(std::shared_ptr<Sprite> sprite) {
    // The index is the position the sprite is about to take, so this must come before the
    // push_back, which also moves the pointer away. emplace keeps the first entry if a name comes
    // twice.
    byName_.emplace(sprite->name(), static_cast<int>(sprites_.size()));
    sprites_.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
    int i = IndexOf(name);
    return i < 0 ? nullptr : sprites_[static_cast<size_t>(i)];
}

int SpriteSheet::IndexOf(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

bool SpriteSheet::Parse(std::string_view text, const std::string& path, SpriteSheet& out,
                        std::string& error) {
    // Start from an empty sheet, so nothing from an earlier parse survives.
    out = SpriteSheet{};
    out.path_ = path;
    // With exceptions turned off, a syntax error comes back as a discarded value.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a valid JSON object";
        return false;
    }
    if (!doc.contains("texture") || !doc["texture"].is_string()) {
        error = "\"texture\" must name the picture beside the sheet";
        return false;
    }
    float ppu = Sprite::kDefaultPixelsPerUnit;
    if (doc.contains("pixelsPerUnit")) {
        // Far outside this a sprite is a speck or fills the world; inf and NaN are refused too.
        const json& v = doc["pixelsPerUnit"];
        // The comparisons are negated because NaN fails every comparison: it would slip through a
        // plain "< min or > max" test.
        if (!v.is_number() || !(v.get<double>() >= kMinPixelsPerUnit) ||
            !(v.get<double>() <= kMaxPixelsPerUnit)) {
            error = "\"pixelsPerUnit\" must be a number from 0.01 to 10000";
            return false;
        }
        ppu = doc["pixelsPerUnit"].get<float>();
    }
    FilterMode filter = FilterMode::Point;
    WrapMode wrap = WrapMode::Clamp;
    if (doc.contains("filter") &&
        !FieldTraits<FilterMode>::ReadValue(filter, doc["filter"], error)) {
        // ReadValue has put its own message in `error`; the key is added in front.
        error = "\"filter\": " + error;
        return false;
    }
    if (doc.contains("wrap") && !FieldTraits<WrapMode>::ReadValue(wrap, doc["wrap"], error)) {
        error = "\"wrap\": " + error;
        return false;
    }

    // Check the whole index first, so a damaged file gives one line, then fetch the picture.
    struct Spec {
        std::string name;
        Rect rect;  // from the top-left corner
        Vector2 pivot{0.5f, 0.5f};
    };
    std::vector<Spec> specs;
    std::unordered_set<std::string> names;
    if (doc.contains("sprites")) {
        const json& list = doc["sprites"];
        if (!list.is_array()) {
            error = "\"sprites\" must be a list";
            return false;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            // Indexing a const json object with an absent key is undefined, so each lookup below
            // is guarded by contains().
            const json& s = list[i];
            std::string where = "sprite " + std::to_string(i);
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                error = where + ": needs a \"name\"";
                return false;
            }
            Spec spec;
            spec.name = s["name"].get<std::string>();
            where += " \"" + LogValue(spec.name) + "\"";
            if (!s.contains("rect") || !ReadRect(s["rect"], spec.rect)) {
                error = where + ": \"rect\" must be [x, y, width, height] with a positive size";
                return false;
            }
            if (s.contains("pivot") && !ReadVec2(s["pivot"], spec.pivot)) {
                error = where + ": \"pivot\" must be [x, y]";
                return false;
            }
            // A second sprite with the same name could not be reached through Find().
            if (!names.insert(spec.name).second) {
                error = where + ": the name is used twice";
                return false;
            }
            specs.push_back(std::move(spec));
        }
    }
    Vector2 cell;
    std::string prefix;
    Vector2 gridPivot{0.5f, 0.5f};
    const bool grid = doc.contains("grid");
    if (grid) {
        const json& g = doc["grid"];
        // A cell of at least one pixel each way keeps the divisions below away from zero and the
        // cell count within the picture's pixel count.
        if (!g.is_object() || !g.contains("cell") || !ReadVec2(g["cell"], cell) || cell.x < 1 ||
            cell.y < 1) {
            error = "\"grid\": \"cell\" must be [width, height] in pixels";
            return false;
        }
        if (g.contains("prefix")) {
            if (!g["prefix"].is_string()) {
                error = "\"grid\": \"prefix\" must be text";
                return false;
            }
            prefix = g["prefix"].get<std::string>();
        }
        if (g.contains("pivot") && !ReadVec2(g["pivot"], gridPivot)) {
            error = "\"grid\": \"pivot\" must be [x, y]";
            return false;
        }
    }

    // The picture's own fault is reported by the texture loader, once.
    out.texture_ = Resources::Load<Texture>(Folder(path) + doc["texture"].get<std::string>());
    // Whether the load gave null or a placeholder, the single placeholder() test below covers
    // both.
    if (!out.texture_) out.texture_ = MakePlaceholderTexture(path);
    const bool missingPicture = out.texture_->placeholder();
    out.broken_ = missingPicture;
    if (!missingPicture) {
        out.texture_->SetFilterMode(filter);
        out.texture_->SetWrapMode(wrap);
    }
    const float texW = static_cast<float>(out.texture_->width());
    const float texH = static_cast<float>(out.texture_->height());
    auto make = [&](const std::string& name, Rect topLeft, Vector2 pivot) {
        if (missingPicture) return MakePlaceholderSprite(name);
        // Sheet rects count y from the top, sprites from the bottom. In a picture 64 high, a rect
        // at y 0 with height 16 starts at 64 - 0 - 16 = 48.
        Rect r{topLeft.x, texH - topLeft.y - topLeft.height, topLeft.width, topLeft.height};
        return Sprite::Create(out.texture_, r, pivot, ppu, name);
    };

    for (size_t i = 0; i < specs.size(); ++i) {
        const Spec& spec = specs[i];
        const Rect& r = spec.rect;
        // A placeholder's size says nothing about the real picture, so the rects are not tested
        // against it.
        if (!missingPicture && (r.x < 0 || r.y < 0 || r.xMax() > texW || r.yMax() > texH)) {
            error = "sprite " + std::to_string(i) + " \"" + LogValue(spec.name) +
                    "\": rect lies outside the " + std::to_string(static_cast<int>(texW)) + "x" +
                    std::to_string(static_cast<int>(texH)) + " picture";
            // Sprites before this one may already be added, and a failed parse must not leave half
            // a sheet.
            out = SpriteSheet{};
            return false;
        }
        out.Add(make(spec.name, r, spec.pivot));
    }
    if (grid && !missingPicture) {
        // Rounded down, so only whole cells are cut: a picture 100 wide with cells of 16 gives 6
        // columns and leaves 4 pixels unused on the right.
        const int cols = static_cast<int>(texW / cell.x);
        const int rows = static_cast<int>(texH / cell.y);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                std::string name = prefix + std::to_string(r * cols + c);
                // A listed sprite already has this name. The cell is skipped but its number stays
                // taken, so later cells keep theirs: with 4 columns, row 1 column 2 is number 6
                // either way.
                if (out.IndexOf(name) >= 0) continue;
                out.Add(make(name, Rect{c * cell.x, r * cell.y, cell.x, cell.y}, gridPivot));
            }
    }
    // A sheet that cuts nothing is a fault of its own: a font drawn from it would only show
    // its letters missing, one by one.
    if (out.sprites_.empty() && !missingPicture) {
        // With a grid, an empty result means that not even one whole cell fitted.
        error = grid ? "the \"grid\" cells are larger than the picture"
                     : "lists no sprites (it needs \"sprites\" or \"grid\")";
        out = SpriteSheet{};
        return false;
    }
    return true;
}

}  // namespace engine
