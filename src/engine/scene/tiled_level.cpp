/*
 * Turns a map drawn in the Tiled editor into the same scene JSON that SceneLoader reads, so a
 * level is built by the path an ordinary scene takes. Reading comes first: the map text is parsed,
 * external tilesets are merged in, and the map's folder under assets is worked out for finding
 * sprite sheets. Converter then makes a flat list of entries placed in world space, and as a last
 * step nests them and rewrites each child's position relative to its parent. An optional
 * process-wide hook may alter the finished document. Failures travel as a false return with one
 * line in `error`, and the first one stops the work.
 */
#include "engine/scene/tiled_level.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/object/field_traits.h"
#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/object/type_registry.h"
#include "engine/platform/files.h"
#include "engine/platform/untrusted_text.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_loader.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Properties that shape the built object itself rather than a component field.
bool IsPlacementProperty(const std::string& name) {
    // Consulted for shapes without a class, where a property outside this list is refused.
    // Templated objects don't use it: there a name such as "trigger" is looked up as a component
    // field.
    return name == "tag" || name == "layer" || name == "trigger" || name == "sortingLayer" ||
           name == "order" || name == "collider" || name == "sheet" || name == "parent";
}

// At 0.01 a 32-pixel tile is 3200 units wide; at 4096 it is 1/128 of a unit.
constexpr double kMinPixelsPerUnit = 0.01;
constexpr double kMaxPixelsPerUnit = 4096;

// Good for one conversion: Run appends to entries_ and never clears it. The map, loader and error
// string are held by reference and must outlive the object.
class Converter {
  public:
    Converter(const TiledMap& map, std::string mapDir, SceneLoader& loader, std::string& error)
        : map_(map), mapDir_(std::move(mapDir)), loader_(loader), error_(error) {
        // Read without a check because a constructor can't report failure; Run tests the range
        // before anything is divided by it.
        ppu_ = map.properties.Float(kPixelsPerUnitProperty, 32);
        // Tiled's y grows downwards and the world's upwards, so World() measures heights back from
        // this bottom edge.
        heightPx_ = static_cast<float>(map.height * map.tileHeight);
    }

    // Groups go first because layers look up their entry, and nesting goes last because a `parent`
    // may name an object from a later layer. `scene` is assigned only once all of it has worked.
    bool Run(json& scene) {
        // Beyond these the world's numbers leave what a float and a tile cell index can hold.
        if (const TiledProperty* p = map_.properties.Find("pixelsPerUnit");
            p && !(p->value.is_number() && p->value.get<double>() >= kMinPixelsPerUnit &&
                   p->value.get<double>() <= kMaxPixelsPerUnit))
            return Fail("map", "\"pixelsPerUnit\" must be a number from 0.01 to 4096");
        // Each group layer is an object of its own; the layers inside become its children.
        groupEntry_.assign(map_.groups.size(), -1);
        // Group() finds its own parent through groupEntry_, so an outer group has to come before
        // its inner ones in the list; otherwise the inner one would read -1 and become a root.
        for (size_t g = 0; g < map_.groups.size(); ++g)
            if (map_.groups[g].visible && !Group(static_cast<int>(g))) return false;
        for (size_t i = 0; i < map_.layers.size(); ++i) {
            const TiledLayer& l = map_.layers[i];
            if (!l.visible) continue;
            std::string at = "layer \"" + l.name + "\"";
            if (l.kind == TiledLayer::Kind::Tiles) {
                json objects = json::array();
                if (!TileLayer(l, static_cast<int>(i), objects, at)) return false;
                for (json& o : objects) Add(std::move(o), GroupParent(l.group), at);
            } else if (l.kind == TiledLayer::Kind::Objects) {
                for (const TiledObject& o : l.objects) {
                    if (!o.visible) continue;
                    std::string oat = at + " object " + std::to_string(o.id) +
                                      (o.name.empty() ? "" : " \"" + o.name + "\"");
                    json objects = json::array();
                    if (!Object(l, o, objects, oat)) return false;
                    int parentId = 0;
                    if (!ParentProperty(o, parentId, oat)) return false;
                    for (json& obj : objects) {
                        Add(std::move(obj), GroupParent(l.group), oat);
                        // Add has just pushed this object, so back() is its entry. The id stays
                        // unresolved until Nest, when every entry exists.
                        entries_.back().parentId = parentId;
                    }
                }
            }
        }
        json objects = json::array();
        if (!Nest(objects)) return false;
        scene = json{{"objects", std::move(objects)}};
        return true;
    }

