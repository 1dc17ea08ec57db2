/*
 * Pairs a vector that holds the entries in the order of adding with a hash map from key to vector
 * position, so a lookup needs no scan and iteration still follows that order.
 */
#include "core/save/level_dictionary.h"

std::shared_ptr<LevelProgress> LevelDictionary::Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].second;
}

void LevelDictionary::Set(const std::string& key, std::shared_ptr<LevelProgress> record) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        entries_[it->second].second = std::move(record);
        return;
    }
    // The size is read before the append, so it is the new entry's position: the third key added
    // gets 2.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(record));
}

void LevelDictionary::Clear() {
    entries_.clear();
    index_.clear();
}

bool operator==(const LevelDictionary& a, const LevelDictionary& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto& [ka, ra] = a.entries()[i];
        const auto& [kb, rb] = b.entries()[i];
        // Two null records match; a null and a record don't.
        if (ka != kb || !ra != !rb) return false;
        if (ra && !(*ra == *rb)) return false;
    }
    return true;
}
