/*
 * Describes the title, graphics-style, small scene and demo components to the engine's type
 * registry. Each entry ties a C++ type to a text name, and many also list fields and bind methods
 * to named operations. The single public function passes one registry through four helpers, each
 * with its own group of types. References that a component fetches for itself at start, such as
 * the game manager, are mostly left out of the lists.
 */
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
    r.Register<TitleScreen>("TitleScreen").FZ_FIELD(TitleScreen, titleMusic);
    r.Register<ClickToStart>("ClickToStart")
        .FZ_FIELD(ClickToStart, move)
        .FZ_FIELD(ClickToStart, waitTime)
        .FZ_FIELD(ClickToStart, whiteFlash)
        .FZ_FIELD(ClickToStart, click)
        .FZ_FIELD(ClickToStart, slots)
        .FZ_FIELD(ClickToStart, eraseSlot);
    // Start hides the object whatever the hidden field held before, so a preset value does not
    // last.
    r.Register<RemoveClickToStart>("RemoveClickToStart")
        .FZ_FIELD(RemoveClickToStart, inverse)
        .FZ_FIELD(RemoveClickToStart, hidden)
        .Op("Hide", &RemoveClickToStart::Hide)
        .Op("Show", &RemoveClickToStart::Show);
    // The dir field does double duty: it multiplies the distance moved, and its sign selects which
    // of the two times follows the move.
    r.Register<BlinkingText>("BlinkingText")
        .FZ_FIELD(BlinkingText, timeA)
        .FZ_FIELD(BlinkingText, timeB)
        .FZ_FIELD(BlinkingText, preAppearTime)
        .FZ_FIELD(BlinkingText, dist)
        .FZ_FIELD(BlinkingText, timer)
        .FZ_FIELD(BlinkingText, dir)
        .Op("Blink", &BlinkingText::Blink);
    // Both positions are local to the parent. The time field is added to, not reset, so a preset
    // value starts the jump partway, and a preset done ends it at the first step after the delay.
    r.Register<FuzzleJumpEntrance>("FuzzleJumpEntrance")
        .FZ_FIELD(FuzzleJumpEntrance, totalTime)
        .FZ_FIELD(FuzzleJumpEntrance, startPos)
        .FZ_FIELD(FuzzleJumpEntrance, endPos)
        .FZ_FIELD(FuzzleJumpEntrance, initalDelay)
        .FZ_FIELD(FuzzleJumpEntrance, sinY)
        .FZ_FIELD(FuzzleJumpEntrance, time)
        .FZ_FIELD(FuzzleJumpEntrance, done);
    // Set flashTime to choose the length: Awake copies it over totalFlashTime and looks up sr
    // itself, so values given to those two earlier are replaced.
    r.Register<WhiteFlash>("WhiteFlash")
        .FZ_FIELD(WhiteFlash, flashing)
        .FZ_FIELD(WhiteFlash, flashTime)
        .FZ_FIELD(WhiteFlash, clear)
        .FZ_FIELD(WhiteFlash, white)
        .FZ_FIELD(WhiteFlash, totalFlashTime)
        .FZ_FIELD(WhiteFlash, sr)
        .FZ_FIELD(WhiteFlash, unscaledTime)
        .Op("Flash", &WhiteFlash::Flash)
        .Op("SetSize", &WhiteFlash::SetSize);
    // The operation checks neither the timer nor the transitioning flag, so calling it directly
    // leaves the screen at once; those guards sit in Update.
    r.Register<WaysToPlayScreen>("WaysToPlayScreen")
        .FZ_FIELD(WaysToPlayScreen, titleScene)
        .FZ_FIELD(WaysToPlayScreen, noInterractTimer)
        .FZ_FIELD(WaysToPlayScreen, transitioning)
        .Op("GoToScene", &WaysToPlayScreen::GoToScene);
    // The name is joined to a language folder and gets ".json" added when looked up, so it carries
    // neither. An empty anim is filled from the same object.
    r.Register<GetLocalizedAnimation>("GetLocalizedAnimation")
        .FZ_FIELD(GetLocalizedAnimation, LocalizedAnimName)
        .FZ_FIELD(GetLocalizedAnimation, anim);
    // This one has no name field because the component asks for "logo" in code.
    r.Register<GetLocalizedLogo>("GetLocalizedLogo");
    r.Register<GetLocalizedObject>("GetLocalizedObject")
        .FZ_FIELD(GetLocalizedObject, LocalizedObjName);
}

void RegisterGraphicsStyle(engine::TypeRegistry& r) {
    using S = ChooseGraphicStyleSmooth;
    // The two operations change the look and the disabled flag but not the game's smoothing
    // setting. The two buttons of a pair need opposite smoothing values, or both would count as
    // chosen at once.
    r.Register<S, Button>("ChooseGraphicStyleSmooth")
        .FZ_FIELD(S, otherButton)
        .FZ_FIELD(S, okButton)
        .FZ_FIELD(S, disabledSprite)
        .FZ_FIELD(S, disabledSpriteDown)
        .FZ_FIELD(S, enabledSprite)
        .FZ_FIELD(S, enabledSpriteDown)
        .FZ_FIELD(S, smoothing)
        .FZ_FIELD(S, selectSound)
        .FZ_FIELD(S, mouseDownSound)
        .FZ_FIELD(S, loading)
        .FZ_FIELD(S, disabled)
        .FZ_FIELD(S, initilized)
        .Op("EnableButton", &S::EnableButton)
        .Op("DisableButton", &S::DisableButton);
    using B = ChooseGraphicStyleButton;
    // Start works out showing from waitToAppear, so a preset value is replaced. The timer is not
    // reset, so a preset value counts towards the wait.
    r.Register<B, Button>("ChooseGraphicStyleButton")
        .FZ_FIELD(B, waitToAppear)
        .FZ_FIELD(B, showing)
        .FZ_FIELD(B, timer)
        .FZ_FIELD(B, goToScene)
        .FZ_FIELD(B, loading)
        .Op("EndTimer", &B::EndTimer)
        .Op("LoadLevel", &B::LoadLevel);
}

