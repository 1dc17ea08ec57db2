#pragma once
// A Tiled map (.tmj, the Tiled editor's JSON format) read into plain data: tile layers with
// their cells, object layers with their objects, tilesets and custom properties. Group layers
// are flattened in drawing order, each layer naming the group it sits in. Nothing here makes game
// objects; a level builder does that.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A custom property. `value` keeps Tiled's JSON value; `type` is Tiled's type name ("string",
// "int", "float", "bool", "color", "file", "object", "class").
struct TiledProperty {
    std::string name;
    std::string type;
    nlohmann::json value;
};

struct TiledProperties {
    std::vector<TiledProperty> list;
    const TiledProperty* Find(std::string_view name) const;
    std::string String(std::string_view name, std::string_view fallback = {}) const;
    bool Bool(std::string_view name, bool fallback) const;
    float Float(std::string_view name, float fallback) const;
};

struct TiledTileset {
    int firstGid = 1;
    int tileCount = 0;
    std::string name;
    std::string source;  // external tileset file, as written in the map
    std::string image;   // the tileset's picture, relative to the file that names it
    TiledProperties properties;
};

struct TiledPoint {
    float x = 0, y = 0;
};

enum class TiledShape { Rectangle, Point, Ellipse, Polygon, Polyline, Tile };

struct TiledObject {
    int id = 0;
    std::string name;
    std::string className;  // "class" (Tiled 1.9 and later) or "type"
    TiledShape shape = TiledShape::Rectangle;
    float x = 0, y = 0, width = 0, height = 0, rotation = 0;
    bool visible = true;
    uint32_t gid = 0;
    std::vector<TiledPoint> points;  // polygon or polyline, relative to (x, y)
    TiledProperties properties;
};

// A group layer: its offsets and visibility are already folded into the layers inside it.
struct TiledGroup {
    std::string name;
    std::string className;
    float offsetX = 0, offsetY = 0;  // summed with the groups around it
    bool visible = true;
    int parent = -1;  // the group around this one, an index into TiledMap::groups
    TiledProperties properties;
};

struct TiledLayer {
    enum class Kind { Tiles, Objects, Image };
    Kind kind = Kind::Tiles;
    std::string name;
    std::string className;
    bool visible = true;
    float opacity = 1;
    float offsetX = 0, offsetY = 0;
    // Tiles: width × height global tile ids, row by row from the top; 0 is empty.
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<uint32_t> gids;
    std::vector<TiledObject> objects;
    TiledProperties properties;
    int group = -1;  // the innermost group layer around it, an index into TiledMap::groups
};

struct TiledMap {
    // Flip bits Tiled keeps in the top of a global tile id.
    static constexpr uint32_t kFlipMask = 0xF0000000u;
    // Larger maps and layers, and deeper group layers, are refused; so is a tile layer of more
    // cells than a tile map holds (kMaxTilemapCells, 2048 x 2048).
    static constexpr int kMaxSide = 4096;
    static constexpr int kMaxGroupDepth = 256;

    std::string label;  // the file, for messages
    int width = 0, height = 0;
    int tileWidth = 0, tileHeight = 0;
    bool infinite = false;
    std::vector<TiledTileset> tilesets;
    std::vector<TiledLayer> layers;
    std::vector<TiledGroup> groups;  // outer groups before the groups inside them
    TiledProperties properties;

    // The tileset a global id belongs to (flip bits ignored); null for 0 or an unknown id.
    const TiledTileset* TilesetOf(uint32_t gid) const;

    // Reads the map; on a fault returns false with `error` naming the file and the place.
    static bool Parse(std::string_view text, const std::string& label, TiledMap& out,
                      std::string& error);
    // Reads an external tileset file (.tsj).
    static bool ParseTileset(std::string_view text, const std::string& label, TiledTileset& out,
                             std::string& error);
};

}  // namespace engine
