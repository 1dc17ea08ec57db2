#pragma once
// A runtime with the game manager, the input manager and the touch-finger service, driven by an
// input script from tests/fixtures/input (or script text). No test needs a real device.
#include <gtest/gtest.h>

#include <string>

#include "core/input/input_manager.h"
#include "core/input/register_core_input_types.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_control_seams.h"
#include "engine/input/input_system.h"
#include "manager_fixture.h"
#include "support/fake_links.h"

// Does what the pointer cursor does with the touch-finger service after each frame in touch
// mode: the first unclaimed finger becomes the prime finger.
class PrimeFingerChooser : public engine::Component {
  public:
    void LateUpdate() override {
        if (MultiTouchManager* tm = MultiTouchManager::Instance.get())
            if (tm->enabled()) tm->ChoosePrimeFinger();
    }
};

struct InputWorld : ManagerWorld {
    InputWorld() {
        RegisterCoreInputTypes();
        engine::TypeRegistry::Get().Register<PrimeFingerChooser>("PrimeFingerChooser");
    }
    // What a test plugged in stays with that test.
    ~InputWorld() { TouchControlSeams::Reset(); }

    // The hero, the tools and the world map as the test describes them.
    FakeHeroLink heroLink;
    FakeToolsLink toolsLink;
    FakeWorldMapLink worldMapLink;

    // Replays tests/fixtures/input/<name>.
    void Script(const std::string& name) {
        std::string error;
        ASSERT_TRUE(
            input().UseScript(std::string(FZ_SOURCE_DIR) + "/tests/fixtures/input/" + name, error))
            << error;
    }
    void ScriptText(const std::string& text) {
        std::string error;
        ASSERT_TRUE(input().UseScriptText(text, "script", error)) << error;
    }
    engine::InputSystem& input() { return rt.GetSystem<engine::InputSystem>(); }

    // The game manager, then the input manager and the finger service (with the stand-in for the
    // cursor's finger choice after them), then `moreObjects`.
    GameManager* StartWithInput(const std::string& moreObjects = "",
                                const std::string& inputFields = "{}") {
        std::string objects =
            R"({"name": "Input", "components": [{"type": "InputManager", "fields": )" +
            inputFields + R"(}, {"type": "MultiTouchManager"}, {"type": "PrimeFingerChooser"}]})";
        if (!moreObjects.empty()) objects += ", " + moreObjects;
        return StartGame(objects);
    }

    InputManager& im() { return *InputManager::Instance; }
    MultiTouchManager& tm() { return *MultiTouchManager::Instance; }
    PlayerInputs& controls() { return *InputManager::Instance->playerInputs; }
};
