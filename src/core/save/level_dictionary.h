#pragma once
// A slot's levels by file name. Entries keep the order they were first added in, which is the
// order the save file lists them; replacing an entry keeps its place.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/save/level_progress.h"

class LevelDictionary {
  public:
    using Entry = std::pair<std::string, std::shared_ptr<LevelProgress>>;

    // The record under key, or null when there is none (or the file held a null record).
    std::shared_ptr<LevelProgress> Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }
    void Set(const std::string& key, std::shared_ptr<LevelProgress> record);
    void Clear();

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

// Deep equality: the records are compared, not the pointers.
bool operator==(const LevelDictionary& a, const LevelDictionary& b);
