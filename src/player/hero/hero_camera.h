#pragma once
// The game camera's services as the hero uses them: the rig's vertical-stage flag and the
// camera's sine shake, both reached through the game manager (absent outside a full game).
#include "engine/math/vector.h"

class GameManager;

bool HeroInVerticalStage(GameManager* gm);
void HeroSineShake(GameManager* gm, engine::Vector2 amount, float seconds, float frequency);
