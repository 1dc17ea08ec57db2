#pragma once
// The shipped assets seen through a folder of links to them, with some files in place of (or
// beside) the shipped ones, for as long as it lives: a damaged or changed file met the way the
// game meets it. Levels can't be loaded through it: their maps must lie inside assets/ itself.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/resources/resources.h"

namespace test_support {

class AssetOverride {
  public:
    // Relative asset paths ("text/English/title.txt") and the bytes each file holds.
    explicit AssetOverride(const std::map<std::string, std::string>& files) {
        static int n = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("fuzzle-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::remove_all(root_);
        Link(FZ_ASSETS_DIR, root_, "", files);
        for (const auto& [path, bytes] : files) {
            std::filesystem::create_directories((root_ / path).parent_path());
            std::ofstream(root_ / path, std::ios::binary) << bytes;
        }
        engine::Resources::SetRoot(root_);
    }
    AssetOverride(const std::string& path, const std::string& bytes)
        : AssetOverride(std::map<std::string, std::string>{{path, bytes}}) {}
    ~AssetOverride() {
        engine::Resources::SetRoot(FZ_ASSETS_DIR);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);  // the links, not what they point at
    }
    AssetOverride(const AssetOverride&) = delete;
    AssetOverride& operator=(const AssetOverride&) = delete;

  private:
    // `to` as a real folder of links to what `from` holds; a folder that a replaced file lies
    // in is made the same way, one level down.
    static void Link(const std::filesystem::path& from, const std::filesystem::path& to,
                     const std::string& prefix, const std::map<std::string, std::string>& files) {
        std::filesystem::create_directories(to);
        for (const auto& e : std::filesystem::directory_iterator(from)) {
            const std::string rel = prefix + e.path().filename().string();
            if (files.count(rel)) continue;
            bool inside = false;
            for (const auto& f : files) inside = inside || f.first.starts_with(rel + "/");
            if (inside)
                Link(e.path(), to / e.path().filename(), rel + "/", files);
            else
                std::filesystem::create_symlink(e.path(), to / e.path().filename());
        }
    }

    std::filesystem::path root_;
};

}  // namespace test_support
