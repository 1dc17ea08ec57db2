/*
 * Loads one text file into a map on Awake and again on request, and answers lookups from that map
 * until the next read.
 */
#include "text/localized_text_database.h"

namespace {
std::string Find(const LocalizedTextMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}
}  // namespace

void LocalizedTextDatabase::Awake() { text = LocalizedTextParser::Parce(textFile); }

std::string LocalizedTextDatabase::GetText(const std::string& key) const { return Find(text, key); }

void LocalizedTextDatabase::GetText() { Reparce(); }

void LocalizedTextDatabase::Reparce() { text = LocalizedTextParser::Parce(textFile); }

void LocalizedWorldText::Awake() { text = LocalizedTextParser::Parce(textFile); }

void LocalizedWorldText::GetText() { text = LocalizedTextParser::Parce(textFile); }

std::string LocalizedWorldText::GetWorldName() const { return Find(text, "world name"); }

// levelNo counts from 0: level 0 reads key "1", the key an unkeyed record gets when it is second
// in the file.
std::string LocalizedWorldText::GetLevelName(int levelNo) const {
    return Find(text, std::to_string(levelNo + 1));
}
