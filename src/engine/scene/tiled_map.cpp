/*
 * Turns the JSON text of a Tiled map or tileset into plain structs, stopping at the first fault
 * with a message that names the place. A map's text is checked for nesting depth first, then
 * parsed with a callback that takes tile ids out of the JSON as they go by, and then a reader
 * walks the finished document and checks it field by field. The reader finds the ids again through
 * markers left in the document, so the callback's lists must outlive the walk. Nested groups come
 * out as one flat list of layers plus a list of groups that refer to each other by index. The
 * results are built in locals and handed over once everything has passed.
 */
#include "engine/scene/tiled_map.h"

#include <cmath>
#include <functional>
#include <limits>

#include "engine/platform/untrusted_text.h"
#include "engine/scene/map_limits.h"

namespace engine {

using nlohmann::json;

namespace {
constexpr int kMaxTilePixels = 4096;

// Finite once it is a float: 1e39 is a finite double but an infinite float.
bool FitsFloat(double d) {
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}
}  // namespace

// Gives the first match, so a duplicate name later in the list is ignored. The pointer leads into
// `list` and goes stale when the list grows or is destroyed.
const TiledProperty* TiledProperties::Find(std::string_view name) const {
    for (const TiledProperty& p : list)
        if (p.name == name) return &p;
    return nullptr;
}

// The getters don't convert: a property holding the number 5 gives the fallback here, not "5",
// just as if it were missing.
std::string TiledProperties::String(std::string_view name, std::string_view fallback) const {
    const TiledProperty* p = Find(name);
    if (p && p->value.is_string()) return p->value.get<std::string>();
    return std::string(fallback);
}

bool TiledProperties::Bool(std::string_view name, bool fallback) const {
    const TiledProperty* p = Find(name);
    if (p && p->value.is_boolean()) return p->value.get<bool>();
    return fallback;
}

float TiledProperties::Float(std::string_view name, float fallback) const {
    const TiledProperty* p = Find(name);
    // The range check comes before the conversion because turning a double too large for a float
    // into one is undefined; 1e39 gives the fallback.
    if (p && p->value.is_number() && FitsFloat(p->value.get<double>())) return p->value.get<float>();
    return fallback;
}

// The tileset with the greatest first id not above `gid` wins, so the list need not be sorted.
// With first ids 1 and 101, gid 100 belongs to the first and gid 101 to the second. The flip bits
// are cleared beforehand, as they are no part of the id. Id 0 means an empty cell and gives null.
// The tile count isn't consulted, so an id past the end of the last tileset still gets that
// tileset.
const TiledTileset* TiledMap::TilesetOf(uint32_t gid) const {
    gid &= ~kFlipMask;
    if (gid == 0) return nullptr;
    const TiledTileset* found = nullptr;
    for (const TiledTileset& t : tilesets)
        if (static_cast<uint32_t>(t.firstGid) <= gid && (!found || t.firstGid > found->firstGid))
            found = &t;
    return found;
}

namespace {

// A tile layer's "data" list read straight into tile ids while the JSON is parsed: as JSON
// values a full map's millions of ids would cost more than all the rest of loading it. Each list
// is left in the document as an empty binary value (which JSON text cannot hold) whose subtype
// numbers the list.
class TileLists {
  public:
    struct List {
        // Holds one number per entry of the JSON list, with 0 standing in for a bad one, so its
        // size can be compared with the layer's cell count.
        std::vector<uint32_t> gids;
        bool bad = false;  // an entry that is no tile id
    };

    // Null means the value is no marker and the caller has to treat it as ordinary JSON. The
    // pointer leads into `lists_`, so use it after parsing has ended, when no further list can
    // move the storage.
    List* Find(const json& marker) {
        if (!marker.is_binary() || !marker.get_binary().has_subtype()) return nullptr;
        const uint64_t index = marker.get_binary().subtype();
        return index < lists_.size() ? &lists_[index] : nullptr;
    }

