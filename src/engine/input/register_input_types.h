#pragma once

namespace engine {

// The input layer has no components of its own yet; the app calls this like every other
// library's registration so one can be added without touching the app. Safe to call again.
void RegisterInputTypes();

}  // namespace engine
