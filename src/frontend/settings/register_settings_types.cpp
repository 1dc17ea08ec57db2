#include "frontend/settings/register_settings_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "core/input/cheats.h"
#include "frontend/cheats/cheat_entries.h"
#include "frontend/difficulty/difficulty_select.h"
#include "frontend/settings/check_entries.h"
#include "frontend/settings/open_entries.h"
#include "frontend/settings/res_list.h"
#include "frontend/settings/value_entries.h"
#include "text/game_message.h"
#include "text/game_text.h"
#include "text/writer/cutscene_text.h"
#include "tools/placing/block_place_controller.h"

namespace {

void RegisterValues(engine::TypeRegistry& r) {
    r.Register<MenuValueItem, MenuItem>("MenuValueItem")
        .Field("txt", &MenuValueItem::txt)
        .Field("number", &MenuValueItem::number)
        .Field("titleText", &MenuValueItem::titleText);
    r.Register<MenuItemVolume, MenuValueItem>("MenuItemVolume")
        .Field("volText", &MenuItemVolume::txt)
        .Field("sfx", &MenuItemVolume::sfx)
        .Field("sampleSound", &MenuItemVolume::sampleSound)
        .Field("vol", &MenuItemVolume::vol);
    r.Register<MenuItemCursorSpeed, MenuValueItem>("MenuItemCursorSpeed")
        .Field("speedText", &MenuItemCursorSpeed::txt)
        .Field("shown", &MenuItemCursorSpeed::shown);
    r.Register<MenuItemCrouchTime, MenuValueItem>("MenuItemCrouchTime");
    using F = MenuItemFreezeTime;
    r.Register<F, MenuValueItem>("MenuItemFreezeTime")
        .Field("smKey", &F::smKey)
        .Field("mdKey", &F::mdKey)
        .Field("lgKey", &F::lgKey)
        .Field("xlgKey", &F::xlgKey)
        .Field("sm", &F::sm)
        .Field("md", &F::md)
        .Field("lg", &F::lg)
        .Field("xlg", &F::xlg);
    r.Register<MenuItemScreenShake, MenuValueItem>("MenuItemScreenShake");
    r.Register<MenuItemMotionSensitivity, MenuValueItem>("MenuItemMotionSensitivity")
        .Field("sensitivity", &MenuItemMotionSensitivity::sensitivity);
    r.Register<MenuItemWheelSensitivity, MenuValueItem>("MenuItemWheelSensitivity")
        .Field("shown", &MenuItemWheelSensitivity::shown)
        .Field("sensitivity", &MenuItemWheelSensitivity::sensitivity);
    r.Register<MenuGameRunSpeed, MenuValueItem>("MenuGameRunSpeed")
        .Field("speedText", &MenuGameRunSpeed::txt);
}

void RegisterChecks(engine::TypeRegistry& r) {
    r.Register<MenuCheckItem, MenuItem>("MenuCheckItem")
        .Field("checkBox", &MenuCheckItem::checkBox)
        .Field("chekedSprite", &MenuCheckItem::chekedSprite)
        .Field("unchekedSprite", &MenuCheckItem::unchekedSprite);
    r.Register<MenuItemShowGrid, MenuCheckItem>("MenuItemShowGrid");
    r.Register<MenuItemShowGetReady, MenuCheckItem>("MenuItemShowGetReady");
    r.Register<MenuItemPixelSmoothing, MenuCheckItem>("MenuItemPixelSmoothing");
    r.Register<MenuItemSpeedRun, MenuCheckItem>("MenuItemSpeedRun");
    r.Register<MenuItemFullscreenMode, MenuCheckItem>("MenuItemFullscreenMode");
    r.Register<MenuItemMotionControls, MenuCheckItem>("MenuItemMotionControls");
    r.Register<MenuItemShowSecondChance, MenuCheckItem>("MenuItemShowSecondChance")
        .Field("thirdChance", &MenuItemShowSecondChance::thirdChance)
        .Field("otherChanceRef", &MenuItemShowSecondChance::otherChanceRef);
    r.Register<MenuItemPlaceOnMouseUp, MenuCheckItem>("MenuItemPlaceOnMouseUp")
        .Field("hideSettings", &MenuItemPlaceOnMouseUp::hideSettings);
    r.Register<MenuItemSnesMode, MenuCheckItem>("MenuItemSnesMode")
        .Field("inWarning", &MenuItemSnesMode::inWarning);
}

void RegisterOthers(engine::TypeRegistry& r) {
    using L = MenuItemSetLanguage;
    r.Register<L, MenuItem>("MenuItemSetLanguage")
        .Field("inWarning", &L::inWarning)
        .Field("language", &L::language)
        .Field("goToTitle", &L::goToTitle)
        .Field("titleScene", &L::titleScene);
    r.Register<MenuItemScreenSize, MenuItem>("MenuItemScreenSize")
        .Field("txt", &MenuItemScreenSize::txt)
        .Field("number", &MenuItemScreenSize::number)
        .Op("UpdateResTxt", &MenuItemScreenSize::UpdateResTxt);
    r.Register<MenuItemScreenScale, MenuItem>("MenuItemScreenScale");
    r.Register<ResListItem, MenuItem>("ResListItem")
        .Field("deselectedSprite", &ResListItem::deselectedSprite)
        .Field("selectedSprite", &ResListItem::selectedSprite)
        .Field("resText", &ResListItem::resText)
        .Field("bgSr", &ResListItem::bgSr)
        .Field("resNum", &ResListItem::resNum);
    r.Register<ResListBuilder>("ResListBuilder")
        .Field("exampleItem", &ResListBuilder::exampleItem)
        .Field("listStartPos", &ResListBuilder::listStartPos)
        .Op("BuildList", &ResListBuilder::BuildList);
    using T = DiffucltySelectToggle;
    r.Register<T, Button>("DiffucltySelectToggle")
        .Field("modeDescription", &T::modeDescription)
        .Field("modeDescriptionTextRef", &T::modeDescriptionTextRef)
        .Field("otherOption", &T::otherOption)
        .Field("finalizeButton", &T::finalizeButton)
        .Field("selected", &T::selected)
        .Field("deselected", &T::deselected)
        .Field("easyMode", &T::easyMode)
        .Field("active", &T::active)
        .Op("Deactivate", &T::Deactivate);
    using D = DiffucltySelectFinalize;
    r.Register<D, Button>("DiffucltySelectFinalize")
        .Field("message", &D::message)
        .Field("visible", &D::visible)
        .Field("pos", &D::pos)
        .Field("waitToAppear", &D::waitToAppear)
        .Field("timer", &D::timer);
    r.Register<MenuItemCheatMenu, MenuItem>("MenuItemCheatMenu");
    r.Register<MenuItemCheat, MenuItem>("MenuItemCheat")
        .Field("cheatName", &MenuItemCheat::cheatName);
    r.Register<CheatMenu>("CheatMenu")
        .Field("cheatsFields", &CheatMenu::cheatsFields)
        .Field("cheatsBase", &CheatMenu::cheatsBase)
        .Op("EnableCheat", &CheatMenu::EnableCheat);
    r.Register<MenuItemGetCoins, MenuItem>("MenuItemGetCoins")
        .Field("bigCoin", &MenuItemGetCoins::bigCoin);
    r.Register<MenuItemWin, MenuItem>("MenuItemWin");
    r.Register<MenuItemHideCursor, MenuItem>("MenuItemHideCursor");
    r.Register<MenuItemHideHud, MenuItem>("MenuItemHideHud");
    r.Register<InfiniteFreeze>("InfiniteFreeze").Field("bpc", &InfiniteFreeze::bpc);
}

}  // namespace

void RegisterSettingsTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterValues(r);
    RegisterChecks(r);
    RegisterOthers(r);
}
