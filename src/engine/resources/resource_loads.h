#pragma once
// How many assets and text files the resource store has loaded so far (cache misses and file
// reads, not lookups): a measure of work done that is the same on every machine, for spreading a
// scene's loading over frames.
#include <cstdint>

namespace engine {

uint64_t ResourceLoadsSoFar();

}  // namespace engine
