/*
 * Polls the named controls, appends one letter per press and tries the whole string after each
 * letter, so a code takes effect as soon as its last letter arrives. OnEnable and Start fetch the
 * input, cheat and audio objects from the managers; a missing one just leaves its part out. Each
 * letter refills the timer, and Update clears the string when it runs out.
 */
#include "core/input/cheat_listener.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/audio/audio_manager.h"
#include "core/input/cheats.h"
#include "core/input/input_manager.h"
#include "core/manager/game_manager.h"
#include "engine/input/input.h"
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
        // Presses that fall in one frame are appended in this fixed order: up and A together give
        // "ua".
        if (in.DpadUp.WasPressed()) AddKey("u");
        if (in.DpadDown.WasPressed()) AddKey("d");
        if (in.DpadLeft.WasPressed()) AddKey("l");
        if (in.DpadRight.WasPressed()) AddKey("r");
        if (in.AButton.WasPressed() || in.A.WasPressed()) AddKey("a");
        if (in.BButton.WasPressed() || in.B.WasPressed()) AddKey("b");
        if (in.Start.WasPressed()) AddKey("s");
    }
    // With resetTime at 0.45, letters 0.3 seconds apart build one string, while a gap of 0.5
    // seconds starts a new one.
    resetTimer -= engine::Time::unscaledDeltaTime;
    if (resetTimer < 0) {
        resetTimer = 0;
        cheatString.clear();
    }
}

void CheatListener::AddKey(const std::string& key) {
    resetTimer = resetTime;
    cheatString += key;
    // The whole string has to match, so one stray letter in front spoils the code until the timer
    // clears it.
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

namespace {

// Only `text` is turned to upper case, so `upperWord` must already be in capitals.
bool ContainsIgnoringCase(std::string_view text, std::string_view upperWord) {
    auto same = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    };
    return std::search(text.begin(), text.end(), upperWord.begin(), upperWord.end(), same) !=
           text.end();
}

}  // namespace

// Runs every frame: it reads the pads in place (only a pad's name can say which it is).
void CheatListener::GetDevice() {
    platform = "xbox";
    for (const engine::Gamepad& pad : engine::Input::gamepads()) {
        if (ContainsIgnoringCase(pad.name, "DUALSHOCK")) platform = "ps";
        if (ContainsIgnoringCase(pad.name, "XBOX")) platform = "xbox";
    }
}
