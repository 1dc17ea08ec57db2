#pragma once
// Serialises a value graph the way the runtime's binary formatter lays it out: header, the
// root, then every referenced object in the order first met; libraries announced before first
// use; a class layout written once and reused by id; strings inline; structs inline with
// negative ids; runs of nulls in arrays folded.
#include <cstdint>
#include <vector>

#include "engine/nrbf/value.h"

namespace engine::nrbf {

// The root must be a class, an array or a string; otherwise std::invalid_argument.
std::vector<uint8_t> Write(const Value& root);

}  // namespace engine::nrbf
