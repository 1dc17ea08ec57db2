/*
 * Fills the shared type registry with menu entry classes: a string name for each, a base type
 * where one is declared, and the fields and operations to be reached by name. One public function
 * fetches the registry and passes it by reference to three local helpers, which cover the value
 * entries, the check boxes and the remaining types in turn. In the first two groups the common
 * base is registered before the types that name it. The helpers keep no state; what they change is
 * the registry.
 */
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

// The base entry carries txt, number and titleText, so the entries after it list just what they
// add or rename. MenuItemCrouchTime and MenuItemScreenShake add nothing and are a bare name with
// its base.
void RegisterValues(engine::TypeRegistry& r) {
    r.Register<MenuValueItem, MenuItem>("MenuValueItem")
        .FZ_FIELD(MenuValueItem, txt)
        .FZ_FIELD(MenuValueItem, number)
        .FZ_FIELD(MenuValueItem, titleText);
    // volText is a second name for the inherited txt. Field takes the name and the member pointer
    // separately, so the registered name can differ from the C++ one and stays the same if the
    // member is renamed.
    r.Register<MenuItemVolume, MenuValueItem>("MenuItemVolume")
        .Field("volText", &MenuItemVolume::txt)
        .FZ_FIELD(MenuItemVolume, sfx)
        .FZ_FIELD(MenuItemVolume, sampleSound)
        .FZ_FIELD(MenuItemVolume, vol);
    r.Register<MenuItemCursorSpeed, MenuValueItem>("MenuItemCursorSpeed")
        .Field("speedText", &MenuItemCursorSpeed::txt)
        .FZ_FIELD(MenuItemCursorSpeed, shown);
    r.Register<MenuItemCrouchTime, MenuValueItem>("MenuItemCrouchTime");
    using F = MenuItemFreezeTime;
    // Two sets of four in matching order: the text keys, and the labels that Start overwrites with
    // the texts found under those keys. A label set here, such as sm, therefore shows only when
    // Start does no lookup.
    r.Register<F, MenuValueItem>("MenuItemFreezeTime")
        .FZ_FIELD(F, smKey)
        .FZ_FIELD(F, mdKey)
        .FZ_FIELD(F, lgKey)
        .FZ_FIELD(F, xlgKey)
        .FZ_FIELD(F, sm)
        .FZ_FIELD(F, md)
        .FZ_FIELD(F, lg)
        .FZ_FIELD(F, xlg);
    r.Register<MenuItemScreenShake, MenuValueItem>("MenuItemScreenShake");
    r.Register<MenuItemMotionSensitivity, MenuValueItem>("MenuItemMotionSensitivity")
        .FZ_FIELD(MenuItemMotionSensitivity, sensitivity);
    // Start sets shown again, and with a game manager present sensitivity too, so values given to
    // these fields beforehand do not last.
    r.Register<MenuItemWheelSensitivity, MenuValueItem>("MenuItemWheelSensitivity")
        .FZ_FIELD(MenuItemWheelSensitivity, shown)
        .FZ_FIELD(MenuItemWheelSensitivity, sensitivity);
    // speedText leads to the inherited txt, but this entry's own methods write the title and the
    // percentage together into number.
    r.Register<MenuGameRunSpeed, MenuValueItem>("MenuGameRunSpeed")
        .Field("speedText", &MenuGameRunSpeed::txt);
}

void RegisterChecks(engine::TypeRegistry& r) {
    r.Register<MenuCheckItem, MenuItem>("MenuCheckItem")
        .FZ_FIELD(MenuCheckItem, checkBox)
        .FZ_FIELD(MenuCheckItem, chekedSprite)
        .FZ_FIELD(MenuCheckItem, unchekedSprite);
    r.Register<MenuItemShowGrid, MenuCheckItem>("MenuItemShowGrid");
    r.Register<MenuItemShowGetReady, MenuCheckItem>("MenuItemShowGetReady");
    r.Register<MenuItemPixelSmoothing, MenuCheckItem>("MenuItemPixelSmoothing");
    r.Register<MenuItemSpeedRun, MenuCheckItem>("MenuItemSpeedRun");
    r.Register<MenuItemFullscreenMode, MenuCheckItem>("MenuItemFullscreenMode");
    r.Register<MenuItemMotionControls, MenuCheckItem>("MenuItemMotionControls");
    r.Register<MenuItemShowSecondChance, MenuCheckItem>("MenuItemShowSecondChance")
        .FZ_FIELD(MenuItemShowSecondChance, thirdChance)
        .FZ_FIELD(MenuItemShowSecondChance, otherChanceRef);
    r.Register<MenuItemPlaceOnMouseUp, MenuCheckItem>("MenuItemPlaceOnMouseUp")
        .FZ_FIELD(MenuItemPlaceOnMouseUp, hideSettings);
    r.Register<MenuItemSnesMode, MenuCheckItem>("MenuItemSnesMode")
        .FZ_FIELD(MenuItemSnesMode, inWarning);
}

