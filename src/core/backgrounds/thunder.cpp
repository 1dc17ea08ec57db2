/*
 * One timer serves two phases, and flash tells which is running: the wait before a strike, or the
 * time left in the fade. When a wait ends, Update calls Flash; when a fade ends, it draws a new
 * random wait.
 */
#include "core/backgrounds/thunder.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

void Thunder::Start() {
    sr = GetComponent<engine::SpriteRenderer>();
    SetColor(flashOff);
    if (GameManager* gm = GameManager::Instance.get()) am = gm->am;
}

void Thunder::SetColor(engine::Color c) {
    if (engine::SpriteRenderer* r = sr.get()) r->color = c;
}

void Thunder::Update() {
    timer -= engine::Time::deltaTime;
    if (timer < 0) {
        if (flash) {
            flash = false;
            SetColor(flashOff);
            timer = engine::Random::Range(minTime, maxTime);
        } else if (!flashOnCommand) {
            Flash();
        }
    }
    if (!flash) return;
    // Runs from 0 to 1 over the fade: with flashOffTime 0.25 and timer 0.1 it is 0.6. A zero fade
    // time goes straight to flashOff and avoids dividing by zero.
    const float u = flashOffTime > 0 ? (flashOffTime - timer) / flashOffTime : 1;
    SetColor(engine::Color::Lerp(flashOn, flashOff, u));
    // Rolled every frame of the fade, up to maxRepeat times per Flash. The timeScale test stops
    // further strikes while the game is paused.
    if (engine::Random::value() < 0.03f && repeatNo < maxRepeat && engine::Time::timeScale > 0 &&
        !flashOnCommand) {
        timer = flashOffTime;
        if (AudioManager* a = am.get(); a && thunderSound)
            a->Play(thunderSound, volume, 0.2f, 0, 1, false, -1, false);
        ++repeatNo;
    }
}

void Thunder::Flash() {
    flash = true;
    SetColor(flashOn);
    timer = flashOffTime;
    if (AudioManager* a = am.get(); a && thunderSound)
        a->Play(thunderSound, volume, 0, 0, pitch, false, -1, false);
    repeatNo = 0;
}
