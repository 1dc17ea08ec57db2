#pragma once
// Text and the HUD as the core sees them (behind the core's TextLink).
#include "core/links/text.h"

TextLink& GameTextLink();