    // The parser calls this at each step; returning false makes it drop the value just read. The
    // depth argument is ignored because `open_` already tracks where the parser stands.
    bool operator()(int, json::parse_event_t event, json& parsed) {
        using Event = json::parse_event_t;
        switch (event) {
            case Event::key:
                // The key arrives before its value, so it is kept until the value or container it
                // names turns up.
                key_ = parsed.is_string() ? parsed.get_ref<const std::string&>() : std::string();
                return true;
            case Event::object_start:
            case Event::array_start: {
                const bool array = event == Event::array_start;
                // The key is taken before the new frame is pushed, since it belongs to the
                // container outside. `inList` is inherited, so everything nested inside a tile
                // list knows that it is.
                Frame frame{array, TakeKey(), false, !open_.empty() && open_.back().inList};
                if (frame.inList) {
                    lists_.back().bad = true;  // a list or object among the ids
                    // Only a container directly in the list counts as a cell. [1, [2, 3], 4]
                    // yields 1, 0, 4 and is marked bad: the 2 and 3 sit in a frame that is not
                    // itself the list and are not added.
                    if (open_.back().list) lists_.back().gids.push_back(0);  // counts as one
                } else if (array && frame.key == "data" && open_.size() >= 2 &&
                           !open_.back().array && open_[open_.size() - 2].array &&
                           open_[open_.size() - 2].key == "layers") {
                    // Reached for a "data" array in an object that is an element of a "layers"
                    // array. Just the two nearest containers are tested, so layers inside groups
                    // match as well, while a "data" list elsewhere stays ordinary JSON. As
                    // `inList` is set, no second list can start inside this one.
                    frame.list = frame.inList = true;
                    lists_.emplace_back();
                }
                open_.push_back(std::move(frame));
                return true;
            }
            case Event::object_end:
            case Event::array_end: {
                // Read before the pop, which removes the frame that holds the answer.
                const bool list = !open_.empty() && open_.back().list;
                if (!open_.empty()) open_.pop_back();
                // The list that just ended is still the last one in `lists_`, so its index is size
                // - 1: the first list of a map gets subtype 0, the next gets 1.
                if (list) parsed = json::binary({}, static_cast<std::uint64_t>(lists_.size() - 1));
                return true;
            }
            case Event::value:
                // A plain value uses up its key just as a container does, so the key can't be
                // mistaken for that of something later.
                TakeKey();
                if (open_.empty() || !open_.back().list) return true;
                Add(parsed);
                return false;  // kept as a number only
        }
        return true;
    }

  private:
    struct Frame {
        bool array;
        std::string key;  // the key it stands under, empty in a list
        bool list;        // a tile list being read
        bool inList;      // it or a container around it is
    };

    // Elements of an array, and the root, have no key and give an empty string. The explicit clear
    // is needed because a moved-from string has no guaranteed content.
    std::string TakeKey() {
        if (open_.empty() || open_.back().array) return {};
        std::string key = std::move(key_);
        key_.clear();
        return key;
    }

    // The parser stores non-negative whole numbers as unsigned and negative ones as signed, hence
    // the two tests. 4294967295 is accepted; 4294967296, -1 and 1.0 are bad. The range has to stay
    // the same as in Reader::TileId, which reads lists that were not diverted.
    void Add(const json& g) {
        List& l = lists_.back();
        if (g.is_number_unsigned() && g.get<uint64_t>() <= 0xFFFFFFFFull)
            l.gids.push_back(static_cast<uint32_t>(g.get<uint64_t>()));
        else if (g.is_number_integer() && !g.is_number_unsigned() && g.get<int64_t>() >= 0 &&
                 g.get<int64_t>() <= 0xFFFFFFFFll)
            l.gids.push_back(static_cast<uint32_t>(g.get<int64_t>()));
        else {
            l.bad = true;
            l.gids.push_back(0);  // keeps the count for the size check
        }
    }

    std::vector<List> lists_;
    // The containers around the current position, outermost first.
    std::vector<Frame> open_;
    std::string key_;
};

// Reading with a path of names for messages ("layers[2] \"Collide\": data").
class Reader {
  public:
    // `error` is held by reference and must outlive the reader. Without `lists`, tile data is read
    // from ordinary JSON arrays.
    explicit Reader(std::string& error, TileLists* lists = nullptr)
        : error_(error), lists_(lists) {}

    // Returns false so that callers can write `return Fail(...)`. A later call replaces the
    // earlier message.
    bool Fail(const std::string& where, const std::string& what) {
        // Both may quote the file; each is kept short so the fault itself stays in view.
        error_ = MessageText(where, 160) + ": " + MessageText(what, 240);
        return false;
    }