  private:
    // One object of the map before it is nested: its document entry with the world position
    // in it, and what it is to sit under.
    struct Entry {
        json obj;
        // Where the entry came from in the map, kept because Nest finds its faults long after the
        // layer loop has moved on.
        std::string at;
        int parent = -1;    // entry index (a group object); -1: a root
        int parentId = 0;   // the Tiled id named by a `parent` property; wins over `parent`
        // Kept apart from the JSON because Nest overwrites "position" with the local one while
        // children still need the world one.
        Vector2 worldPos;   // where it stands
        // Example: turned by 90 degrees and scaled by 2, axisX is (0, 2) and axisY is (-2, 0).
        Vector2 axisX{1, 0}, axisY{0, 1};  // its world rotation and scale, as the images of x and y
        // Entry indices, filled by Nest in map order.
        std::vector<int> children;
    };

    void Add(json obj, int parent, const std::string& at) {
        Entry e;
        e.obj = std::move(obj);
        e.at = at;
        e.parent = parent;
        if (e.obj.contains("position"))
            e.worldPos = {e.obj["position"][0].get<float>(), e.obj["position"][1].get<float>()};
        // The vector may move its elements as it grows, which is why entries refer to each other
        // by index and not by pointer.
        entries_.push_back(std::move(e));
    }

    int GroupParent(int group) const {
        // A layer outside any group and one whose group is hidden both get -1 and so become roots.
        return group < 0 ? -1 : groupEntry_[static_cast<size_t>(group)];
    }

    bool Group(int index) {
        const TiledGroup& g = map_.groups[static_cast<size_t>(index)];
        std::string at = "group layer \"" + g.name + "\"";
        // Offsets are distances, not map points, so y is only negated and not measured from the
        // map's bottom: (64, 32) at 32 pixels per unit gives (2, -1). Add takes the result as a
        // world position, so an inner group's offset must already include its outer groups'.
        json obj = {{"name", g.name}, {"position", {g.offsetX / ppu_, -g.offsetY / ppu_, 0}}};
        for (const TiledProperty& p : g.properties.list) {
            // Refusing other names makes a misspelt property an error instead of a setting that
            // silently does nothing.
            if (p.name != "tag") return Fail(at, "property \"" + p.name + "\": a group has no such setting");
            if (!p.value.is_string()) return Fail(at, "property \"tag\" must be a string");
            obj["tag"] = p.value;
        }
        Add(std::move(obj), GroupParent(g.parent), at);
        // The index of the entry Add has just pushed.
        groupEntry_[static_cast<size_t>(index)] = static_cast<int>(entries_.size()) - 1;
        return true;
    }

    // The object a `parent` property names (0: none).
    bool ParentProperty(const TiledObject& o, int& id, const std::string& at) {
        id = 0;
        const TiledProperty* p = o.properties.Find("parent");
        if (!p) return true;
        if (p->type != "object" || !p->value.is_number_integer())
            return Fail(at, "property \"parent\" must be an object property");
        // An object property left unset holds 0, which Nest takes as no parent.
        id = p->value.get<int>();
        // Only the one-step loop is caught here; longer ones need the whole list and are found in
        // Nest.
        if (id == o.id) return Fail(at, "property \"parent\": an object can't be its own parent");
        return true;
    }

