#pragma once
// A marker component some balloon templates carry; it holds nothing and does nothing.
#include "engine/object/component.h"

class Actions : public engine::Component {};
