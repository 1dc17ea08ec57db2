#pragma once
// Real devices through SDL: keyboard, mouse, game controllers (hot-plugged), touches and motion
// sensors, plus the window's quit, focus and size events. Mouse events that SDL makes up from
// touches are dropped, so a tap is a touch and not also a click.
#include <SDL2/SDL.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input_backend.h"

namespace engine {

// A pad's display name from its family and the driver's name.
std::string GamepadDisplayName(SDL_GameControllerType type, const char* productName);

class SdlInputBackend final : public InputBackend {
  public:
    SdlInputBackend();
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    // Off while a script stands in for the devices: only window events are taken.
    void SetDevicesEnabled(bool enabled) { devicesEnabled_ = enabled; }

    void Pump(InputState& state, WindowEvents& window, const PumpContext& context) override;

  private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        int slot = 0;
        bool sensorsOn = false;
    };

    void Handle(const SDL_Event& e, InputState& state, WindowEvents& window);
    void OpenPad(int deviceIndex, InputState& state);
    void ClosePad(SDL_JoystickID id, InputState& state);
    // Presence is known at once; the sensors run only once someone reads them.
    void ProbeSensors(InputState& state);
    void StartSensors(InputState& state);
    void ReadSensors(InputState& state);
    // Window pixels, bottom-left origin, from SDL's top-left ones.
    Vector2 FromTopLeft(Uint32 windowId, float x, float y);
    Vector2Int SizeOf(Uint32 windowId);
    int FingerId(SDL_TouchID touch, SDL_FingerID finger, InputState& state, bool allocate);

    bool initialized_ = false;
    bool devicesEnabled_ = true;
    bool sensorsProbed_ = false;
    bool sensorsStarted_ = false;
    bool textShown_ = false;  // the on-screen keyboard, where there is one
    Vector2Int windowSize_;
    std::map<SDL_JoystickID, Pad> pads_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    std::vector<std::pair<SDL_Sensor*, MotionSensor>> sensors_;
};

}  // namespace engine