    // Builds the tree: `parent` properties resolved, loops refused, each child's position made
    // relative to its parent so that it stays where the map put it.
    bool Nest(json& roots) {
        // Only map objects carry an "id", so group and tile layers can't be named by a `parent`
        // property.
        std::unordered_map<int, int> byId;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].obj.contains("id")) byId[entries_[i].obj["id"].get<int>()] = static_cast<int>(i);
        for (Entry& e : entries_) {
            if (e.parentId == 0) continue;
            auto it = byId.find(e.parentId);
            if (it == byId.end())
                return Fail(e.at, "property \"parent\": object " + std::to_string(e.parentId) +
                                      " is not in this map (or is hidden)");
            // Replaces the group's entry set by Add, which is how the property wins over the
            // group.
            e.parent = it->second;
        }
        // Depth of each entry below the roots; a walk that meets itself is a loop.
        std::vector<int> depth(entries_.size(), -1);  // -1 unknown, -2 on the current walk
        // Climbs from each entry to a root or to an ancestor of known depth, then numbers the walk
        // from the top down. With A under B under C, starting at A walks A, B, C and gives C 0, B
        // 1, A 2. Each entry is walked only once, since later climbs stop at its known depth.
        for (size_t start = 0; start < entries_.size(); ++start) {
            std::vector<int> walk;
            int at = static_cast<int>(start);
            while (at >= 0 && depth[static_cast<size_t>(at)] == -1) {
                depth[static_cast<size_t>(at)] = -2;
                walk.push_back(at);
                at = entries_[static_cast<size_t>(at)].parent;
            }
            // Earlier walks have replaced their -2 marks with depths, so a -2 met here belongs to
            // this walk and closes a loop.
            if (at >= 0 && depth[static_cast<size_t>(at)] == -2)
                return Fail(entries_[static_cast<size_t>(at)].at,
                            "property \"parent\": the parents go round in a loop");
            int d = at < 0 ? 0 : depth[static_cast<size_t>(at)] + 1;
            for (auto w = walk.rbegin(); w != walk.rend(); ++w) depth[static_cast<size_t>(*w)] = d++;
            // d was raised once past the last entry numbered, so d - 1 is the depth of `start`.
            // Roots count as 0: a chain of 256 objects passes and the 257th is refused. This also
            // bounds the recursion in Tree.
            if (d - 1 >= SceneLoader::kMaxDepth)
                return Fail(entries_[start].at, "parents nested deeper than " +
                                                    std::to_string(SceneLoader::kMaxDepth));
        }
        // Parents before children, so each knows its parent's world rotation and scale.
        std::vector<int> order(entries_.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        // Siblings share a depth, so a stable sort leaves them in map order, and their parent
        // lists them that way.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return depth[static_cast<size_t>(a)] < depth[static_cast<size_t>(b)];
        });
        for (int i : order) {
            Entry& e = entries_[static_cast<size_t>(i)];
            Vector2 ownX{1, 0}, ownY{0, 1};
            OwnAxes(e.obj, ownX, ownY);
            // A root's world position is already its local one, so its JSON stays as it is.
            if (e.parent < 0) {
                e.axisX = ownX;
                e.axisY = ownY;
                continue;
            }
            Entry& p = entries_[static_cast<size_t>(e.parent)];
            p.children.push_back(i);
            // The child's own axes carried through the parent's, so turns and scales build up down
            // the tree: a scale of 3 under a scale of 2 has axes of length 6.
            e.axisX = p.axisX * ownX.x + p.axisY * ownX.y;
            e.axisY = p.axisX * ownY.x + p.axisY * ownY.y;
            // Local position: the offset from the parent in the parent's own axes.
            Vector2 d = e.worldPos - p.worldPos;
            // The area spanned by the parent's axes. At zero they no longer cover the plane, and
            // no local position could lead back to the child's place.
            float det = p.axisX.x * p.axisY.y - p.axisY.x * p.axisX.y;
            if (std::abs(det) < 1e-12f) return Fail(e.at, "its parent has no size (scale 0)");
            // Solves d = axisX * local.x + axisY * local.y by Cramer's rule. For a parent at (10,
            // 5) turned by 90 degrees and scaled by 2, a child at (10, 7) has d = (0, 2) and det =
            // 4, which gives (1, 0).
            Vector2 local{(d.x * p.axisY.y - p.axisY.x * d.y) / det,
                          (p.axisX.x * d.y - d.x * p.axisX.y) / det};
            // Nesting is worked out in the plane; z is carried over unchanged.
            float z = e.obj.contains("position") ? e.obj["position"][2].get<float>() : 0.0f;
            e.obj["position"] = {local.x, local.y, z};
        }
        // Waits until every child list is complete, because Tree moves the JSON out of the entries
        // it visits.
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].parent < 0) roots.push_back(Tree(static_cast<int>(i)));
        return true;
    }

    // The template's rotation and scale (a plain object has none).
    void OwnAxes(const json& obj, Vector2& x, Vector2& y) {
        // On either early return x and y keep the unit axes that Nest passed in.
        if (!obj.contains("template")) return;
        std::string err;
        GameObject* tmpl = loader_.Template(obj["template"].get<std::string>(), err);
        if (!tmpl) return;
        // The template's angle is in degrees, the functions below take radians. A turn of 90 with
        // scale (2, 3) gives x = (0, 2) and y = (-3, 0).
        float a = tmpl->transform().localEulerAngles().z * 3.14159265358979f / 180.0f;
        Vector3 s = tmpl->transform().localScale();
        x = Vector2{std::cos(a), std::sin(a)} * s.x;
        y = Vector2{-std::sin(a), std::cos(a)} * s.y;
    }

    json Tree(int index) {
        Entry& e = entries_[static_cast<size_t>(index)];
        // Leaves the entry empty. That is fine only because each entry has one parent at most and
        // loops were refused, so none is visited twice.
        json obj = std::move(e.obj);
        if (!e.children.empty()) {
            json children = json::array();
            for (int c : e.children) children.push_back(Tree(c));
            obj["children"] = std::move(children);
        }
        return obj;
    }

    // Returns false in every case, so a caller can report and leave with one `return Fail(...)`.
    bool Fail(const std::string& where, const std::string& what) {
        // Both may quote the file; each is kept short so the fault itself stays in view.
        error_ = map_.label + ": " + MessageText(where, 160) + ": " + MessageText(what, 240);
        return false;
    }

    // Map pixels to world units, with the map's bottom left corner at the origin. In a map 640
    // pixels high at 32 per unit, pixel (64, 608) becomes (2, 1).
    json World(float px, float py) const {
        return json::array({px / ppu_, (heightPx_ - py) / ppu_, 0});
    }

    // The object layer (by name) a layer or object puts its colliders on.
    bool ObjectLayer(const TiledProperties& own, const TiledProperties* group,
                     const std::string& fallback, std::string& out, const std::string& at) {
        // The nearest setting wins: the item's own property, then its object layer's, then the
        // fallback.
        out = own.String("layer", group ? group->String("layer", fallback) : fallback);
        if (Layers::NameToLayer(out) < 0) return Fail(at, "unknown object layer \"" + out + "\"");
        return true;
    }

    // An explicit "sheet" property wins over the picture's path. An empty result means no sheet
    // could be worked out, which TileLayer reports as an error.
    std::string SheetOf(const TiledTileset& t) const {
        std::string sheet = t.properties.String("sheet");
        if (!sheet.empty()) return sheet;
        // Without a folder under assets the picture's path can't be turned into an asset path, so
        // such a map needs the property.
        if (t.image.empty() || mapDir_.empty()) return {};
        // The sprite sheet index sits beside the tileset's picture under the same name.
        fs::path p = fs::path(mapDir_) / t.image;
        // With the map in "levels", the picture "../tiles/Ground.png" becomes "tiles/Ground".
        return p.lexically_normal().replace_extension().generic_string();
    }

    bool TileLayer(const TiledLayer& l, int index, json& objects, const std::string& at) {
        const TiledTileset* tileset = nullptr;
        // Both grids start as empty cells, -1 for no tile and 0 for not solid, and only cells that
        // hold a tile are written.
        std::vector<int> tiles(l.gids.size(), -1);
        std::vector<int> solid(l.gids.size(), 0);
        for (int row = 0; row < l.height; ++row)
            for (int col = 0; col < l.width; ++col) {
                // Tiled lists rows from the top; tilemaps and tile colliders from the bottom.
                uint32_t gid =
                    l.gids[static_cast<size_t>(row * l.width + col)] & ~TiledMap::kFlipMask;
                // Turns the rows upside down: in a layer 4 wide and 3 high, row 0 column 1 goes to
                // cell (3 - 1 - 0) * 4 + 1 = 9.
                size_t cell = static_cast<size_t>((l.height - 1 - row) * l.width + col);
                // In Tiled an id of 0 is a cell without a tile.
                if (gid == 0) continue;
                const TiledTileset* t = map_.TilesetOf(gid);
                if (!t)
                    return Fail(at, "tile id " + std::to_string(gid) + " belongs to no tileset");
                // The Tilemap built below has a single "sheet" field, so tiles from a second
                // tileset would have nowhere to point.
                if (tileset && t != tileset) return Fail(at, "a tile layer draws from one tileset");
                tileset = t;
                // Map-wide ids become indices within the tileset: id 20 with firstGid 17 is tile
                // 3.
                tiles[cell] = static_cast<int>(gid) - t->firstGid;
                solid[cell] = 1;
            }
        std::string layerName;
        // A tile layer named after an object layer lands on it without needing a property.
        std::string fallback = Layers::NameToLayer(l.name) >= 0 ? l.name : "Default";
        if (!ObjectLayer(l.properties, nullptr, fallback, layerName, at)) return false;
        // Unless the property says otherwise, layers on "Default" are taken as scenery and get no
        // collider, and the others do.
        bool collider = l.properties.Bool("collider", layerName != "Default");
        float cw = static_cast<float>(map_.tileWidth) / ppu_;
        float ch = static_cast<float>(map_.tileHeight) / ppu_;
        float leftPx = static_cast<float>(l.x * map_.tileWidth) + l.offsetX;
        // l.y counts rows downwards, so the bottom edge lies at l.y + l.height. The object stands
        // on that corner, which matches cell 0 being the bottom left one.
        float bottomPx = static_cast<float>((l.y + l.height) * map_.tileHeight) + l.offsetY;

        json components = json::array();
        // A layer without a single tile has no tileset to draw from, so it gets no Tilemap or
        // renderer, but the object is still made.
        if (tileset) {
            std::string sheet = SheetOf(*tileset);
            if (sheet.empty())
                return Fail(at, "tileset \"" + tileset->name +
                                    "\" needs a \"sheet\" property or a picture");
            // The layer's opacity becomes the alpha of a white tint.
            components.push_back({{"type", "Tilemap"},
                                  {"fields",
                                   {{"sheet", sheet},
                                    {"origin", {0, 0}},
                                    {"size", {l.width, l.height}},
                                    {"tiles", PackedInts(tiles)},
                                    {"cellSize", {cw, ch}},
                                    {"color", {1, 1, 1, l.opacity}}}}});
            // The default order is the layer's place in the whole map, counting object and hidden
            // layers too, so later layers get higher orders. The clamp keeps it within a signed
            // 16-bit range.
            components.push_back(
                {{"type", "TilemapRenderer"},
                 {"fields",
                  {{"sortingLayerName", l.properties.String("sortingLayer", "Tiles")},
                   {"sortingOrder",
                    static_cast<int>(std::clamp(
                        l.properties.Float("order", static_cast<float>(index)), -32768.0f,
                        32767.0f))}}}});
        }
        if (collider)
            components.push_back({{"type", "TilemapCollider2D"},
                                  {"fields",
                                   {{"width", l.width},
                                    {"height", l.height},
                                    {"cells", PackedInts(solid)},
                                    {"cellSize", {cw, ch}},
                                    {"origin", {0, 0}}}}});
        // back() is the collider only when one was just added; without the first test the renderer
        // would receive the field.
        if (collider && l.properties.Bool("trigger", false))
            components.back()["fields"]["isTrigger"] = true;
        json obj = {{"name", l.name},
                    {"layer", layerName},
                    {"position", World(leftPx, bottomPx)},
                    {"components", std::move(components)}};
        std::string tag = l.properties.String("tag");
        if (!tag.empty()) obj["tag"] = tag;
        objects.push_back(std::move(obj));
        return true;
    }

    bool Object(const TiledLayer& group, const TiledObject& o, json& objects,
                const std::string& at) {
        if (o.rotation != 0) return Fail(at, "rotated objects are not supported");
        // A class names a template; what follows handles bare shapes, which become colliders.
        if (!o.className.empty()) return Templated(group, o, objects, at);
        json components = json::array();
        json position;
        bool trigger = o.properties.Bool("trigger", false);
        if (o.shape == TiledShape::Polygon) {
            json points = json::array();
            // Points are relative to the object's own position, so y is only negated; World() has
            // dealt with the map's height.
            for (const TiledPoint& p : o.points) points.push_back({p.x / ppu_, -p.y / ppu_});
            position = World(o.x, o.y);
            components.push_back({{"type", "PolygonCollider2D"},
                                  {"fields", {{"points", points}, {"isTrigger", trigger}}}});
        } else if (o.shape == TiledShape::Rectangle) {
            if (o.width <= 0 || o.height <= 0) return Fail(at, "a collider rectangle needs a size");
            // Tiled gives a rectangle's top left corner, while the box is placed by its centre. At
            // (32, 64) with size 64 by 32 the centre is pixel (64, 80), which is (2, 17.5) in a
            // map 640 pixels high at 32 per unit.
            position = World(o.x + o.width / 2, o.y + o.height / 2);
            components.push_back(
                {{"type", "BoxCollider2D"},
                 {"fields",
                  {{"size", {o.width / ppu_, o.height / ppu_}}, {"isTrigger", trigger}}}});
        } else {
            return Fail(at, "only polygons and rectangles may go without a class");
        }
        std::string layerName;
        // Triggers stay off the solid layers: rays see triggers too.
        const char* fallback = trigger ? "Default" : "Collide";
        if (!ObjectLayer(o.properties, &group.properties, fallback, layerName, at)) return false;
        // The Tiled id goes along so that Nest can find the object when a `parent` names it.
        json obj = {{"id", o.id},
                    {"name", o.name.empty() ? "Collider " + std::to_string(o.id) : o.name},
                    {"layer", layerName},
                    {"position", position},
                    {"components", std::move(components)}};
        std::string tag = o.properties.String("tag", group.properties.String("tag"));
        if (!tag.empty()) obj["tag"] = tag;
        // Reads nothing, only rejects: a bare collider has no template whose fields another name
        // could set.
        for (const TiledProperty& p : o.properties.list)
            if (!IsPlacementProperty(p.name))
                return Fail(at, "property \"" + p.name + "\": a collider has no such setting");
        objects.push_back(std::move(obj));
        return true;
    }

    bool Value(const TiledProperty& p, json& out, const std::string& at) {
        std::string what;
        if (!TiledPropertyValue(p, out, what)) return Fail(at, what);
        return true;
    }

    // The template is only inspected here, for its components and fields. The object itself is
    // written as a reference to it plus overrides, which the loader applies when it builds the
    // scene.
    bool Templated(const TiledLayer& group, const TiledObject& o, json& objects,
                   const std::string& at) {
        // "Cursor" means "Prefabs/Cursor"; a name with a slash is taken as the whole path.
        std::string path =
            o.className.find('/') == std::string::npos ? "Prefabs/" + o.className : o.className;
        std::string err;
        GameObject* tmpl = loader_.Template(path, err);
        if (!tmpl) return Fail(at, "class \"" + o.className + "\": " + err);

        // Each shape has its own anchor: a point is the place itself, a tile object hangs from its
        // bottom left corner so its centre lies above y, and the rest start at the top left.
        json position;
        if (o.shape == TiledShape::Point)
            position = World(o.x, o.y);
        else if (o.shape == TiledShape::Tile)
            position = World(o.x + o.width / 2, o.y - o.height / 2);
        else
            position = World(o.x + o.width / 2, o.y + o.height / 2);

        json overrides = json::object();
        const TypeRegistry& reg = TypeRegistry::Get();
        bool sized = o.shape == TiledShape::Rectangle && o.width > 0 && o.height > 0;
        // A rectangle drawn around the object sizes its box. This is set before the properties are
        // read, so one that names the same field replaces it.
        if (sized && tmpl->GetComponent("BoxCollider2D"))
            overrides["BoxCollider2D"]["size"] = {o.width / ppu_, o.height / ppu_};
        json obj = {{"id", o.id}, {"template", path}, {"position", position}};
        if (!o.name.empty()) obj["name"] = o.name;
        for (const TiledProperty& p : o.properties.list) {
            if (p.name == "parent") continue;  // where it sits, not a field
            // Keys of the object entry itself, so they are copied as they are and not looked up
            // among the components.
            if (p.name == "tag" || p.name == "layer") {
                obj[p.name] = p.value;
                continue;
            }
            // "GameCursor.speed" asks for that class; plain "speed" leaves cls empty and goes to
            // the first component of the template that has the field.
            std::string cls, field = p.name;
            if (auto dot = p.name.find('.'); dot != std::string::npos) {
                cls = p.name.substr(0, dot);
                field = p.name.substr(dot + 1);
            }
            Component* target = nullptr;
            for (const auto& c : tmpl->components()) {
                const TypeInfo* info = reg.Of(*c);
                // A base class name matches too, so the part before the dot need not be the
                // component's exact class.
                if (!info || (!cls.empty() && !reg.IsA(*info, cls))) continue;
                if (reg.FindField(*info, field)) {
                    target = c.get();
                    // The override is filed under the component's actual class, whatever name the
                    // property used, so settings for one component end up together.
                    cls = info->name;
                    break;
                }
            }
            if (!target)
                return Fail(at, "property \"" + p.name + "\": no component of \"" + path +
                                    "\" has that field");
            json v;
            if (!Value(p, v, at)) return false;
            overrides[cls][field] = std::move(v);
        }
        (void)group;
        if (!overrides.empty()) obj["overrides"] = std::move(overrides);
        objects.push_back(std::move(obj));
        return true;
    }

    const TiledMap& map_;
    std::string mapDir_;
    SceneLoader& loader_;
    // The caller's string, written only by Fail.
    std::string& error_;
    float ppu_ = 32;
    float heightPx_ = 0;
    // An entry's index is its identity, so nothing may be removed or reordered; Nest sorts a
    // separate list of indices instead.
    std::vector<Entry> entries_;
    std::vector<int> groupEntry_;  // each group's entry; -1 for a hidden one
};

