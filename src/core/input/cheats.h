#pragma once
// The cheat switches, on the game manager's object. Every flag starts off and stays on once set;
// a cheat is switched on by its code (entered through CheatListener) or by its name (the cheats
// menu), both through Try.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/component.h"

class Cheats : public engine::Component {
  public:
    bool fastRun = false;
    bool longJump = false;
    bool highJump = false;
    bool invincible = false;
    bool god = false;
    bool infiniteBlocks = false;
    bool doubleSlow = false;
    bool unlockAll = false;
    bool smallFuzzle = false;
    bool bigFuzzle = false;
    bool debugMode = false;
    bool allCarrots = false;
    // Code -> cheat name, in the order the cheats menu lists them; the same in every copy, and
    // filled again on Awake.
    std::vector<std::pair<std::string, std::string>> cheatDictionary;

    Cheats() = default;
    Cheats(const Cheats& other) = default;

    void Awake() override;
    void Start() override;

    // Switches on the cheat whose code or name this is; false when it is neither.
    bool Try(std::string_view cheat);
    void SetCheat(std::string_view name);

    // The flag called `name`, or null.
    bool* Flag(std::string_view name);
};
