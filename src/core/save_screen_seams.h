#pragma once
// What the save-slot screen needs of parts built on the core: the text lookup, the camera's 4:3
// switch, the scene flow's level entry and the pixel-perfect renderer's screen scale. Each of
// those parts fills in its entry when it registers its types; an empty entry means that part is
// not there, and the screen goes on without it (the text lookup then shows the key itself).
//
// The pieces the screen only needs by name are reached through the type registry instead:
// GameText's field "text", WhiteFlash's operation "Flash", and Warning's fields "yes" and "no".
#include <functional>
#include <string>

#include "engine/math/vector.h"

namespace engine {
class GameObject;
}

struct SaveScreenSeams {
    // LocalizedTextDatabase.GetText(key) of the database on that object.
    static inline std::function<std::string(engine::GameObject& database, const std::string& key)>
        getText;
    // GameManager.cam.SetSnesMode().
    static inline std::function<void()> setSnesMode;
    // GameManager.EnterLevel(scene, true).
    static inline std::function<void(const std::string& scene)> enterLevel;
    // The main camera's pixel-perfect renderer: screenScale = scale.
    static inline std::function<void(engine::Vector2 scale)> setScreenScale;

    static void Reset() {
        getText = nullptr;
        setSnesMode = nullptr;
        enterLevel = nullptr;
        setScreenScale = nullptr;
    }
};