void RegisterSmall(engine::TypeRegistry& r) {
    // The next three types name LinkButton as their base rather than Button, matching their C++
    // classes, which take its pause check and link handling.
    r.Register<LinkButton, Button>("LinkButton");
    r.Register<EShopButton, LinkButton>("EShopButton");
    r.Register<TwitterButton, LinkButton>("TwitterButton");
    r.Register<WishlistButton, LinkButton>("WishlistButton");
    r.Register<DebugModeWarning>("DebugModeWarning");
    r.Register<DontShowIfProduction>("DontShowIfProduction");
    // An empty keyboardKey leaves the prompt on its own text for every device.
    r.Register<KeyboardPromptText>("KeyboardPromptText")
        .FZ_FIELD(KeyboardPromptText, keyboardKey);
    // The hidden field says the object already stands 10 units up, so presetting it makes the
    // first showing move the object down by 10.
    r.Register<HideShowIfCursorMode>("HideShowIfCursorMode")
        .FZ_FIELD(HideShowIfCursorMode, hideIfMouse)
        .FZ_FIELD(HideShowIfCursorMode, hidden);
    r.Register<AutoHideHud>("AutoHideHud").FZ_FIELD(AutoHideHud, showGrid);
    r.Register<MaskMimicsSR>("MaskMimicsSR")
        .FZ_FIELD(MaskMimicsSR, mask)
        .FZ_FIELD(MaskMimicsSR, sr)
        .Op("MakeSame", &MaskMimicsSR::MakeSame);
    // The two amounts matter only with moveInstead set; otherwise the object is removed in a
    // tutorial.
    r.Register<RemoveOnTutorial>("RemoveOnTutorial")
        .FZ_FIELD(RemoveOnTutorial, moveInstead)
        .FZ_FIELD(RemoveOnTutorial, moveAmount)
        .FZ_FIELD(RemoveOnTutorial, demoAmount);
    r.Register<Rotate>("Rotate")
        .FZ_FIELD(Rotate, roation)
        .FZ_FIELD(Rotate, speed)
        .FZ_FIELD(Rotate, useUnscaledTime);
    // A preset sinTime offsets the swing, which keeps several objects out of step. At frequency 5,
    // a value of 0.314 starts near the top, since 5 * 0.314 is about a quarter turn.
    r.Register<SinRotate>("SinRotate")
        .FZ_FIELD(SinRotate, initialRot)
        .FZ_FIELD(SinRotate, rotAmmount)
        .FZ_FIELD(SinRotate, frequency)
        .FZ_FIELD(SinRotate, sinTime)
        .FZ_FIELD(SinRotate, useUnscaledTime)
        .FZ_FIELD(SinRotate, debug);
    r.Register<SinScale>("SinScale")
        .FZ_FIELD(SinScale, frequency)
        .FZ_FIELD(SinScale, sinTime)
        .FZ_FIELD(SinScale, useUnscaledTime)
        .FZ_FIELD(SinScale, maxScale)
        .FZ_FIELD(SinScale, minScale)
        .FZ_FIELD(SinScale, debug);
}

void RegisterDemo(engine::TypeRegistry& r) {
    r.Register<DemoMode>("DemoMode");
    r.Register<DemoWorld>("DemoWorld").FZ_FIELD(DemoWorld, currentWorld);
    r.Register<DemoFlag>("DemoFlag");
    r.Register<HideDemoButtons>("HideDemoButtons");
    r.Register<QuitDemo, Button>("QuitDemo");
    r.Register<ExitListener>("ExitListener").Op("ExitListen", &ExitListener::ExitListen);
    r.Register<DemoEnd>("DemoEnd")
        .FZ_FIELD(DemoEnd, stage)
        .FZ_FIELD(DemoEnd, stageTime)
        .FZ_FIELD(DemoEnd, thankYouText)
        .FZ_FIELD(DemoEnd, blackbar)
        .FZ_FIELD(DemoEnd, greaterAdventureA)
        .FZ_FIELD(DemoEnd, greaterAdventureB)
        .FZ_FIELD(DemoEnd, music)
        .FZ_FIELD(DemoEnd, eShop)
        .FZ_FIELD(DemoEnd, wishlist)
        .FZ_FIELD(DemoEnd, twitter)
        .FZ_FIELD(DemoEnd, feedback)
        .FZ_FIELD(DemoEnd, quit)
        .FZ_FIELD(DemoEnd, lastLevel)
        .FZ_FIELD(DemoEnd, eShopGoalPos)
        .FZ_FIELD(DemoEnd, wishlistGoalPos)
        .FZ_FIELD(DemoEnd, twitterGoalPos)
        .FZ_FIELD(DemoEnd, feedbackGoalPos)
        .FZ_FIELD(DemoEnd, quitPos)
        .Op("SaveLevelCompleted", &DemoEnd::SaveLevelCompleted)
        .Op("SaveWorldsCompleted", &DemoEnd::SaveWorldsCompleted);
}

}  // namespace

// A new component of these groups has to be added to one of the helpers, as this function
// registers nothing itself.
void RegisterTitleTypes(engine::TypeRegistry& r) {
    RegisterTitle(r);
    RegisterGraphicsStyle(r);
    RegisterSmall(r);
    RegisterDemo(r);
}
