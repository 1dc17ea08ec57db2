#pragma once
// What the save-slot screen needs of the camera and the scene flow: the camera's 4:3 switch,
// the level entry and the pixel-perfect renderer's screen scale. The camera's and the flow's
// registrations fill these in; the caption lookup comes through core/links (Links::Text()).
//
// The pieces the screen only needs by name are reached through the type registry instead:
// GameText's field "text", WhiteFlash's operation "Flash", and Warning's fields "yes" and "no".
#include "engine/platform/hook.h"
#include <string>

#include "engine/math/vector.h"

struct SaveScreenSeams {
    // GameManager.cam.SetSnesMode().
    static inline engine::Hook<void()> setSnesMode{"save-slot screen: 4:3 switch"};
    // GameManager.EnterLevel(scene, true).
    static inline engine::Hook<void(const std::string& scene)> enterLevel{
        "save-slot screen: level entry"};
    // The main camera's pixel-perfect renderer: screenScale = scale.
    static inline engine::Hook<void(engine::Vector2 scale)> setScreenScale{
        "save-slot screen: screen scale"};

    static void Reset() {
        setSnesMode = nullptr;
        enterLevel = nullptr;
        setScreenScale = nullptr;
    }
};
