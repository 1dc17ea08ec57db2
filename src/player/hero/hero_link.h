#pragma once
// The hero as the core sees it (Player.Instance behind the core's HeroLink).
#include "core/links/hero.h"

HeroLink& PlayerHeroLink();