    // A missing optional key leaves `out` as it was, so the struct's own default stands; Float,
    // String and Bool work the same way. 32.0 passes as whole, 1.5 does not, and null is a fault
    // here.
    bool Int(const json& j, const char* key, int& out, const std::string& where, bool required) {
        auto it = j.find(key);
        if (it == j.end()) return !required || Fail(where, std::string("missing \"") + key + "\"");
        if (!it->is_number()) return Fail(where, std::string("\"") + key + "\" must be a number");
        double d = it->get<double>();
        // The limit of 1e9 lies within a 32-bit int, which keeps the cast below defined and leaves
        // room for small sums.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e9)
            return Fail(where, std::string("\"") + key + "\" must be a whole number");
        out = static_cast<int>(d);
        return true;
    }

    // Width and height in tiles, each 0 to kMaxSide.
    bool SizeWithin(int width, int height, const std::string& where) {
        if (width < 0 || height < 0) return Fail(where, "negative size");
        if (width > TiledMap::kMaxSide || height > TiledMap::kMaxSide)
            return Fail(where, std::to_string(width) + " x " + std::to_string(height) +
                                   " tiles is larger than " + std::to_string(TiledMap::kMaxSide) +
                                   " a side");
        return true;
    }

    bool Float(const json& j, const char* key, float& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_number() || !FitsFloat(it->get<double>()))
            return Fail(where, std::string("\"") + key + "\" must be a number");
        out = it->get<float>();
        return true;
    }

    bool String(const json& j, const char* key, std::string& out, const std::string& where) {
        auto it = j.find(key);
        // Null counts as missing for text, unlike in the number and bool readers.
        if (it == j.end() || it->is_null()) return true;
        if (!it->is_string()) return Fail(where, std::string("\"") + key + "\" must be text");
        out = it->get<std::string>();
        return true;
    }

    bool Bool(const json& j, const char* key, bool& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_boolean())
            return Fail(where, std::string("\"") + key + "\" must be true or false");
        out = it->get<bool>();
        return true;
    }