// Mixed bases: most types here derive from MenuItem, the two difficulty types from Button, while
// ResListBuilder, CheatMenu and InfiniteFreeze are registered with no base argument.
void RegisterOthers(engine::TypeRegistry& r) {
    using L = MenuItemSetLanguage;
    r.Register<L, MenuItem>("MenuItemSetLanguage")
        .FZ_FIELD(L, inWarning)
        .FZ_FIELD(L, language)
        .FZ_FIELD(L, goToTitle)
        .FZ_FIELD(L, titleScene);
    // Op pairs a string with a member function, so UpdateResTxt has a registered name besides the
    // direct call in ResListItem::ClickItem.
    r.Register<MenuItemScreenSize, MenuItem>("MenuItemScreenSize")
        .FZ_FIELD(MenuItemScreenSize, txt)
        .FZ_FIELD(MenuItemScreenSize, number)
        .Op("UpdateResTxt", &MenuItemScreenSize::UpdateResTxt);
    r.Register<MenuItemScreenScale, MenuItem>("MenuItemScreenScale");
    r.Register<ResListItem, MenuItem>("ResListItem")
        .FZ_FIELD(ResListItem, deselectedSprite)
        .FZ_FIELD(ResListItem, selectedSprite)
        .FZ_FIELD(ResListItem, resText)
        .FZ_FIELD(ResListItem, bgSr)
        .FZ_FIELD(ResListItem, resNum);
    // exampleItem has to be set for rows to appear: BuildList logs an error and returns without
    // it.
    r.Register<ResListBuilder>("ResListBuilder")
        .FZ_FIELD(ResListBuilder, exampleItem)
        .FZ_FIELD(ResListBuilder, listStartPos)
        .Op("BuildList", &ResListBuilder::BuildList);
    using T = DiffucltySelectToggle;
    r.Register<T, Button>("DiffucltySelectToggle")
        .FZ_FIELD(T, modeDescription)
        .FZ_FIELD(T, modeDescriptionTextRef)
        .FZ_FIELD(T, otherOption)
        .FZ_FIELD(T, finalizeButton)
        .FZ_FIELD(T, selected)
        .FZ_FIELD(T, deselected)
        .FZ_FIELD(T, easyMode)
        .FZ_FIELD(T, active)
        .Op("Deactivate", &T::Deactivate);
    using D = DiffucltySelectFinalize;
    r.Register<D, Button>("DiffucltySelectFinalize")
        .FZ_FIELD(D, message)
        .FZ_FIELD(D, visible)
        .FZ_FIELD(D, pos)
        .FZ_FIELD(D, waitToAppear)
        .FZ_FIELD(D, timer);
    r.Register<MenuItemCheatMenu, MenuItem>("MenuItemCheatMenu");
    r.Register<MenuItemCheat, MenuItem>("MenuItemCheat")
        .FZ_FIELD(MenuItemCheat, cheatName);
    r.Register<CheatMenu>("CheatMenu")
        .FZ_FIELD(CheatMenu, cheatsFields)
        .FZ_FIELD(CheatMenu, cheatsBase)
        .Op("EnableCheat", &CheatMenu::EnableCheat);
    r.Register<MenuItemGetCoins, MenuItem>("MenuItemGetCoins")
        .FZ_FIELD(MenuItemGetCoins, bigCoin);
    r.Register<MenuItemWin, MenuItem>("MenuItemWin");
    r.Register<MenuItemHideCursor, MenuItem>("MenuItemHideCursor");
    r.Register<MenuItemHideHud, MenuItem>("MenuItemHideHud");
    r.Register<InfiniteFreeze>("InfiniteFreeze").FZ_FIELD(InfiniteFreeze, bpc);
}

}  // namespace

// MenuValueItem and MenuCheckItem are each used as a base only within their own helper, so no call
// here relies on a base registered by another.
void RegisterSettingsTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterValues(r);
    RegisterChecks(r);
    RegisterOthers(r);
}
