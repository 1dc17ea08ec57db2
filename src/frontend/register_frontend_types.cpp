/*
 * Enters the dialog, menu and pause-menu components into the engine's type registry under string
 * names, with the fields and named operations each one exposes. RegisterFrontendTypes is the way
 * in: it fetches the registry, hands it to the three local helpers and also calls the world-map,
 * settings and title registrations. A derived component names its base as the second template
 * argument. The type and operation strings are independent of the C++ identifiers, so renaming a
 * class or method leaves its registered name as it was.
 */
#include "frontend/register_frontend_types.h"

#include "core/camera/game_camera.h"
#include "core/cursor/button.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/dialogs/dialog_buttons.h"
#include "frontend/menus/cursor_selector.h"
#include "frontend/menus/menu_item.h"
#include "frontend/menus/menu_selection.h"
#include "frontend/menus/pause_entries.h"
#include "frontend/settings/register_settings_types.h"
#include "frontend/title/register_title_types.h"
#include "frontend/worldmap/register_world_map_types.h"
#include "text/game_message.h"
#include "text/localized_text_database.h"

namespace {

// The yes and no fields of Warning are the answer that settings_dialogs::ConfirmLevelRestart polls
// frame by frame: yes runs the change, no gives the menu back, and while neither is set it waits
// for as long as the window exists.
void RegisterDialogs(engine::TypeRegistry& r) {
    r.Register<Warning>("Warning")
        .FZ_FIELD(Warning, yes)
        .FZ_FIELD(Warning, no)
        .Op("Die", &Warning::Die);
    using W = WarningYesNoButton;
    r.Register<W, Button>("WarningYesNoButton")
        .FZ_FIELD(W, acceptButton)
        .FZ_FIELD(W, message)
        .FZ_FIELD(W, sound)
        .FZ_FIELD(W, waitToAppear)
        .FZ_FIELD(W, timer)
        .FZ_FIELD(W, hidden)
        .FZ_FIELD(W, warning);
    // The base W is entered just above, so its fields are not listed a second time; only the added
    // operation is.
    r.Register<ExitYesNoButton, W>("ExitYesNoButton").Op("Exit", &ExitYesNoButton::Exit);
    using C = ClosePopupDialouge;
    // The spelling is shared by the class and the registered string. Correcting one does not
    // correct the other, and anything that refers to the type by name has to match the string.
    r.Register<C, Button>("ClosePopupDialouge")
        .FZ_FIELD(C, message)
        .FZ_FIELD(C, sound)
        .FZ_FIELD(C, mouseOverSprite)
        .FZ_FIELD(C, mouseOverSound)
        .FZ_FIELD(C, waitToAppear)
        .FZ_FIELD(C, timer)
        .FZ_FIELD(C, gm);
    r.Register<EnableSecondChanceButton, C>("EnableSecondChanceButton")
        .FZ_FIELD(EnableSecondChanceButton, activate);
}

void RegisterMenuFramework(engine::TypeRegistry& r) {
    // MenuItemScreenSize::Start assigns _localizedText before it calls MenuItem::Start, so for
    // that entry the text in code replaces whatever the field held.
    r.Register<MenuItem>("MenuItem")
        .FZ_FIELD(MenuItem, key)
        .FZ_FIELD(MenuItem, textDatabase)
        .FZ_FIELD(MenuItem, _localizedText)
        .FZ_FIELD(MenuItem, selected)
        .FZ_FIELD(MenuItem, onRelease)
        .FZ_FIELD(MenuItem, hover)
        .FZ_FIELD(MenuItem, click)
        .FZ_FIELD(MenuItem, im)
        .FZ_FIELD(MenuItem, gm)
        .FZ_FIELD(MenuItem, boxCollider2D)
        .FZ_FIELD(MenuItem, selection)
        .FZ_FIELD(MenuItem, selectionTextBuilt)
        .FZ_FIELD(MenuItem, backOutButton)
        .FZ_FIELD(MenuItem, backoutCooldown)
        .FZ_FIELD(MenuItem, languageSelectScreen)
        .FZ_FIELD(MenuItem, lanSelctTimer)
        .Op("Select", &MenuItem::Select)
        .Op("DeSelect", &MenuItem::DeSelect)
        .Op("ClickItem", &MenuItem::ClickItem);
    using S = MenuSelection;
    r.Register<S>("MenuSelection")
        .FZ_FIELD(S, selectionCap)
        .FZ_FIELD(S, selectionBar)
        .FZ_FIELD(S, manualLength)
        .FZ_FIELD(S, length)
        .FZ_FIELD(S, xOffset)
        .FZ_FIELD(S, leftAligned)
        .FZ_FIELD(S, minLength)
        .FZ_FIELD(S, bar)
        .FZ_FIELD(S, capLeft)
        .FZ_FIELD(S, capRight)
        .FZ_FIELD(S, built)
        .FZ_FIELD(S, debugRebuild)
        .Op("BuildSelection", &S::BuildSelection)
        .Op("ReBuildSelection", &S::ReBuildSelection)
        .Op("Show", &S::Show)
        .Op("Hide", &S::Hide);
    // Only the name is entered, without a base, so the registry is not told of any tie to
    // MenuItem.
    r.Register<MenuCheckbox>("MenuCheckbox");
    using K = CursorSelector;
    // ConfirmLevelRestart switches a menu's selectors off through the component's enabled state,
    // not through a field listed here, and later switches on only those it had switched off.
    r.Register<K>("CursorSelector")
        .FZ_FIELD(K, selectorLocs)
        .FZ_FIELD(K, selectorLocsCol2)
        .FZ_FIELD(K, selectorLocsConsole)
        .FZ_FIELD(K, selectorLocsAndroid)
        .FZ_FIELD(K, hideCursor)
        .FZ_FIELD(K, uniqueFakeCursor)
        .FZ_FIELD(K, fakeCursorInitalHideTime)
        .FZ_FIELD(K, fakeCursorSr)
        .FZ_FIELD(K, fakeCursor)
        .FZ_FIELD(K, moveSound)
        .FZ_FIELD(K, gameMessage)
        .FZ_FIELD(K, wasMotionControls)
        .FZ_FIELD(K, selected)
        .FZ_FIELD(K, col)
        .FZ_FIELD(K, nextTimer)
        .FZ_FIELD(K, nextTime)
        .FZ_FIELD(K, initalMultiplier)
        .FZ_FIELD(K, gameCursor)
        .FZ_FIELD(K, gm)
        .FZ_FIELD(K, cam)
        .FZ_FIELD(K, tutorialSlectionChange)
        .FZ_FIELD(K, numItemsWhenTutorial)
        .FZ_FIELD(K, disableIfOffscreen)
        .FZ_FIELD(K, wasOffScreen)
        .FZ_FIELD(K, stickMargin)
        .Op("Down", &K::Down)
        .Op("Up", &K::Up);
}

// The entries down to MenuItemLanguage add only a name, since the fields they share are listed on
// MenuItem. A new field in one of these classes is not registered until it gets its own FZ_FIELD
// line here, as url has.
void RegisterPauseEntries(engine::TypeRegistry& r) {
    r.Register<MenuItemResume, MenuItem>("MenuItemResume");
    r.Register<MenuItemResetToCheckpoint, MenuItem>("MenuItemResetToCheckpoint");
    r.Register<MenuItemExitCourse, MenuItem>("MenuItemExitCourse");
    r.Register<MenuItemExitGame, MenuItem>("MenuItemExitGame");
    r.Register<MenuItemQuit, MenuItem>("MenuItemQuit");
    r.Register<MenuItemSettings, MenuItem>("MenuItemSettings");
    r.Register<MenuItemExitSettings, MenuItem>("MenuItemExitSettings");
    r.Register<MenuItemGraphics, MenuItem>("MenuItemGraphics");
    r.Register<MenuItemDifficulty, MenuItem>("MenuItemDifficulty");
    r.Register<MenuItemLanguage, MenuItem>("MenuItemLanguage");
    r.Register<MenuItemPrivacyPolicy, MenuItem>("MenuItemPrivacyPolicy")
        .FZ_FIELD(MenuItemPrivacyPolicy, url);
    using G = GoToTitleScreen;
    r.Register<G, MenuItem>("GoToTitleScreen")
        .FZ_FIELD(G, noSceneChangeEffect)
        .FZ_FIELD(G, goToScene)
        .FZ_FIELD(G, pixelate)
        .FZ_FIELD(G, pixelateIn)
        .FZ_FIELD(G, loading);
}

}  // namespace

// RegisterMenuFramework runs before RegisterPauseEntries, so MenuItem is already entered when the
// pause entries name it as their base. Keep a new helper after the one that registers its base
// types.
void RegisterFrontendTypes() {
    // Held by reference so that the helpers fill the shared registry itself.
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterWorldMapTypes();
    RegisterDialogs(r);
    RegisterMenuFramework(r);
    RegisterPauseEntries(r);
    RegisterSettingsTypes();
    RegisterTitleTypes(r);
}
