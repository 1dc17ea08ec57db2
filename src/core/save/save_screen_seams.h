#pragma once
// What the save-slot screen needs of the camera and the scene flow: the camera's 4:3 switch,
// the level entry and the pixel-perfect renderer's screen scale. The camera's and the flow's
// registrations fill these in; the caption lookup comes through core/links (Links::Text()).
//
// The pieces the screen only needs by name are reached through the type registry instead:
// GameText's field "text", WhiteFlash's operation "Flash", and Warning's fields "yes" and "no".
#include <functional>
#include <string>

#include "engine/math/vector.h"

struct SaveScreenSeams {
    // GameManager.cam.SetSnesMode().
    static inline std::function<void()> setSnesMode;
    // GameManager.EnterLevel(scene, true).
    static inline std::function<void(const std::string& scene)> enterLevel;
    // The main camera's pixel-perfect renderer: screenScale = scale.
    static inline std::function<void(engine::Vector2 scale)> setScreenScale;

    static void Reset() {
        setSnesMode = nullptr;
        enterLevel = nullptr;
        setScreenScale = nullptr;
    }
};