// A local static is created at first use, so the hook can be set even while other globals are
// still being initialised.
TiledLevelFinish& LevelFinish() {
    static TiledLevelFinish finish;
    return finish;
}

// The asset path of a file on disk; empty when it lies outside the assets folder.
std::string AssetPathOf(const fs::path& file) {
    std::error_code ec;
    // Resolves links and ".." on both sides first, so the comparison below is between real
    // locations.
    fs::path root = fs::weakly_canonical(Resources::Root(), ec);
    fs::path full = fs::weakly_canonical(file, ec);
    if (ec) return {};
    fs::path rel = full.lexically_relative(root);
    // Compares the first path element, not the leading characters: "../x" is outside, while a file
    // named "..x" is inside.
    if (rel.empty() || *rel.begin() == "..") return {};
    return rel.generic_string();
}

// Merges external tilesets (.tsj) into the map: their properties and picture.
bool MergeTilesets(TiledMap& map, const fs::path& mapFile, std::string& error) {
    for (TiledTileset& t : map.tilesets) {
        // A tileset embedded in the map has no source and is already complete.
        if (t.source.empty()) continue;
        fs::path file = mapFile.parent_path() / t.source;
        std::string where = map.label + ": tileset \"" + t.source + "\"";
        // Checked before the read, so a source that leads out of the assets folder is never
        // opened.
        if (AssetPathOf(file).empty()) {
            error = where + ": must lie inside the assets folder";
            return false;
        }
        std::optional<std::string> text = Files::Read(file);
        if (!text) {
            error = where + ": cannot be read";
            return false;
        }
        TiledTileset merged;
        if (!TiledMap::ParseTileset(*text, where, merged, error)) return false;
        // The first id is given by the map, not by the tileset file, so it has to be carried over
        // before the entry is replaced.
        merged.firstGid = t.firstGid;
        // The picture is named relative to the tileset file; keep it relative to the map.
        if (!merged.image.empty())
            merged.image = (fs::path(t.source).parent_path() / merged.image).generic_string();
        merged.source = t.source;
        t = std::move(merged);
    }
    return true;
}

}  // namespace

