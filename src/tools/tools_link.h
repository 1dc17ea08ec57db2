#pragma once
// The placing controller and the tool stock as the core sees them (behind the core's ToolsLink).
#include "core/links/tools.h"

ToolsLink& PlacingToolsLink();
