#pragma once
// How a run of the game draws: shared by the executable and the tests that play levels as it does.
#include <string>

namespace app {

// Opens the renderer of the current runtime: a window unless `headless`; headless runs draw into
// an offscreen picture only when `picture` is asked for, and otherwise draw nothing. The size is
// that of the window the input script declares (its positions are pixels of that window), else a
// default. Input is told the size. False with `error` when no window or picture could be made;
// the run then goes on without drawing.
bool OpenRenderer(bool headless, bool picture, std::string& error);

}  // namespace app
