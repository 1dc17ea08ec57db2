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

void RegisterDialogs(engine::TypeRegistry& r) {
    r.Register<Warning>("Warning")
        .Field("yes", &Warning::yes)
        .Field("no", &Warning::no)
        .Op("Die", &Warning::Die);
    using W = WarningYesNoButton;
    r.Register<W, Button>("WarningYesNoButton")
        .Field("acceptButton", &W::acceptButton)
        .Field("message", &W::message)
        .Field("sound", &W::sound)
        .Field("waitToAppear", &W::waitToAppear)
        .Field("timer", &W::timer)
        .Field("hidden", &W::hidden)
        .Field("warning", &W::warning);
    r.Register<ExitYesNoButton, W>("ExitYesNoButton").Op("Exit", &ExitYesNoButton::Exit);
    using C = ClosePopupDialouge;
    r.Register<C, Button>("ClosePopupDialouge")
        .Field("message", &C::message)
        .Field("sound", &C::sound)
        .Field("mouseOverSprite", &C::mouseOverSprite)
        .Field("mouseOverSound", &C::mouseOverSound)
        .Field("waitToAppear", &C::waitToAppear)
        .Field("timer", &C::timer)
        .Field("gm", &C::gm);
    r.Register<EnableSecondChanceButton, C>("EnableSecondChanceButton")
        .Field("activate", &EnableSecondChanceButton::activate);
}

void RegisterMenuFramework(engine::TypeRegistry& r) {
    r.Register<MenuItem>("MenuItem")
        .Field("key", &MenuItem::key)
        .Field("textDatabase", &MenuItem::textDatabase)
        .Field("_localizedText", &MenuItem::_localizedText)
        .Field("selected", &MenuItem::selected)
        .Field("onRelease", &MenuItem::onRelease)
        .Field("hover", &MenuItem::hover)
        .Field("click", &MenuItem::click)
        .Field("im", &MenuItem::im)
        .Field("gm", &MenuItem::gm)
        .Field("boxCollider2D", &MenuItem::boxCollider2D)
        .Field("selection", &MenuItem::selection)
        .Field("selectionTextBuilt", &MenuItem::selectionTextBuilt)
        .Field("backOutButton", &MenuItem::backOutButton)
        .Field("backoutCooldown", &MenuItem::backoutCooldown)
        .Field("languageSelectScreen", &MenuItem::languageSelectScreen)
        .Field("lanSelctTimer", &MenuItem::lanSelctTimer)
        .Op("Select", &MenuItem::Select)
        .Op("DeSelect", &MenuItem::DeSelect)
        .Op("ClickItem", &MenuItem::ClickItem);
    using S = MenuSelection;
    r.Register<S>("MenuSelection")
        .Field("selectionCap", &S::selectionCap)
        .Field("selectionBar", &S::selectionBar)
        .Field("manualLength", &S::manualLength)
        .Field("length", &S::length)
        .Field("xOffset", &S::xOffset)
        .Field("leftAligned", &S::leftAligned)
        .Field("minLength", &S::minLength)
        .Field("bar", &S::bar)
        .Field("capLeft", &S::capLeft)
        .Field("capRight", &S::capRight)
        .Field("built", &S::built)
        .Field("debugRebuild", &S::debugRebuild)
        .Op("BuildSelection", &S::BuildSelection)
        .Op("ReBuildSelection", &S::ReBuildSelection)
        .Op("Show", &S::Show)
        .Op("Hide", &S::Hide);
    r.Register<MenuCheckbox>("MenuCheckbox");
    using K = CursorSelector;
    r.Register<K>("CursorSelector")
        .Field("selectorLocs", &K::selectorLocs)
        .Field("selectorLocsCol2", &K::selectorLocsCol2)
        .Field("selectorLocsConsole", &K::selectorLocsConsole)
        .Field("selectorLocsAndroid", &K::selectorLocsAndroid)
        .Field("hideCursor", &K::hideCursor)
        .Field("uniqueFakeCursor", &K::uniqueFakeCursor)
        .Field("fakeCursorInitalHideTime", &K::fakeCursorInitalHideTime)
        .Field("fakeCursorSr", &K::fakeCursorSr)
        .Field("fakeCursor", &K::fakeCursor)
        .Field("moveSound", &K::moveSound)
        .Field("gameMessage", &K::gameMessage)
        .Field("wasMotionControls", &K::wasMotionControls)
        .Field("selected", &K::selected)
        .Field("col", &K::col)
        .Field("nextTimer", &K::nextTimer)
        .Field("nextTime", &K::nextTime)
        .Field("initalMultiplier", &K::initalMultiplier)
        .Field("gameCursor", &K::gameCursor)
        .Field("gm", &K::gm)
        .Field("cam", &K::cam)
        .Field("tutorialSlectionChange", &K::tutorialSlectionChange)
        .Field("numItemsWhenTutorial", &K::numItemsWhenTutorial)
        .Field("disableIfOffscreen", &K::disableIfOffscreen)
        .Field("wasOffScreen", &K::wasOffScreen)
        .Field("stickMargin", &K::stickMargin)
        .Op("Down", &K::Down)
        .Op("Up", &K::Up);
}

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
        .Field("url", &MenuItemPrivacyPolicy::url);
    using G = GoToTitleScreen;
    r.Register<G, MenuItem>("GoToTitleScreen")
        .Field("noSceneChangeEffect", &G::noSceneChangeEffect)
        .Field("goToScene", &G::goToScene)
        .Field("pixelate", &G::pixelate)
        .Field("pixelateIn", &G::pixelateIn)
        .Field("loading", &G::loading);
}

}  // namespace

void RegisterFrontendTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterWorldMapTypes();
    RegisterDialogs(r);
    RegisterMenuFramework(r);
    RegisterPauseEntries(r);
    RegisterSettingsTypes();
    RegisterTitleTypes(r);
}
