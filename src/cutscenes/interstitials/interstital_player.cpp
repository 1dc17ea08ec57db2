/*
 * Decides whether an overlay may play and runs it as a routine. TryPlay checks the slot's record
 * and the name, starts Overlay and notes the name. Overlay switches the cursor off, spawns the
 * template, changes the music, waits until no Interstitial instance is left, then restores map
 * music and cursor.
 */
#include "cutscenes/interstitials/interstital_player.h"

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "cutscenes/interstitials/interstitial.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "frontend/worldmap/world_select_audio.h"

using engine::Log;

namespace {

// Null when the manager, the save or its data is absent; TryPlay then still plays but notes
// nothing.
GameSaveData::GameData* Record(GameManager* gm) {
    GameSaveData* save = gm ? gm->gameData.get() : nullptr;
    return save ? save->gameData.get() : nullptr;
}

AudioManager* Audio(GameManager* gm) {
    return gm ? gm->am.get() : nullptr;
}

}  // namespace

void InterstitalPlayer::Start() {
    gm = GameManager::Instance;
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void InterstitalPlayer::OnDestroy() {
    // Only the registered instance clears the reference, so a destroyed duplicate leaves the
    // survivor in place.
    if (Instance.get() == this) Instance.reset();
}

// Matches the whole name with its case: "Grass Zone" passes, "grass" does not.
bool InterstitalPlayer::Accepts(const std::string& scene) {
    for (const char* name :
         {"Grass Zone", "City Zone", "toy", "wood", "beach", "spooky", "temple", "space"})
        if (scene == name) return true;
    return false;
}

void InterstitalPlayer::TryPlay(const std::string& scene) {
    Log::Info("-" + scene + "- Trying To Play");
    GameSaveData::GameData* record = Record(gm.get());
    if (record && record->interstitals.Contains(scene)) {
        Log::Info("scene has alreadya been palyed once");
        return;
    }
    if (!Accepts(scene)) return;
    StartRoutine(Overlay());
    // Noted as soon as the overlay starts, not when it ends, so a second request during play is
    // refused. Names that fail Accepts are never noted.
    if (record) record->interstitals.Add(scene);
}

engine::Routine InterstitalPlayer::Overlay() {
    GameManager* g = gm.get();
    GameCursor* cursor = g ? g->cursor.get() : GameCursor::Instance.get();
    if (cursor) cursor->DeactivateCursor();
    // Whichever name was given, the overlay is the space one.
    if (engine::GameObject* t = space.get())
        engine::Instantiate(*t, engine::Vector3{0, 1, 0}, {});
    else
        Log::Warning("interstitial player has no space overlay template");
    co_await engine::WaitForSecondsRealtime(1.5f);

    // The manager is fetched again after each wait, because a raw pointer held across a suspension
    // could outlive its object.
    if (AudioManager* am = Audio(gm.get()); am && music) am->PlayBMG(music, true, 1, true);
    // Gives the spawned overlay time to register itself; the loop below would end at once if no
    // instance existed yet.
    co_await engine::WaitForSecondsRealtime(5);

    while (Interstitial::Instance) co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(0.5f);

    const WorldSelectAudio* mapAudio = WorldSelectAudio::Instance.get();
    if (AudioManager* am = Audio(gm.get()); am && mapAudio && mapAudio->worldSelectSpace)
        am->PlayBMG(mapAudio->worldSelectSpace, true, 1, true);
    if (GameCursor* c = gm ? gm->cursor.get() : GameCursor::Instance.get()) c->ActivateCursor();
}
