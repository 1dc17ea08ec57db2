#pragma once
// Typed resource store over assets/: (path, kind) -> asset, loaded once and cached.
// Each kind (sprite, clip, sound, material, ...) registers its loader; a loader may hand back a
// fallback (a placeholder sprite, a silent clip) so the game stays playable.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // Joins an asset path to the root, refusing absolute paths, "..", and NUL: data files must
    // not reach outside assets/.
    static bool Resolve(std::string_view path, std::filesystem::path& out, std::string& error);
    static bool FileExists(std::string_view path);
    // The whole file; a file larger than maxBytes, or one that is not a regular file, is
    // refused with the reason in `error`.
    static bool ReadText(std::string_view path, std::string& out, std::string& error,
                         size_t maxBytes = size_t{256} << 20);

    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        RegisterErased(typeid(T), [loader = std::move(loader)](const std::string& p) {
            return std::static_pointer_cast<void>(loader(p));
        });
    }
    template <class T>
    static bool HasLoader() {
        return HasErased(typeid(T));
    }
    // Null when there is no loader for T or the loader found nothing.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    // Whether the path names a loadable T (loads it if needed).
    template <class T>
    static bool Exists(std::string_view path) {
        return static_cast<bool>(Load<T>(path));
    }
    // The path an asset was loaded from ("" when unknown).
    static std::string PathOf(const void* asset);

    static void ClearCache();
    static void ClearLoaders();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static void RegisterErased(std::type_index type, ErasedLoader loader);
    static bool HasErased(std::type_index type);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
};

}  // namespace engine
