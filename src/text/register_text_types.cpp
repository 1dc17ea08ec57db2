#include "text/register_text_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "core/helpers/register_core_helper_types.h"
#include "core/input/register_core_input_types.h"
#include "core/movers/register_core_mover_types.h"
#include "core/movers/stay_on_object_xy.h"
#include "engine/object/type_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "text/cutscene_text_to_font.h"
#include "text/destroy_after_timer.h"
#include "text/font_handler.h"
#include "text/game_message.h"
#include "text/game_text.h"
#include "text/game_text_to_font.h"
#include "text/dialogue/dialogue.h"
#include "text/hud.h"
#include "text/hud/coin.h"
#include "text/hud/coin_hud.h"
#include "text/hud/hud_buttons.h"
#include "text/hud/number.h"
#include "text/hud/second_chance_icon.h"
#include "text/localized_text_database.h"
#include "text/make_drop_shadow.h"
#include "text/small_text_components.h"
#include "text/tutorial/hint_triggers.h"
#include "text/tutorial/message_triggers.h"
#include "text/tutorial/tutorial_effects.h"
#include "text/writer/cutscene_localized_text.h"
#include "text/writer/cutscene_text.h"

namespace {

void RegisterHudTypes(engine::TypeRegistry& r) {
    r.Register<HUD>("HUD")
        .Field("timeBar", &HUD::timeBar)
        .Field("inventory", &HUD::inventory)
        .Field("bubbleIcon", &HUD::bubbleIcon)
        .Field("bubbleArrow", &HUD::bubbleArrow)
        .Field("touchStuff", &HUD::touchStuff)
        .Field("touchMenuButton", &HUD::touchMenuButton)
        .Field("timeBarOnly", &HUD::timeBarOnly)
        .Field("inventoryOnly", &HUD::inventoryOnly)
        .Field("bubbleOnly", &HUD::bubbleOnly)
        .Field("touchOnly", &HUD::touchOnly)
        .Op("Hide", &HUD::Hide)
        .Op("Show", &HUD::Show)
        .Op("ShowOnlyBar", &HUD::ShowOnlyBar)
        .Op("ShowOnlyInventory", &HUD::ShowOnlyInventory)
        .Op("ShowBubbleWithArrow", &HUD::ShowBubbleWithArrow)
        .Op("ShowTouchOnly", &HUD::ShowTouchOnly);
    r.Register<Number>("Number")
        .Field("number", &Number::number)
        .Field("currentNumber", &Number::currentNumber)
        .Field("maxNumber", &Number::maxNumber)
        .Field("zeroEmptyDigits", &Number::zeroEmptyDigits)
        .Field("leftToRight", &Number::leftToRight)
        .Field("sortLayerName", &Number::sortLayerName)
        .Field("sortOrder", &Number::sortOrder)
        .Field("numbers", &Number::numbers)
        .Field("infinity", &Number::infinity)
        .Field("allowNegative", &Number::allowNegative)
        .Field("hidden", &Number::hidden)
        .Field("numPixSize", &Number::numPixSize)
        .Field("numberUpdateParticle", &Number::numberUpdateParticle)
        .Field("notEnabled", &Number::notEnabled)
        .Op("Enable", &Number::Enable)
        .Op("Disable", &Number::Disable)
        .Op("DisplayNumber", &Number::DisplayNumber);
    r.Register<Coin>("Coin")
        .Field("bigCoin", &Coin::bigCoin)
        .Field("pickupSound", &Coin::pickupSound)
        .Field("pickupEffect", &Coin::pickupEffect)
        .Field("particle", &Coin::particle)
        .Field("alreadyCollectedSprite", &Coin::alreadyCollectedSprite)
        .Field("aquired", &Coin::aquired)
        .Field("sparkle", &Coin::sparkle)
        .Op("Collect", &Coin::Collect);
    r.Register<CoinHud>("CoinHud")
        .Field("coinsFound", &CoinHud::coinsFound)
        .Field("totalCoins", &CoinHud::totalCoins)
        .Field("specialCoinIcon", &CoinHud::specialCoinIcon);
    r.Register<SecondChanceIcon>("SecondChanceIcon")
        .Field("enabledSprite", &SecondChanceIcon::enabledSprite)
        .Field("usedSprite", &SecondChanceIcon::usedSprite)
        .Field("thirdChance", &SecondChanceIcon::thirdChance)
        .Field("usedTime", &SecondChanceIcon::usedTime);
    r.Register<PauseIOS, Button>("PauseIOS")
        .Field("buttonPos", &PauseIOS::buttonPos)
        .Field("hidden", &PauseIOS::hidden);
    r.Register<MoveOnConsole>("MoveOnConsole")
        .Field("moveAmount", &MoveOnConsole::moveAmount)
        .Field("dockedMoveAmount", &MoveOnConsole::dockedMoveAmount)
        .Field("mobileMove", &MoveOnConsole::mobileMove)
        .Field("mobileMoveJoystic", &MoveOnConsole::mobileMoveJoystic)
        .Field("mobileMoveDebugMode", &MoveOnConsole::mobileMoveDebugMode)
        .Field("iosMove", &MoveOnConsole::iosMove);
    r.Register<Letter>("Letter")
        .Field("writeAnimation", &Letter::writeAnimation)
        .Field("letterSprite", &Letter::letterSprite);
    r.Register<Dialogue>("Dialogue")
        .Field("lines", &Dialogue::lines)
        .Field("fontPath", &Dialogue::fontPath)
        .Field("space", &Dialogue::space)
        .Field("lineHeight", &Dialogue::lineHeight)
        .Field("lettersPerLine", &Dialogue::lettersPerLine)
        .Field("letterTime", &Dialogue::letterTime)
        .Field("scrollTime", &Dialogue::scrollTime)
        .Field("textStartPos", &Dialogue::textStartPos)
        .Field("readyToClose", &Dialogue::readyToClose)
        .Field("writingComplete", &Dialogue::writingComplete);
}

void RegisterTutorialTypes(engine::TypeRegistry& r) {
    r.Register<ReadSign>("ReadSign")
        .Field("message", &ReadSign::message)
        .Field("hideSign", &ReadSign::hideSign)
        .Field("shown", &ReadSign::shown)
        .Field("sr", &ReadSign::sr);
    r.Register<WriteTextOnContact>("WriteTextOnContact")
        .Field("text", &WriteTextOnContact::text)
        .Field("showBar", &WriteTextOnContact::showBar)
        .Field("showTouch", &WriteTextOnContact::showTouch)
        .Field("showInventory", &WriteTextOnContact::showInventory)
        .Field("showFullHud", &WriteTextOnContact::showFullHud)
        .Field("showBubble", &WriteTextOnContact::showBubble)
        .Field("destroyObj", &WriteTextOnContact::destroyObj)
        .Field("destroyObj2", &WriteTextOnContact::destroyObj2)
        .Field("destroyObj3", &WriteTextOnContact::destroyObj3)
        .Field("destroyAfterTimer", &WriteTextOnContact::destroyAfterTimer)
        .Field("enableHud", &WriteTextOnContact::enableHud)
        .Field("shown", &WriteTextOnContact::shown);
    r.Register<CameraOffsetChangeOnContact>("CameraOffsetChangeOnContact")
        .Field("newCamOffset", &CameraOffsetChangeOnContact::newCamOffset)
        .Field("activated", &CameraOffsetChangeOnContact::activated);
    r.Register<ReplaceStuckMessage>("ReplaceStuckMessage")
        .Field("newMessage", &ReplaceStuckMessage::newMessage)
        .Field("reduceTimerBy", &ReplaceStuckMessage::reduceTimerBy)
        .Field("advanceFarthestPointBy", &ReplaceStuckMessage::advanceFarthestPointBy)
        .Field("inRange", &ReplaceStuckMessage::inRange);
    r.Register<FreezeTimeReminder>("FreezeTimeReminder")
        .Field("reminder", &FreezeTimeReminder::reminder)
        .Field("timeHasBeenFrozen", &FreezeTimeReminder::timeHasBeenFrozen)
        .Field("startTime", &FreezeTimeReminder::startTime)
        .Field("shown", &FreezeTimeReminder::shown);
    r.Register<BubbleTutorial>("BubbleTutorial")
        .Field("happend", &BubbleTutorial::happend)
        .Field("foundeasyBubble", &BubbleTutorial::foundeasyBubble);
    r.Register<TurnOffBubble>("TurnOffBubble");
    r.Register<TUTORIAL>("TUTORIAL");
    r.Register<TutorialLevel>("TutorialLevel");
    r.Register<TutorialWhiteOut>("TutorialWhiteOut")
        .Field("whiteTime", &TutorialWhiteOut::whiteTime)
        .Field("preActive", &TutorialWhiteOut::preActive)
        .Field("triggered", &TutorialWhiteOut::triggered)
        .Field("useTrigger", &TutorialWhiteOut::useTrigger)
        .Field("startColor", &TutorialWhiteOut::startColor)
        .Field("endColor", &TutorialWhiteOut::endColor)
        .Field("sound", &TutorialWhiteOut::sound)
        .Field("sr", &TutorialWhiteOut::sr);
    r.Register<BlackIn>("BlackIn")
        .Field("startColor", &BlackIn::startColor)
        .Field("endColor", &BlackIn::endColor)
        .Field("wait", &BlackIn::wait)
        .Field("fadeTime", &BlackIn::fadeTime)
        .Field("sr", &BlackIn::sr);
    r.Register<ColorOverTime>("ColorOverTime")
        .Field("startColor", &ColorOverTime::startColor)
        .Field("endColor", &ColorOverTime::endColor)
        .Field("totalTime", &ColorOverTime::totalTime)
        .Field("initalDelay", &ColorOverTime::initalDelay)
        .Field("sr", &ColorOverTime::sr);
    r.Register<TutorialPirateShip>("TutorialPirateShip").Field("speed", &TutorialPirateShip::speed);
}

}  // namespace

