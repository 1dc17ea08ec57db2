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
    if (r.Find("GameSaveData")) return;

    r.Register<GameSaveData>("GameSaveData")
        .Field("saving", &GameSaveData::saving)
        .Field("newGame", &GameSaveData::newGame)
        .Field("currentSlot", &GameSaveData::currentSlot)
        .Field("numberOfSlots", &GameSaveData::numberOfSlots)
        .Field("saveFile", &GameSaveData::saveFile)
        .Field("switchMode", &GameSaveData::switchMode)
        .Field("filename", &GameSaveData::filename)
        .Op("SaveSettings", &GameSaveData::SaveSettings)
        .Op("SaveGame", &GameSaveData::SaveGame);

    using B = Button;
    r.Register<B>("Button")
        .Field("up", &B::up)
        .Field("down", &B::down)
        .Field("mouseDownPxMove", &B::mouseDownPxMove)
        .Field("changeCursor", &B::changeCursor)
        .Field("useColliderBounds", &B::useColliderBounds)
        .Field("boundsOffset", &B::boundsOffset)
        .Op("ButtonActivate", &B::ButtonActivate);

    using S = SaveSlot;
    r.Register<S>("SaveSlot")
        .Field("key", &S::key)
        .Field("emptykey", &S::emptykey)
        .Field("textDatabase", &S::textDatabase)
        .Field("slotNo", &S::slotNo)
        .Field("slotText", &S::slotText)
        .Field("slotPercent", &S::slotPercent)
        .Field("chooser", &S::chooser)
        .Field("selectedBg", &S::selectedBg)
        .Field("selectedBgErase", &S::selectedBgErase)
        .Field("hoverSound", &S::hoverSound)
        .Field("loadSound", &S::loadSound)
        .Field("eraseSound", &S::eraseSound)
        .Field("eraseSaveWarningSound", &S::eraseSaveWarningSound)
        .Field("whiteFlash", &S::whiteFlash)
        .Op("NoInterract", &S::NoInterract)
        .Op("SetUpSlot", &S::SetUpSlot)
        .Op("LoadSlot", &S::LoadSlot);

    using E = EraseSlot;
    r.Register<E>("EraseSlot")
        .Field("chooser", &E::chooser)
        .Field("selectedBg", &E::selectedBg)
        .Field("selectedBgEraseMode", &E::selectedBgEraseMode)
        .Field("hoverSound", &E::hoverSound)
        .Field("exitEraseModeSound", &E::exitEraseModeSound)
        .Field("enterEraseModeSound", &E::enterEraseModeSound)
        .Op("NoInterract", &E::NoInterract)
        .Op("EnterEraseMode", &E::EnterEraseMode)
        .Op("ExitEraseMode", &E::ExitEraseMode);

    r.Register<SaveGameOnDisable>("SaveGameOnDisable")
        .Field("saveOnDisable", &SaveGameOnDisable::saveOnDisable)
        .Field("button", &SaveGameOnDisable::button);
}
