#pragma once
// The widgets' pointer in the game: the cursor's position (which the mouse, the prime finger and
// the stick move) and the press every button reacts to (a click, A, the right trigger, the prime
// finger).
#include "engine/ui/pointer.h"

engine::ui::Pointer GameUiPointer();
