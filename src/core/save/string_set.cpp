/*
 * Keeps a vector for the order and a hash set for quick membership tests, changed together so both
 * hold the same strings.
 */
#include "core/save/string_set.h"

StringSet::StringSet(std::initializer_list<std::string> items) {
    for (const std::string& item : items) Add(item);
}

bool StringSet::Add(const std::string& item) {
    if (!members_.insert(item).second) return false;
    items_.push_back(item);
    return true;
}

void StringSet::Clear() {
    items_.clear();
    members_.clear();
}