void RegisterTextTypes() {
    // The HUD keeps to the camera, the coins bob with the core's movers and carry the core's
    // shadow and sparkle helpers, and the HUD's touch group holds the core's touch buttons.
    RegisterCoreMoverTypes();
    RegisterCoreInputTypes();
    RegisterCoreHelperTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    if (r.Find("GameText")) return;
    RegisterHudTypes(r);
    r.Register<DestroyAfterTimer>("DestroyAfterTimer")
        .Field("destroyTimer", &DestroyAfterTimer::destroyTimer);
    r.Register<GameMessage>("GameMessage")
        .Field("textFile", &GameMessage::textFile)
        .Field("textKey", &GameMessage::textKey)
        .Field("textKeyMouse", &GameMessage::textKeyMouse)
        .Field("textKeyTouch", &GameMessage::textKeyTouch)
        .Field("readyToDisplay", &GameMessage::readyToDisplay)
        .Field("message", &GameMessage::message)
        .Field("mouseModMessage", &GameMessage::mouseModMessage)
        .Field("touchModMessage", &GameMessage::touchModMessage)
        .Field("alternateMessageForMouseMode", &GameMessage::alternateMessageForMouseMode)
        .Field("text", &GameMessage::text)
        .Field("messageStarted", &GameMessage::messageStarted)
        .Field("messageOpen", &GameMessage::messageOpen)
        .Field("messageClosing", &GameMessage::messageClosing)
        .Field("doGanbare", &GameMessage::doGanbare)
        .Field("messageBg", &GameMessage::messageBg)
        .Field("openMessageBoxSound", &GameMessage::openMessageBoxSound)
        .Field("showTextOnceKey", &GameMessage::showTextOnceKey)
        .Field("maskOpenTime", &GameMessage::maskOpenTime)
        .Field("messageTime", &GameMessage::messageTime)
        .Field("remeberIfCursorIsHidden", &GameMessage::remeberIfCursorIsHidden)
        .Field("dontUnpauseOnClose", &GameMessage::dontUnpauseOnClose)
        .Field("timer", &GameMessage::timer)
        .Field("spriteMask", &GameMessage::spriteMask)
        .Op("EndMessage", &GameMessage::EndMessage)
        .Op("StartMessage", &GameMessage::StartMessage);
    r.Register<GameMessageTutorialA, GameMessage>("GameMessageTutorialA")
        .Field("careAboutCpLevel", &GameMessageTutorialA::careAboutCpLevel);
    r.Register<GameMessageTutorialB, GameMessage>("GameMessageTutorialB")
        .Field("stay", &GameMessageTutorialB::stay);
    r.Register<CutsceneText>("CutsceneText")
        .Field("textFile", &CutsceneText::textFile)
        .Field("text", &CutsceneText::text)
        .Field("font", &CutsceneText::font)
        .Field("sortingLayerName", &CutsceneText::sortingLayerName)
        .Field("sortingOrder", &CutsceneText::sortingOrder)
        .Field("spriteMaskInteraction", &CutsceneText::spriteMaskInteraction)
        .Field("centeredForOneLineText", &CutsceneText::centeredForOneLineText)
        .Field("letterWidth", &CutsceneText::letterWidth)
        .Field("lineHeight", &CutsceneText::lineHeight)
        .Field("forceUppercase", &CutsceneText::forceUppercase)
        .Field("lineWidth", &CutsceneText::lineWidth)
        .Field("letterTime", &CutsceneText::letterTime)
        .Field("useUnscaledTime", &CutsceneText::useUnscaledTime)
        .Field("writeImmediatly", &CutsceneText::writeImmediatly)
        .Field("complete", &CutsceneText::complete)
        .Field("readyToWrite", &CutsceneText::readyToWrite)
        .Field("reWrite", &CutsceneText::reWrite)
        .Field("preWritePause", &CutsceneText::preWritePause)
        .Field("textStyle", &CutsceneText::textStyle)
        .Field("buttonPromptSpriteTest", &CutsceneText::buttonPromptSpriteTest)
        .Field("textKey", &CutsceneText::textKey)
        .Field("textKeyMouse", &CutsceneText::textKeyMouse)
        .Field("textKeyTouch", &CutsceneText::textKeyTouch)
        .Op("StartWriting", &CutsceneText::StartWriting)
        .Op("HideTrueFont", &CutsceneText::HideTrueFont);
    r.Register<CutsceneLocalizedText>("CutsceneLocalizedText")
        .Field("textFile", &CutsceneLocalizedText::textFile)
        .Field("textKey", &CutsceneLocalizedText::textKey)
        .Field("keyForMouseControls", &CutsceneLocalizedText::keyForMouseControls)
        .Field("keyForTouchControls", &CutsceneLocalizedText::keyForTouchControls)
        .Field("cutsceneText", &CutsceneLocalizedText::cutsceneText)
        .Op("Localize", &CutsceneLocalizedText::Localize);
    RegisterTutorialTypes(r);
    r.Register<LocalizedTextDatabase>("LocalizedTextDatabase")
        .Field("textFile", &LocalizedTextDatabase::textFile)
        .Op("GetText", static_cast<void (LocalizedTextDatabase::*)()>(&LocalizedTextDatabase::GetText))
        .Op("Reparce", &LocalizedTextDatabase::Reparce);
    r.Register<LocalizedWorldText>("LocalizedWorldText")
        .Field("textFile", &LocalizedWorldText::textFile)
        .Op("GetText", &LocalizedWorldText::GetText);
    r.Register<GetText>("GetText");
    r.Register<TextMeshLocalizator>("TextMeshLocalizator");
    r.Register<TextMeshLocatiazator>("TextMeshLocatiazator");
    r.Register<FontHandler>("FontHandler")
        .Field("textWidth", &FontHandler::textWidth)
        .Field("textHeight", &FontHandler::textHeight)
        .Field("vOffset", &FontHandler::vOffset)
        .Field("forceLineHeightToTextHeight", &FontHandler::forceLineHeightToTextHeight)
        .Field("centerAsYouWrite", &FontHandler::centerAsYouWrite);
    r.Register<GameText>("GameText")
        .Field("key", &GameText::key)
        .Field("textDatabase", &GameText::textDatabase)
        .Field("text", &GameText::text)
        .Field("font", &GameText::font)
        .Field("sortingLayerName", &GameText::sortingLayerName)
        .Field("sortingOrder", &GameText::sortingOrder)
        .Field("spriteMaskInteraction", &GameText::spriteMaskInteraction)
        .Field("centered", &GameText::centered)
        .Field("centeredOneLineText", &GameText::centeredOneLineText)
        .Field("forceUpper", &GameText::forceUpper)
        .Field("letterWidth", &GameText::letterWidth)
        .Field("lineHeight", &GameText::lineHeight)
        .Field("preWritePause", &GameText::preWritePause)
        .Field("dontWriteImmediatly", &GameText::dontWriteImmediatly)
        .Field("textStyle", &GameText::textStyle)
        .Field("forceBitmap", &GameText::forceBitmap)
        .Field("swapCharLimit", &GameText::swapCharLimit)
        .Field("swapChar", &GameText::swapChar)
        .Field("rightAligned", &GameText::rightAligned)
        .Field("color", &GameText::color)
        .Op("StartWriting", &GameText::StartWriting)
        .Op("DeleteText", &GameText::DeleteText)
        .Op("Initialize", &GameText::Initialize);
    r.Register<GameTextToFont>("GameTextToFont");
    r.Register<CutsceneTextToFont>("CutsceneTextToFont");
    r.Register<MakeDropShadow>("MakeDropShadow")
        .Field("remakeShadow", &MakeDropShadow::remakeShadow)
        .Field("fontColor", &MakeDropShadow::fontColor)
        .Field("shadowColor", &MakeDropShadow::shadowColor)
        .Field("otherColor", &MakeDropShadow::otherColor)
        .Field("otherColor2", &MakeDropShadow::otherColor2)
        .Field("surrounded", &MakeDropShadow::surrounded)
        .Field("upperOffset", &MakeDropShadow::upperOffset)
        .Field("extraDrop", &MakeDropShadow::extraDrop)
        .Field("father", &MakeDropShadow::father)
        .Field("currentText", &MakeDropShadow::currentText)
        .Field("waitTic", &MakeDropShadow::waitTic)
        .Op("MakeShadow", &MakeDropShadow::MakeShadow);
    r.Register<SpriteText>("SpriteText");
    r.Register<OnlyShowOnEnglish>("OnlyShowOnEnglish");
}
