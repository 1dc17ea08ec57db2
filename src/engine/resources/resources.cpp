/*
 * Finds, reads and caches assets by type and relative path. All state sits in one Store: loaders
 * by type, cached assets by type and path, and a reverse map from asset address to path. A typed
 * Load ends in LoadErased, which runs the registered loader on a miss and records the result. File
 * access goes through Resolve, which keeps paths under the root.
 */
#include "engine/resources/resources.h"

#include "engine/resources/resource_loads.h"

#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {
struct Store {
    std::filesystem::path root = FZ_ASSETS_DIR;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>
        loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    // Keys are bare addresses, which stay valid because the cache holds the assets; ClearCache
    // therefore empties both maps together.
    std::unordered_map<const void*, std::string> paths;
    uint64_t loads = 0;
};
Store& S() {
    // Built on the first call, so loaders can be registered during static initialisation.
    static Store s;
    return s;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    S().root = std::move(root);
    // Cache keys are relative paths, so entries from the old root would otherwise answer for the
    // new one.
    ClearCache();
}

const std::filesystem::path& Resources::Root() { return S().root; }

bool Resources::Resolve(std::string_view path, std::filesystem::path& out, std::string& error) {
    if (path.empty()) {
        error = "empty resource path";
        return false;
    }
    if (path.find('\0') != std::string_view::npos) {
        error = "resource path contains a NUL byte";
        return false;
    }
    std::filesystem::path p{std::string(path)};
    if (p.is_absolute() || path.front() == '/' || path.front() == '\\') {
        error = "resource path must be relative to assets/: " + std::string(path);
        return false;
    }
    // Whole components are compared: "a..b.png" passes, while "ui/../x.png" is refused even though
    // it would stay inside.
    for (const auto& part : p)
        if (part == "..") {
            error = "resource path leaves assets/: " + std::string(path);
            return false;
        }
    out = S().root / p;
    return true;
}

bool Resources::FileExists(std::string_view path) {
    std::filesystem::path p;
    std::string err;
    std::error_code ec;
    return Resolve(path, p, err) && std::filesystem::is_regular_file(p, ec);
}

bool Resources::ReadText(std::string_view path, std::string& out, std::string& error,
                         size_t maxBytes) {
    // Counted before any check, so a failed read adds to the total too.
    ++S().loads;  // a template or a sheet's list to parse
    std::filesystem::path p;
    if (!Resolve(path, p, error)) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) {
        error = "cannot open " + p.string() + " (not a regular file)";
        return false;
    }
    const auto size = std::filesystem::file_size(p, ec);
    if (!ec && size > maxBytes) {
        error = p.string() + " is larger than " + std::to_string(maxBytes) + " bytes (" +
                std::to_string(size) + ")";
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        error = "cannot open " + p.string();
        return false;
    }
    // Read in pieces up to the cap: the size asked above may be stale.
    out.clear();
    char buffer[1 << 16];
    // The last piece is usually short and fails the read, but gcount still reports it: 70000 bytes
    // arrive as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        out.append(buffer, static_cast<size_t>(in.gcount()));
        if (out.size() > maxBytes) {
            out.clear();
            error = p.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
    }
    return true;
}

void Resources::RegisterErased(std::type_index type, ErasedLoader loader) {
    S().loaders[type] = std::move(loader);
}

bool Resources::HasErased(std::type_index type) { return S().loaders.count(type) != 0; }

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    Store& s = S();
    auto key = std::make_pair(type, std::string(path));
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto lit = s.loaders.find(type);
    // Unlike a miss, a type without a loader isn't cached, so the same path can load once one is
    // registered.
    if (lit == s.loaders.end()) return nullptr;
    ++s.loads;
    std::shared_ptr<void> asset = lit->second(key.second);
    // Misses are cached too, so a missing asset is reported once.
    s.cache[key] = asset;
    // If a loader returns one object for several paths, the latest path wins in PathOf.
    if (asset) s.paths[asset.get()] = key.second;
    return asset;
}

uint64_t ResourceLoadsSoFar() { return S().loads; }

std::string Resources::PathOf(const void* asset) {
    auto it = S().paths.find(asset);
    return it == S().paths.end() ? std::string() : it->second;
}

// Assets still held elsewhere live on, but PathOf no longer knows them. Loaders and the load count
// are kept.
void Resources::ClearCache() {
    S().cache.clear();
    S().paths.clear();
}

void Resources::ClearLoaders() { S().loaders.clear(); }

}  // namespace engine
