#pragma once
// Numbers as the game's log lines write them.
#include <string>

// The shortest text that reads back as the same float ("0.5", "60", "1e+20").
std::string FloatText(float value);
