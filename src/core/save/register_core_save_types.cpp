/*
 * Describes the save, button and save-slot components to the engine's type registry, each under a
 * string name with its fields and, for four of the five, operations bound to member functions.
 * Once this has run, code that knows only names, such as named_members, can look the types and
 * fields up.
 */
#include "core/save/register_core_save_types.h"

#include "core/cursor/button.h"
#include "core/save/erase_slot.h"
#include "core/save/game_save_data.h"
#include "core/save/save_game_on_disable.h"
#include "core/save/save_slot.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

void RegisterCoreSaveTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // GameSaveData is the first type registered below and stands for the whole set: once it is
    // found, nothing more is registered. Registering it anywhere else beforehand would make this
    // function skip the other types.
    if (r.Find("GameSaveData")) return;

    // The string given to Op is separate from the member pointer, so renaming a method in C++
    // leaves its registered name as it was.
    r.Register<GameSaveData>("GameSaveData")
        .FZ_FIELD(GameSaveData, saving)
        .FZ_FIELD(GameSaveData, newGame)
        .FZ_FIELD(GameSaveData, currentSlot)
        .FZ_FIELD(GameSaveData, numberOfSlots)
        .FZ_FIELD(GameSaveData, saveFile)
        .FZ_FIELD(GameSaveData, switchMode)
        .FZ_FIELD(GameSaveData, filename)
        .Op("SaveSettings", &GameSaveData::SaveSettings)
        .Op("SaveGame", &GameSaveData::SaveGame);

    using B = Button;
    r.Register<B>("Button")
        .FZ_FIELD(B, up)
        .FZ_FIELD(B, down)
        .FZ_FIELD(B, mouseDownPxMove)
        .FZ_FIELD(B, changeCursor)
        .FZ_FIELD(B, useColliderBounds)
        .FZ_FIELD(B, boundsOffset)
        .Op("ButtonActivate", &B::ButtonActivate);

    using S = SaveSlot;
    r.Register<S>("SaveSlot")
        .FZ_FIELD(S, key)
        .FZ_FIELD(S, emptykey)
        .FZ_FIELD(S, textDatabase)
        .FZ_FIELD(S, slotNo)
        .FZ_FIELD(S, slotText)
        .FZ_FIELD(S, slotPercent)
        .FZ_FIELD(S, chooser)
        .FZ_FIELD(S, selectedBg)
        .FZ_FIELD(S, selectedBgErase)
        .FZ_FIELD(S, hoverSound)
        .FZ_FIELD(S, loadSound)
        .FZ_FIELD(S, eraseSound)
        .FZ_FIELD(S, eraseSaveWarningSound)
        .FZ_FIELD(S, whiteFlash)
        .Op("NoInterract", &S::NoInterract)
        .Op("SetUpSlot", &S::SetUpSlot)
        .Op("LoadSlot", &S::LoadSlot);

    using E = EraseSlot;
    r.Register<E>("EraseSlot")
        .FZ_FIELD(E, chooser)
        .FZ_FIELD(E, selectedBg)
        .FZ_FIELD(E, selectedBgEraseMode)
        .FZ_FIELD(E, hoverSound)
        .FZ_FIELD(E, exitEraseModeSound)
        .FZ_FIELD(E, enterEraseModeSound)
        .Op("NoInterract", &E::NoInterract)
        .Op("EnterEraseMode", &E::EnterEraseMode)
        .Op("ExitEraseMode", &E::ExitEraseMode);

    // Fields only: nothing here makes a method of this class callable by name.
    r.Register<SaveGameOnDisable>("SaveGameOnDisable")
        .FZ_FIELD(SaveGameOnDisable, saveOnDisable)
        .FZ_FIELD(SaveGameOnDisable, button);
}
