#pragma once
// A set of strings that remembers the order of first insertion (the order the save file lists
// them in).
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

class StringSet {
  public:
    StringSet() = default;
    StringSet(std::initializer_list<std::string> items);

    // False when the string was already there.
    bool Add(const std::string& item);
    bool Contains(const std::string& item) const { return members_.count(item) != 0; }
    void Clear();

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const std::vector<std::string>& items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const StringSet& other) const { return items_ == other.items_; }

  private:
    std::vector<std::string> items_;
    std::unordered_set<std::string> members_;
};
