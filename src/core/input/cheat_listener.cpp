#include "core/input/cheat_listener.h"

#include "core/audio/audio_manager.h"
#include "core/input/cheats.h"
#include "core/input/input_devices.h"
#include "core/input/input_manager.h"
#include "core/manager/game_manager.h"
#include "engine/time/time.h"

void CheatListener::OnEnable() {
    if (InputManager::Instance) playerInputs = InputManager::Instance->playerInputs.get();
}

void CheatListener::Start() {
    if (GameManager* gm = GameManager::Instance.get()) {
        cheats = gm->cheats;
        am = gm->am;
    }
}

void CheatListener::Update() {
    GetDevice();
    if (playerInputs) {
        const PlayerInputs& in = *playerInputs;
        if (in.DpadUp.WasPressed()) AddKey("u");
        if (in.DpadDown.WasPressed()) AddKey("d");
        if (in.DpadLeft.WasPressed()) AddKey("l");
        if (in.DpadRight.WasPressed()) AddKey("r");
        if (in.AButton.WasPressed() || in.A.WasPressed()) AddKey("a");
        if (in.BButton.WasPressed() || in.B.WasPressed()) AddKey("b");
        if (in.Start.WasPressed()) AddKey("s");
    }
    resetTimer -= engine::Time::unscaledDeltaTime;
    if (resetTimer < 0) {
        resetTimer = 0;
        cheatString.clear();
    }
}

void CheatListener::AddKey(const std::string& key) {
    resetTimer = resetTime;
    cheatString += key;
    if (cheats && cheats->Try(cheatString)) {
        if (am) am->Play(cheatAccepted, 1, 0, 0, 1, false, -1, false);
        resetTimer = 0;
        cheatString.clear();
    }
}

void CheatListener::ResetString() {
    cheatString.clear();
    resetTimer = 0;
}

void CheatListener::GetDevice() {
    platform = "xbox";
    for (const std::string& name : input_devices::ConnectedDeviceNames()) {
        std::string upper = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper.find("DUALSHOCK") != std::string::npos) platform = "ps";
        if (upper.find("XBOX") != std::string::npos) platform = "xbox";
    }
}