    // Appends in file order and keeps duplicates; Find then answers with the first. On a fault
    // `out` may already hold the earlier entries.
    bool Properties(const json& j, TiledProperties& out, const std::string& where) {
        auto it = j.find("properties");
        if (it == j.end()) return true;
        if (!it->is_array()) return Fail(where, "\"properties\" must be a list");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& p = (*it)[i];
            std::string at = where + " properties[" + std::to_string(i) + "]";
            if (!p.is_object()) return Fail(at, "a property must be an object");
            TiledProperty prop;
            if (!String(p, "name", prop.name, at)) return false;
            if (prop.name.empty()) return Fail(at, "a property needs a name");
            // A property that states no type is a string.
            prop.type = "string";
            if (!String(p, "type", prop.type, at)) return false;
            auto v = p.find("value");
            if (v == p.end()) return Fail(at + " \"" + prop.name + "\"", "missing \"value\"");
            // The value is kept as raw JSON and not compared with the stated type; the typed
            // getters look at the value itself.
            prop.value = *v;
            out.list.push_back(std::move(prop));
        }
        return true;
    }

    // The key must be present, since `at` throws or fails otherwise; callers test with `contains`
    // first.
    bool Points(const json& j, const char* key, std::vector<TiledPoint>& out,
                const std::string& where) {
        const json& a = j.at(key);
        if (!a.is_array()) return Fail(where, std::string("\"") + key + "\" must be a list");
        for (const json& p : a) {
            TiledPoint pt;
            // Float has already written a message when it fails; the Fail below replaces it with
            // one that names the list. A missing x or y is no fault and keeps the point's default.
            if (!p.is_object() || !Float(p, "x", pt.x, where) || !Float(p, "y", pt.y, where))
                return Fail(where, std::string("bad point in \"") + key + "\"");
            out.push_back(pt);
        }
        return true;
    }

    bool Object(const json& j, TiledObject& o, const std::string& where) {
        if (!j.is_object()) return Fail(where, "an object must be a JSON object");
        // Id and name are read first so that messages about the remaining fields can quote the
        // name.
        if (!Int(j, "id", o.id, where, false) || !String(j, "name", o.name, where)) return false;
        std::string at = where + (o.name.empty() ? "" : " \"" + o.name + "\"");
        if (j.contains("template"))
            return Fail(at, "object templates (.tx) are not supported; set the object's class");
        // Both keys fill the same field and "class" is read last, so it wins: type "A" with class
        // "B" gives "B".
        if (!String(j, "type", o.className, at) || !String(j, "class", o.className, at))
            return false;
        if (!Float(j, "x", o.x, at) || !Float(j, "y", o.y, at) || !Float(j, "width", o.width, at) ||
            !Float(j, "height", o.height, at) || !Float(j, "rotation", o.rotation, at) ||
            !Bool(j, "visible", o.visible, at))
            return false;
        // The shape tests run in rising priority, each overwriting the one before: tile, point,
        // ellipse, polygon, polyline. An object with none of these keeps the default shape.
        if (j.contains("gid")) {
            if (!TileId(j.at("gid"), o.gid)) return Fail(at, "\"gid\" must be a tile id");
            o.shape = TiledShape::Tile;
        }
        bool point = false, ellipse = false;
        if (!Bool(j, "point", point, at) || !Bool(j, "ellipse", ellipse, at)) return false;
        if (point) o.shape = TiledShape::Point;
        if (ellipse) o.shape = TiledShape::Ellipse;
        if (j.contains("polygon")) {
            o.shape = TiledShape::Polygon;
            if (!Points(j, "polygon", o.points, at)) return false;
        }
        if (j.contains("polyline")) {
            o.shape = TiledShape::Polyline;
            if (!Points(j, "polyline", o.points, at)) return false;
        }
        return Properties(j, o.properties, at);
    }

    // Expects width and height to be set and range-checked already. The ids come either from a
    // list collected during parsing or from a plain JSON array, and both routes apply the same
    // checks.
    bool TileData(const json& j, TiledLayer& l, const std::string& where) {
        if (j.contains("chunks")) return Fail(where, "infinite maps are not supported");
        std::string encoding = "csv";
        if (!String(j, "encoding", encoding, where)) return false;
        if (encoding != "csv")
            return Fail(where, "tile data must use the CSV layer format");
        auto data = j.find("data");
        TileLists::List* read = data != j.end() && lists_ ? lists_->Find(*data) : nullptr;
        // Widened before multiplying, so the product can't overflow an int.
        int64_t cells = int64_t{l.width} * l.height;
        if (read) {
            // Bad entries were counted as cells, so this compares true entry counts; a wrong count
            // is reported ahead of a bad id.
            if (read->gids.size() != static_cast<uint64_t>(cells))
                return Fail(where, "\"data\" has " + std::to_string(read->gids.size()) +
                                       " cells, expected " + std::to_string(cells));
            if (read->bad) return Fail(where, "tile ids must be whole numbers from 0");
            // Moves the ids out instead of copying them, which leaves the collected list empty: a
            // marker can be read once.
            l.gids = std::move(read->gids);
            return true;
        }
        // Reached when no collected list belongs to the value. Text in "data", for instance, ends
        // here as a missing list.
        if (data == j.end() || !data->is_array()) return Fail(where, "missing \"data\" list");
        if (data->size() != static_cast<uint64_t>(cells))
            return Fail(where, "\"data\" has " + std::to_string(data->size()) +
                                   " cells, expected " + std::to_string(cells));
        l.gids.reserve(data->size());
        for (const json& g : *data) {
            uint32_t gid = 0;
            if (!TileId(g, gid)) return Fail(where, "tile ids must be whole numbers from 0");
            l.gids.push_back(gid);
        }
        return true;
    }

    // Calls itself for groups and appends their layers to the same `out`, so the result is flat
    // and in file order. The offsets and visibility passed in are those of the enclosing groups
    // added up; `group` is the index of the enclosing group, or -1 at the top.
    bool Layers(const json& j, std::vector<TiledLayer>& out, std::vector<TiledGroup>& groups,
                const std::string& where, float offsetX, float offsetY, bool visible,
                int group = -1, int depth = 0) {
        auto it = j.find("layers");
        if (it == j.end()) return true;
        if (!it->is_array()) return Fail(where, "\"layers\" must be a list");
        // The top list has depth 0, so kMaxGroupDepth groups may lie inside one another and a
        // "layers" list one level further is refused. This bounds the recursion.
        if (depth > TiledMap::kMaxGroupDepth)
            return Fail("map", "group layers nested deeper than " +
                                   std::to_string(TiledMap::kMaxGroupDepth));
        for (size_t i = 0; i < it->size(); ++i) {
            const json& lj = (*it)[i];
            std::string at = where + "layers[" + std::to_string(i) + "]";
            if (!lj.is_object()) return Fail(at, "a layer must be an object");
            TiledLayer l;
            if (!String(lj, "name", l.name, at)) return false;
            at += " \"" + l.name + "\"";
            std::string type;
            if (!String(lj, "type", type, at) || !String(lj, "class", l.className, at) ||
                !Bool(lj, "visible", l.visible, at) || !Float(lj, "opacity", l.opacity, at) ||
                !Float(lj, "offsetx", l.offsetX, at) || !Float(lj, "offsety", l.offsetY, at))
                return false;
            // A layer with offset 5 in a group with offset 10 ends up at 15, and a hidden group
            // hides what it holds. Readers of the result need not climb the groups for either.
            l.offsetX += offsetX;
            l.offsetY += offsetY;
            l.visible = l.visible && visible;
            l.group = group;
            if (type == "group") {
                TiledGroup g;
                g.name = l.name;
                g.className = l.className;
                g.offsetX = l.offsetX;
                g.offsetY = l.offsetY;
                g.visible = l.visible;
                g.parent = group;
                if (!Properties(lj, g.properties, at)) return false;
                // Stored before its children are read, so a parent's index is lower than those of
                // its child groups. An index is passed down rather than a pointer because the
                // vector may reallocate as it grows.
                groups.push_back(std::move(g));
                int index = static_cast<int>(groups.size()) - 1;
                if (!Layers(lj, out, groups, at + " / ", l.offsetX, l.offsetY, l.visible, index,
                            depth + 1))
                    return false;
                continue;
            }
            if (!Properties(lj, l.properties, at)) return false;
            if (type == "tilelayer") {
                l.kind = TiledLayer::Kind::Tiles;
                if (!Int(lj, "x", l.x, at, false) || !Int(lj, "y", l.y, at, false) ||
                    !Int(lj, "width", l.width, at, true) || !Int(lj, "height", l.height, at, true))
                    return false;
                if (!SizeWithin(l.width, l.height, at)) return false;
                // A layer can pass the limit per side and still hold too many cells, so the
                // product is checked separately.
                if (static_cast<long long>(l.width) * l.height > kMaxTilemapCells)
                    return Fail(at, std::to_string(l.width) + " x " + std::to_string(l.height) +
                                        " tiles is more than a tile layer holds (" +
                                        std::to_string(kMaxTilemapCells) + " tiles)");
                // Int has already held both to 1e9 either way, so `abs` can't overflow.
                if (std::abs(l.x) > TiledMap::kMaxSide || std::abs(l.y) > TiledMap::kMaxSide)
                    return Fail(at, "layer position beyond " + std::to_string(TiledMap::kMaxSide) +
                                        " tiles");
                if (!TileData(lj, l, at)) return false;
            } else if (type == "objectgroup") {
                l.kind = TiledLayer::Kind::Objects;
                auto objs = lj.find("objects");
                if (objs != lj.end()) {
                    if (!objs->is_array()) return Fail(at, "\"objects\" must be a list");
                    for (size_t k = 0; k < objs->size(); ++k) {
                        TiledObject o;
                        if (!Object((*objs)[k], o, at + " objects[" + std::to_string(k) + "]"))
                            return false;
                        l.objects.push_back(std::move(o));
                    }
                }
            } else if (type == "imagelayer") {
                // Only the fields shared by all layers are kept; the picture itself is not read.
                l.kind = TiledLayer::Kind::Image;
            } else {
                // A layer without a "type" also lands here, with an empty name in the message.
                return Fail(at, "unknown layer type \"" + type + "\"");
            }
            out.push_back(std::move(l));
        }
        return true;
    }

    bool Tilesets(const json& j, std::vector<TiledTileset>& out) {
        auto it = j.find("tilesets");
        if (it == j.end()) return true;
        if (!it->is_array()) return Fail("map", "\"tilesets\" must be a list");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& tj = (*it)[i];
            std::string at = "tilesets[" + std::to_string(i) + "]";
            if (!tj.is_object()) return Fail(at, "a tileset must be an object");
            TiledTileset t;
            // An external tileset usually has just its first id and "source" in the map. That
            // passes, because the fields Tileset reads are optional.
            if (!Int(tj, "firstgid", t.firstGid, at, true) || !String(tj, "source", t.source, at) ||
                !Tileset(tj, t, at))
                return false;
            // Id 0 stands for an empty cell, and TilesetOf casts the first id to unsigned, where a
            // negative one would become huge.
            if (t.firstGid < 1) return Fail(at, "\"firstgid\" must be 1 or more");
            out.push_back(std::move(t));
        }
        return true;
    }

    // Shared by tilesets inside a map and those in files of their own. It leaves the first id and
    // source alone, because those belong to the map's entry.
    bool Tileset(const json& tj, TiledTileset& t, const std::string& at) {
        return String(tj, "name", t.name, at) && String(tj, "image", t.image, at) &&
               Int(tj, "tilecount", t.tileCount, at, false) && Properties(tj, t.properties, at);
    }

  private:
    // Stricter than Int: 1.0 is refused because the JSON type itself must be an integer. Unsigned
    // values are tested as such, since a very large one read as int64_t could turn negative.
    static bool TileId(const json& g, uint32_t& out) {
        if (!g.is_number_integer()) return false;
        if (g.is_number_unsigned()) {
            uint64_t v = g.get<uint64_t>();
            if (v > 0xFFFFFFFFull) return false;
            out = static_cast<uint32_t>(v);
            return true;
        }
        int64_t v = g.get<int64_t>();
        if (v < 0 || v > 0xFFFFFFFFll) return false;
        out = static_cast<uint32_t>(v);
        return true;
    }

    std::string& error_;
    TileLists* lists_;
};

}  // namespace