// The hook runs at the end of every conversion from then on; an empty function turns it off.
void SetTiledLevelFinish(TiledLevelFinish finish) { LevelFinish() = std::move(finish); }

// Works by the property's type: object references become {"ref": id}, strings that look like JSON
// are parsed, and other values pass through unchanged.
bool TiledPropertyValue(const TiledProperty& p, json& out, std::string& error) {
    if (p.type == "object") {
        if (!p.value.is_number_integer()) {
            error = "property \"" + p.name + "\": bad object";
            return false;
        }
        // Id 0 is Tiled's unset reference and becomes null; 7 becomes {"ref": 7}.
        out = p.value.get<int>() == 0 ? json(nullptr) : json{{"ref", p.value.get<int>()}};
        return true;
    }
    if (p.type == "string" && p.value.is_string()) {
        // Lists and records (a Vector2 as [1, 2]) are written as JSON text.
        const std::string& s = p.value.get_ref<const std::string&>();
        // Only the first character decides, so ordinary text that begins with a bracket must also
        // be valid JSON or the map is refused.
        if (!s.empty() && (s.front() == '[' || s.front() == '{')) {
            // Depth is measured first, so text nested too deeply never reaches the parser and is
            // reported like a syntax error. The last argument makes parse return a discarded value
            // instead of throwing.
            json parsed = JsonNesting(s) > kMaxJsonNesting ? json(json::value_t::discarded)
                                                           : json::parse(s, nullptr, false);
            if (parsed.is_discarded()) {
                error = "property \"" + p.name + "\": not valid JSON text";
                return false;
            }
            out = std::move(parsed);
            return true;
        }
    }
    out = p.value;  // colours stay "#AARRGGBB", read by colour fields
    return true;
}

