#include "frontend/title/title_screen.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"

void TitleScreen::Start() {
    gm = GameManager::Instance;
    AudioManager* am = gm ? gm->am.get() : nullptr;
    if (am) am->PlayBMG(titleMusic, true, 1, true);
}