bool TiledMap::Parse(std::string_view text, const std::string& label, TiledMap& out,
                     std::string& error) {
    // `out` is cleared at once, so after a failure it holds the label and nothing of an earlier
    // map.
    out = TiledMap{};
    out.label = label;
    // Checked before parsing: copying or printing deeper JSON recurses past the stack.
    if (JsonNesting(text) > kMaxJsonNesting) {
        error = label + ": nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
        return false;
    }
    TileLists lists;
    // std::ref is needed because the parser takes its callback by value: a copy would collect the
    // ids and `lists` would stay empty. The `false` turns off exceptions, so broken JSON comes
    // back as a discarded value.
    json doc = json::parse(text, std::ref(lists), false);
    if (doc.is_discarded()) {
        error = label + ": not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = label + ": a map must be a JSON object";
        return false;
    }
    // Collects the reader's message without the label, which is put in front once at the end.
    std::string inner;
    Reader r(inner, &lists);
    TiledMap m;
    m.label = label;
    // A map that doesn't state its orientation is taken as orthogonal.
    std::string orientation = "orthogonal";
    bool ok = r.String(doc, "orientation", orientation, "map") &&
              r.Int(doc, "width", m.width, "map", true) &&
              r.Int(doc, "height", m.height, "map", true) &&
              r.Int(doc, "tilewidth", m.tileWidth, "map", true) &&
              r.Int(doc, "tileheight", m.tileHeight, "map", true) &&
              r.Bool(doc, "infinite", m.infinite, "map");
    // Each check from here on runs only while `ok` holds, so the message of the first fault isn't
    // overwritten.
    if (ok && orientation != "orthogonal") ok = r.Fail("map", "only orthogonal maps are supported");
    if (ok && m.infinite) ok = r.Fail("map", "infinite maps are not supported");
    if (ok && (m.tileWidth <= 0 || m.tileHeight <= 0 || m.tileWidth > kMaxTilePixels ||
               m.tileHeight > kMaxTilePixels))
        ok = r.Fail("map", "tile width and height must be 1 to " + std::to_string(kMaxTilePixels));
    ok = ok && r.SizeWithin(m.width, m.height, "map");
    // The layers come last and move their ids out of `lists`, so this walk can't be repeated on
    // the same document.
    ok = ok && r.Properties(doc, m.properties, "map") && r.Tilesets(doc, m.tilesets) &&
         r.Layers(doc, m.layers, m.groups, "", 0, 0, true);
    if (!ok) {
        error = label + ": " + inner;
        return false;
    }
    out = std::move(m);
    return true;
}

// On failure `out` is left untouched, unlike in Parse. On success it is replaced whole, including
// the first id and source, which a tileset file doesn't supply here; a caller merging into a map's
// entry has to keep those itself.
bool TiledMap::ParseTileset(std::string_view text, const std::string& label, TiledTileset& out,
                            std::string& error) {
    // Text nested too deeply is not parsed at all and shares the message for broken JSON.
    json doc = JsonNesting(text) > kMaxJsonNesting ? json(json::value_t::discarded)
                                                   : json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = label + ": not a JSON tileset";
        return false;
    }
    std::string inner;
    Reader r(inner);
    TiledTileset t;
    if (!r.Tileset(doc, t, "tileset")) {
        error = label + ": " + inner;
        return false;
    }
    out = std::move(t);
    return true;
}

}  // namespace engine
