/*
 * Registers nothing, so calling it any number of times changes nothing.
 */
#include "engine/input/register_input_types.h"

namespace engine {

void RegisterInputTypes() {}

}  // namespace engine