bool TiledMapToScene(const TiledMap& map, const std::string& mapDir, SceneLoader& loader,
                     json& scene, std::string& error) {
    Converter c(map, mapDir, loader, error);
    if (!c.Run(scene)) return false;
    // The hook receives the finished document and may change it or refuse the level. By then
    // `scene` is filled, so callers must go by the return value.
    if (const TiledLevelFinish& finish = LevelFinish(); finish && !finish(map, scene, error))
        return false;
    return true;
}

bool ReadTiledMap(const std::string& filePath, TiledMap& map, std::string& mapDir,
                  std::string& error) {
    fs::path file(filePath);
    std::optional<std::string> text = Files::Read(file);
    if (!text) {
        error = filePath + ": cannot be read";
        return false;
    }
    // Messages carry only the file's name from here on, as the map's label, not its whole path.
    if (!TiledMap::Parse(*text, file.filename().string(), map, error)) return false;
    if (!MergeTilesets(map, file, error)) return false;
    std::string assetPath = AssetPathOf(file);
    if (assetPath.empty()) {
        mapDir.clear();
    } else {
        mapDir = fs::path(assetPath).parent_path().generic_string();
        // A map directly in the assets folder has an empty parent path, which would read as being
        // outside. "." keeps the two apart and vanishes when SheetOf normalises the path.
        if (mapDir.empty()) mapDir = ".";
    }
    return true;
}

// "Cave" looks for levels/Cave.tmj and returns its path on disk, as ReadTiledMap expects. Empty
// means there is no such level, which callers use as a test, so the resolver's message is dropped.
std::string TiledLevelForScene(std::string_view sceneName) {
    fs::path file;
    std::string error;
    std::string asset = "levels/" + std::string(sceneName) + ".tmj";
    if (!Resources::Resolve(asset, file, error) || !Resources::FileExists(asset)) return {};
    return file.string();
}

// Reads, converts and builds in a single call, unlike SceneManager, which spreads the building
// over frames. The parsed map is handed back through `map`.
bool LoadTiledLevel(const std::string& filePath, SceneLoader& loader, int scene,
                    std::vector<GameObject*>& roots, TiledMap& map, std::string& error) {
    std::string mapDir;
    if (!ReadTiledMap(filePath, map, mapDir, error)) return false;
    json doc;
    if (!TiledMapToScene(map, mapDir, loader, doc, error)) return false;
    return loader.LoadJson(doc, map.label, scene, roots, error);
}

}  // namespace engine
