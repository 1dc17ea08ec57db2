#pragma once
// The save file's object graph: how GameSaveData::SaveSlots maps onto the binary object-graph
// stream and back. The type, library and member names below are the file format; never change
// them (SAVE_FORMAT.md).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/save/game_save_data.h"
#include "engine/nrbf/schema.h"
#include "engine/nrbf/type.h"
#include "engine/nrbf/value.h"

namespace save_format {

inline constexpr const char* kNamespace = "Fuzzle.Save";
inline constexpr const char* kLibrary =
    "Fuzzle.Save, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kSaveSlotsType = "Fuzzle.Save.SaveSlots";
inline constexpr const char* kGameDataType = "Fuzzle.Save.GameData";
inline constexpr const char* kLevelProgressType = "Fuzzle.Save.LevelProgress";

using SaveSlots = GameSaveData::SaveSlots;
using GameData = GameSaveData::GameData;

const engine::nrbf::Schema& SaveSchema();
engine::nrbf::Type RootType();

engine::nrbf::Value ToGraph(const SaveSlots& root);
// Missing members take the record's defaults; null strings read as empty, null collections
// as empty ones, null or short score tables are filled up with 0 (longer ones are cut to 10).
SaveSlots FromGraph(const engine::nrbf::Value& root);

std::vector<uint8_t> Encode(const SaveSlots& root);
// False with `error` set when the bytes are not a save graph.
bool Decode(std::span<const uint8_t> bytes, SaveSlots& out, std::string& error);
// The game's own rules on a decoded file: four slots, lastSlot in 0..3 and naming a used
// slot. False with `error` set otherwise.
bool Validate(const SaveSlots& root, std::string& error);

}  // namespace save_format
