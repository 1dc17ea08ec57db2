#pragma once
// Where menus and windows open: the position of the active object tagged "MainCamera", with z 0;
// the origin when there is none.
#include "engine/math/vector.h"

engine::Vector3 MainCameraPoint();
