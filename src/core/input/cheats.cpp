/*
 * Turns an entered code or name into a raised flag. Awake copies the table into the dictionary,
 * Try searches it and SetCheat raises the member that Flag finds. The cheat names tie these
 * together, so a new cheat needs a table row as well as a line in Flag.
 */
#include "core/input/cheats.h"

#include "core/manager/game_manager.h"

namespace {

// Codes are letters of the D-pad (u, d, l, r), the face buttons (a, b) and Start (s).
constexpr std::pair<const char*, const char*> kCheatTable[] = {
    {"udduuddus", "fastRun"},     {"llulrrl", "longJump"},      {"dddlrlr", "highJump"},
    {"uluusrrrus", "invincible"}, {"rldrsllrds", "god"},        {"ddulrrlus", "infiniteBlocks"},
    {"rruulsls", "doubleSlow"},   {"rrllsdudabs", "unlockAll"}, {"ususdldl", "smallFuzzle"},
    {"rrdduull", "bigFuzzle"},    {"rrsuddlsbu", "debugMode"},  {"rrrdddulula", "allCarrots"},
};

}  // namespace

void Cheats::Awake() {
    cheatDictionary.clear();
    for (auto [code, name] : kCheatTable) cheatDictionary.emplace_back(code, name);
}

void Cheats::Start() {
    // Flag must know every name in the table, because its result is used here without a null
    // check.
    for (auto [code, name] : kCheatTable) *Flag(name) = false;
}

bool Cheats::Try(std::string_view cheat) {
    // Codes are tried before names, and both must match in full and in case: "fastrun" finds
    // nothing.
    for (auto& [code, name] : cheatDictionary) {
        if (code == cheat) {
            SetCheat(name);
            return true;
        }
    }
    for (auto& [code, name] : cheatDictionary) {
        if (name == cheat) {
            SetCheat(name);
            return true;
        }
    }
    return false;
}

void Cheats::SetCheat(std::string_view name) {
    if (bool* flag = Flag(name)) *flag = true;
    // This runs after every cheat, so if no game manager existed when debugMode was set, the next
    // cheat passes it on.
    if (debugMode && GameManager::Instance) GameManager::Instance->debugMode = true;
}

bool* Cheats::Flag(std::string_view name) {
    if (name == "fastRun") return &fastRun;
    if (name == "longJump") return &longJump;
    if (name == "highJump") return &highJump;
    if (name == "invincible") return &invincible;
    if (name == "god") return &god;
    if (name == "infiniteBlocks") return &infiniteBlocks;
    if (name == "doubleSlow") return &doubleSlow;
    if (name == "unlockAll") return &unlockAll;
    if (name == "smallFuzzle") return &smallFuzzle;
    if (name == "bigFuzzle") return &bigFuzzle;
    if (name == "debugMode") return &debugMode;
    if (name == "allCarrots") return &allCarrots;
    return nullptr;
}
