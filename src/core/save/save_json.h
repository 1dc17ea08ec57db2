#pragma once
// A JSON view of the save file for people and tests: every slot and every member, in file
// order. Floats that JSON can't write as numbers are strings: "NaN" (or "NaN(0x7fc00001)" for
// another NaN), "Infinity", "-Infinity"; -0 is written as -0.0. Reading the view back gives the
// same bits.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/save/game_save_data.h"

namespace save_json {

nlohmann::ordered_json ToJson(const GameSaveData::SaveSlots& root);
std::string Print(const GameSaveData::SaveSlots& root);  // indented, ending in a newline

// Members left out take a new record's values; an unknown member, a wrong type or a number out
// of range is an error naming its place ("slots[1].deaths: ...").
bool FromJson(const nlohmann::ordered_json& json, GameSaveData::SaveSlots& out, std::string& error);
bool Parse(std::string_view text, GameSaveData::SaveSlots& out, std::string& error);

}  // namespace save_json
