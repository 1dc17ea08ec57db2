#pragma once
// How many assets the resource store has loaded so far (cache misses, not lookups): a measure of
// work done that is the same on every machine, for spreading a scene's loading over frames.
#include <cstdint>

namespace engine {

uint64_t ResourceLoadsSoFar();

}  // namespace engine
