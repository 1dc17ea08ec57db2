#include "frontend/title/register_title_types.h"

#include "core/movers/sin_y.h"
#include "core/save/erase_slot.h"
#include "core/save/save_slot.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/worldmap/level.h"
#include "text/game_text.h"
#include "frontend/title/demo.h"
#include "frontend/title/graphics_style.h"
#include "frontend/title/small_components.h"
#include "frontend/title/title_screen.h"

namespace {

void RegisterTitle(engine::TypeRegistry& r) {
    r.Register<TitleScreen>("TitleScreen").Field("titleMusic", &TitleScreen::titleMusic);
    r.Register<ClickToStart>("ClickToStart")
        .Field("move", &ClickToStart::move)
        .Field("waitTime", &ClickToStart::waitTime)
        .Field("whiteFlash", &ClickToStart::whiteFlash)
        .Field("click", &ClickToStart::click)
        .Field("slots", &ClickToStart::slots)
        .Field("eraseSlot", &ClickToStart::eraseSlot);
    r.Register<RemoveClickToStart>("RemoveClickToStart")
        .Field("inverse", &RemoveClickToStart::inverse)
        .Field("hidden", &RemoveClickToStart::hidden)
        .Op("Hide", &RemoveClickToStart::Hide)
        .Op("Show", &RemoveClickToStart::Show);
    r.Register<BlinkingText>("BlinkingText")
        .Field("timeA", &BlinkingText::timeA)
        .Field("timeB", &BlinkingText::timeB)
        .Field("preAppearTime", &BlinkingText::preAppearTime)
        .Field("dist", &BlinkingText::dist)
        .Field("timer", &BlinkingText::timer)
        .Field("dir", &BlinkingText::dir)
        .Op("Blink", &BlinkingText::Blink);
    r.Register<FuzzleJumpEntrance>("FuzzleJumpEntrance")
        .Field("totalTime", &FuzzleJumpEntrance::totalTime)
        .Field("startPos", &FuzzleJumpEntrance::startPos)
        .Field("endPos", &FuzzleJumpEntrance::endPos)
        .Field("initalDelay", &FuzzleJumpEntrance::initalDelay)
        .Field("sinY", &FuzzleJumpEntrance::sinY)
        .Field("time", &FuzzleJumpEntrance::time)
        .Field("done", &FuzzleJumpEntrance::done);
    r.Register<WhiteFlash>("WhiteFlash")
        .Field("flashing", &WhiteFlash::flashing)
        .Field("flashTime", &WhiteFlash::flashTime)
        .Field("clear", &WhiteFlash::clear)
        .Field("white", &WhiteFlash::white)
        .Field("totalFlashTime", &WhiteFlash::totalFlashTime)
        .Field("sr", &WhiteFlash::sr)
        .Field("unscaledTime", &WhiteFlash::unscaledTime)
        .Op("Flash", &WhiteFlash::Flash)
        .Op("SetSize", &WhiteFlash::SetSize);
    r.Register<WaysToPlayScreen>("WaysToPlayScreen")
        .Field("titleScene", &WaysToPlayScreen::titleScene)
        .Field("noInterractTimer", &WaysToPlayScreen::noInterractTimer)
        .Field("transitioning", &WaysToPlayScreen::transitioning)
        .Op("GoToScene", &WaysToPlayScreen::GoToScene);
    r.Register<GetLocalizedAnimation>("GetLocalizedAnimation")
        .Field("LocalizedAnimName", &GetLocalizedAnimation::LocalizedAnimName)
        .Field("anim", &GetLocalizedAnimation::anim);
    r.Register<GetLocalizedLogo>("GetLocalizedLogo");
    r.Register<GetLocalizedObject>("GetLocalizedObject")
        .Field("LocalizedObjName", &GetLocalizedObject::LocalizedObjName);
}

void RegisterGraphicsStyle(engine::TypeRegistry& r) {
    using S = ChooseGraphicStyleSmooth;
    r.Register<S, Button>("ChooseGraphicStyleSmooth")
        .Field("otherButton", &S::otherButton)
        .Field("okButton", &S::okButton)
        .Field("disabledSprite", &S::disabledSprite)
        .Field("disabledSpriteDown", &S::disabledSpriteDown)
        .Field("enabledSprite", &S::enabledSprite)
        .Field("enabledSpriteDown", &S::enabledSpriteDown)
        .Field("smoothing", &S::smoothing)
        .Field("selectSound", &S::selectSound)
        .Field("mouseDownSound", &S::mouseDownSound)
        .Field("loading", &S::loading)
        .Field("disabled", &S::disabled)
        .Field("initilized", &S::initilized)
        .Op("EnableButton", &S::EnableButton)
        .Op("DisableButton", &S::DisableButton);
    using B = ChooseGraphicStyleButton;
    r.Register<B, Button>("ChooseGraphicStyleButton")
        .Field("waitToAppear", &B::waitToAppear)
        .Field("showing", &B::showing)
        .Field("timer", &B::timer)
        .Field("goToScene", &B::goToScene)
        .Field("loading", &B::loading)
        .Op("EndTimer", &B::EndTimer)
        .Op("LoadLevel", &B::LoadLevel);
}

void RegisterSmall(engine::TypeRegistry& r) {
    r.Register<LinkButton, Button>("LinkButton");
    r.Register<EShopButton, LinkButton>("EShopButton");
    r.Register<TwitterButton, LinkButton>("TwitterButton");
    r.Register<WishlistButton, LinkButton>("WishlistButton");
    r.Register<DebugModeWarning>("DebugModeWarning");
    r.Register<DontShowIfProduction>("DontShowIfProduction");
    r.Register<KeyboardPromptText>("KeyboardPromptText")
        .Field("keyboardKey", &KeyboardPromptText::keyboardKey);
    r.Register<HideShowIfCursorMode>("HideShowIfCursorMode")
        .Field("hideIfMouse", &HideShowIfCursorMode::hideIfMouse)
        .Field("hidden", &HideShowIfCursorMode::hidden);
    r.Register<AutoHideHud>("AutoHideHud").Field("showGrid", &AutoHideHud::showGrid);
    r.Register<MaskMimicsSR>("MaskMimicsSR")
        .Field("mask", &MaskMimicsSR::mask)
        .Field("sr", &MaskMimicsSR::sr)
        .Op("MakeSame", &MaskMimicsSR::MakeSame);
    r.Register<RemoveOnTutorial>("RemoveOnTutorial")
        .Field("moveInstead", &RemoveOnTutorial::moveInstead)
        .Field("moveAmount", &RemoveOnTutorial::moveAmount)
        .Field("demoAmount", &RemoveOnTutorial::demoAmount);
    r.Register<Rotate>("Rotate")
        .Field("roation", &Rotate::roation)
        .Field("speed", &Rotate::speed)
        .Field("useUnscaledTime", &Rotate::useUnscaledTime);
    r.Register<SinRotate>("SinRotate")
        .Field("initialRot", &SinRotate::initialRot)
        .Field("rotAmmount", &SinRotate::rotAmmount)
        .Field("frequency", &SinRotate::frequency)
        .Field("sinTime", &SinRotate::sinTime)
        .Field("useUnscaledTime", &SinRotate::useUnscaledTime)
        .Field("debug", &SinRotate::debug);
    r.Register<SinScale>("SinScale")
        .Field("frequency", &SinScale::frequency)
        .Field("sinTime", &SinScale::sinTime)
        .Field("useUnscaledTime", &SinScale::useUnscaledTime)
        .Field("maxScale", &SinScale::maxScale)
        .Field("minScale", &SinScale::minScale)
        .Field("debug", &SinScale::debug);
}

void RegisterDemo(engine::TypeRegistry& r) {
    r.Register<DemoMode>("DemoMode");
    r.Register<DemoWorld>("DemoWorld").Field("currentWorld", &DemoWorld::currentWorld);
    r.Register<DemoFlag>("DemoFlag");
    r.Register<HideDemoButtons>("HideDemoButtons");
    r.Register<QuitDemo, Button>("QuitDemo");
    r.Register<ExitListener>("ExitListener").Op("ExitListen", &ExitListener::ExitListen);
    r.Register<DemoEnd>("DemoEnd")
        .Field("stage", &DemoEnd::stage)
        .Field("stageTime", &DemoEnd::stageTime)
        .Field("thankYouText", &DemoEnd::thankYouText)
        .Field("blackbar", &DemoEnd::blackbar)
        .Field("greaterAdventureA", &DemoEnd::greaterAdventureA)
        .Field("greaterAdventureB", &DemoEnd::greaterAdventureB)
        .Field("music", &DemoEnd::music)
        .Field("eShop", &DemoEnd::eShop)
        .Field("wishlist", &DemoEnd::wishlist)
        .Field("twitter", &DemoEnd::twitter)
        .Field("feedback", &DemoEnd::feedback)
        .Field("quit", &DemoEnd::quit)
        .Field("lastLevel", &DemoEnd::lastLevel)
        .Field("eShopGoalPos", &DemoEnd::eShopGoalPos)
        .Field("wishlistGoalPos", &DemoEnd::wishlistGoalPos)
        .Field("twitterGoalPos", &DemoEnd::twitterGoalPos)
        .Field("feedbackGoalPos", &DemoEnd::feedbackGoalPos)
        .Field("quitPos", &DemoEnd::quitPos)
        .Op("SaveLevelCompleted", &DemoEnd::SaveLevelCompleted)
        .Op("SaveWorldsCompleted", &DemoEnd::SaveWorldsCompleted);
}

}  // namespace

void RegisterTitleTypes(engine::TypeRegistry& r) {
    RegisterTitle(r);
    RegisterGraphicsStyle(r);
    RegisterSmall(r);
    RegisterDemo(r);
}
