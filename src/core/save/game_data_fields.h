#pragma once
// The members of a save slot in file order, with their names and where they live in
// GameSaveData::GameData. The file codec and the JSON view both walk this one list.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "core/save/game_save_data.h"

struct GameDataField {
    using GameData = GameSaveData::GameData;
    using Scores = std::array<int32_t, 10>;
    using Member = std::variant<bool GameData::*, int32_t GameData::*, float GameData::*,
                                std::string GameData::*, Scores GameData::*,
                                LevelDictionary GameData::*, StringSet GameData::*>;

    const char* name;
    Member member;
};

std::span<const GameDataField> GameDataFields();

// For std::visit over a field's member: one lambda per kind.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
