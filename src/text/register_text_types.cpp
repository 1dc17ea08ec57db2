/*
 * Enters the text, HUD and tutorial component types in the engine's TypeRegistry, each under a
 * string name, many with chosen fields and named operations. RegisterTextTypes is the way in: it
 * runs the core registrations, returns if its own types are already there, and otherwise fills the
 * registry, handing it to two local helpers for the HUD and tutorial groups. GameMessage goes in
 * ahead of the two types that name it as their base. Members that a component works out for itself
 * at run time are often left out of its entry.
 */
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

// Called by RegisterTextTypes after its check for an earlier registration. There is no such check
// here, so a second caller would enter every HUD type again.
void RegisterHudTypes(engine::TypeRegistry& r) {
    // Op pairs a string with a member function. The two are separate arguments: renaming a HUD
    // method changes only the pointer, while changing the string changes the name by which the
    // operation is known.
    r.Register<HUD>("HUD")
        .FZ_FIELD(HUD, timeBar)
        .FZ_FIELD(HUD, inventory)
        .FZ_FIELD(HUD, bubbleIcon)
        .FZ_FIELD(HUD, bubbleArrow)
        .FZ_FIELD(HUD, touchStuff)
        .FZ_FIELD(HUD, touchMenuButton)
        .FZ_FIELD(HUD, timeBarOnly)
        .FZ_FIELD(HUD, inventoryOnly)
        .FZ_FIELD(HUD, bubbleOnly)
        .FZ_FIELD(HUD, touchOnly)
        .Op("Hide", &HUD::Hide)
        .Op("Show", &HUD::Show)
        .Op("ShowOnlyBar", &HUD::ShowOnlyBar)
        .Op("ShowOnlyInventory", &HUD::ShowOnlyInventory)
        .Op("ShowBubbleWithArrow", &HUD::ShowBubbleWithArrow)
        .Op("ShowTouchOnly", &HUD::ShowTouchOnly);
    r.Register<Number>("Number")
        .FZ_FIELD(Number, number)
        .FZ_FIELD(Number, currentNumber)
        .FZ_FIELD(Number, maxNumber)
        .FZ_FIELD(Number, zeroEmptyDigits)
        .FZ_FIELD(Number, leftToRight)
        .FZ_FIELD(Number, sortLayerName)
        .FZ_FIELD(Number, sortOrder)
        .FZ_FIELD(Number, numbers)
        .FZ_FIELD(Number, infinity)
        .FZ_FIELD(Number, allowNegative)
        .FZ_FIELD(Number, hidden)
        .FZ_FIELD(Number, numPixSize)
        .FZ_FIELD(Number, numberUpdateParticle)
        .FZ_FIELD(Number, notEnabled)
        .Op("Enable", &Number::Enable)
        .Op("Disable", &Number::Disable)
        .Op("DisplayNumber", &Number::DisplayNumber);
    r.Register<Coin>("Coin")
        .FZ_FIELD(Coin, bigCoin)
        .FZ_FIELD(Coin, pickupSound)
        .FZ_FIELD(Coin, pickupEffect)
        .FZ_FIELD(Coin, particle)
        .FZ_FIELD(Coin, alreadyCollectedSprite)
        .FZ_FIELD(Coin, aquired)
        .FZ_FIELD(Coin, sparkle)
        .Op("Collect", &Coin::Collect);
    r.Register<CoinHud>("CoinHud")
        .FZ_FIELD(CoinHud, coinsFound)
        .FZ_FIELD(CoinHud, totalCoins)
        .FZ_FIELD(CoinHud, specialCoinIcon);
    // Only the three sprites and usedTime are entered. Start and Update set the references, the on
    // flag and the timer while the game runs. Unless it is given another value, usedTime keeps its
    // default of 0.1.
    r.Register<SecondChanceIcon>("SecondChanceIcon")
        .FZ_FIELD(SecondChanceIcon, enabledSprite)
        .FZ_FIELD(SecondChanceIcon, usedSprite)
        .FZ_FIELD(SecondChanceIcon, thirdChance)
        .FZ_FIELD(SecondChanceIcon, usedTime);
    // The second template argument names the base type, Button; the fields listed here are given
    // as those of PauseIOS itself.
    r.Register<PauseIOS, Button>("PauseIOS")
        .FZ_FIELD(PauseIOS, buttonPos)
        .FZ_FIELD(PauseIOS, hidden);
    r.Register<MoveOnConsole>("MoveOnConsole")
        .FZ_FIELD(MoveOnConsole, moveAmount)
        .FZ_FIELD(MoveOnConsole, dockedMoveAmount)
        .FZ_FIELD(MoveOnConsole, mobileMove)
        .FZ_FIELD(MoveOnConsole, mobileMoveJoystic)
        .FZ_FIELD(MoveOnConsole, mobileMoveDebugMode)
        .FZ_FIELD(MoveOnConsole, iosMove);
    r.Register<Letter>("Letter")
        .FZ_FIELD(Letter, writeAnimation)
        .FZ_FIELD(Letter, letterSprite);
    r.Register<Dialogue>("Dialogue")
        .FZ_FIELD(Dialogue, lines)
        .FZ_FIELD(Dialogue, fontPath)
        .FZ_FIELD(Dialogue, space)
        .FZ_FIELD(Dialogue, lineHeight)
        .FZ_FIELD(Dialogue, lettersPerLine)
        .FZ_FIELD(Dialogue, letterTime)
        .FZ_FIELD(Dialogue, scrollTime)
        .FZ_FIELD(Dialogue, textStartPos)
        .FZ_FIELD(Dialogue, readyToClose)
        .FZ_FIELD(Dialogue, writingComplete);
}

// Called by RegisterTextTypes between the cutscene types and the text databases, and, like
// RegisterHudTypes, relies on that caller's check against entering its types twice. No type here
// names a base, so the entries do not depend on each other's order in that respect.
void RegisterTutorialTypes(engine::TypeRegistry& r) {
    r.Register<ReadSign>("ReadSign")
        .FZ_FIELD(ReadSign, message)
        .FZ_FIELD(ReadSign, hideSign)
        .FZ_FIELD(ReadSign, shown)
        .FZ_FIELD(ReadSign, sr);
    r.Register<WriteTextOnContact>("WriteTextOnContact")
        .FZ_FIELD(WriteTextOnContact, text)
        .FZ_FIELD(WriteTextOnContact, showBar)
        .FZ_FIELD(WriteTextOnContact, showTouch)
        .FZ_FIELD(WriteTextOnContact, showInventory)
        .FZ_FIELD(WriteTextOnContact, showFullHud)
        .FZ_FIELD(WriteTextOnContact, showBubble)
        .FZ_FIELD(WriteTextOnContact, destroyObj)
        .FZ_FIELD(WriteTextOnContact, destroyObj2)
        .FZ_FIELD(WriteTextOnContact, destroyObj3)
        .FZ_FIELD(WriteTextOnContact, destroyAfterTimer)
        .FZ_FIELD(WriteTextOnContact, enableHud)
        .FZ_FIELD(WriteTextOnContact, shown);
    r.Register<CameraOffsetChangeOnContact>("CameraOffsetChangeOnContact")
        .FZ_FIELD(CameraOffsetChangeOnContact, newCamOffset)
        .FZ_FIELD(CameraOffsetChangeOnContact, activated);
    r.Register<ReplaceStuckMessage>("ReplaceStuckMessage")
        .FZ_FIELD(ReplaceStuckMessage, newMessage)
        .FZ_FIELD(ReplaceStuckMessage, reduceTimerBy)
        .FZ_FIELD(ReplaceStuckMessage, advanceFarthestPointBy)
        .FZ_FIELD(ReplaceStuckMessage, inRange);
    r.Register<FreezeTimeReminder>("FreezeTimeReminder")
        .FZ_FIELD(FreezeTimeReminder, reminder)
        .FZ_FIELD(FreezeTimeReminder, timeHasBeenFrozen)
        .FZ_FIELD(FreezeTimeReminder, startTime)
        .FZ_FIELD(FreezeTimeReminder, shown);
    r.Register<BubbleTutorial>("BubbleTutorial")
        .FZ_FIELD(BubbleTutorial, happend)
        .FZ_FIELD(BubbleTutorial, foundeasyBubble);
    // Entered by name alone, without fields or operations, as are the next two types; the entry
    // ties the string to the type and nothing more.
    r.Register<TurnOffBubble>("TurnOffBubble");
    r.Register<TUTORIAL>("TUTORIAL");
    r.Register<TutorialLevel>("TutorialLevel");
    r.Register<TutorialWhiteOut>("TutorialWhiteOut")
        .FZ_FIELD(TutorialWhiteOut, whiteTime)
        .FZ_FIELD(TutorialWhiteOut, preActive)
        .FZ_FIELD(TutorialWhiteOut, triggered)
        .FZ_FIELD(TutorialWhiteOut, useTrigger)
        .FZ_FIELD(TutorialWhiteOut, startColor)
        .FZ_FIELD(TutorialWhiteOut, endColor)
        .FZ_FIELD(TutorialWhiteOut, sound)
        .FZ_FIELD(TutorialWhiteOut, sr);
    r.Register<BlackIn>("BlackIn")
        .FZ_FIELD(BlackIn, startColor)
        .FZ_FIELD(BlackIn, endColor)
        .FZ_FIELD(BlackIn, wait)
        .FZ_FIELD(BlackIn, fadeTime)
        .FZ_FIELD(BlackIn, sr);
    r.Register<ColorOverTime>("ColorOverTime")
        .FZ_FIELD(ColorOverTime, startColor)
        .FZ_FIELD(ColorOverTime, endColor)
        .FZ_FIELD(ColorOverTime, totalTime)
        .FZ_FIELD(ColorOverTime, initalDelay)
        .FZ_FIELD(ColorOverTime, sr);
    r.Register<TutorialPirateShip>("TutorialPirateShip").FZ_FIELD(TutorialPirateShip, speed);
}

}  // namespace

// The first call fills the registry and later ones stop at the check for "GameText". A new text
// type belongs below that check or in one of the helpers; above it, the type would be registered
// again on each call.
void RegisterTextTypes() {
    // The HUD keeps to the camera, the coins bob with the core's movers and carry the core's
    // shadow and sparkle helpers, and the HUD's touch group holds the core's touch buttons.
    RegisterCoreMoverTypes();
    // The three core calls stand before the early return, so each call of RegisterTextTypes
    // repeats them, even when the text types are already present.
    RegisterCoreInputTypes();
    RegisterCoreHelperTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // One name stands for the whole set. GameText is entered near the end, after both helpers, so
    // finding it means an earlier call got that far. If the name changes at its registration it
    // must change here too, or a second call would register everything below again.
    if (r.Find("GameText")) return;
    RegisterHudTypes(r);
    r.Register<DestroyAfterTimer>("DestroyAfterTimer")
        .FZ_FIELD(DestroyAfterTimer, destroyTimer);
    // Entered before GameMessageTutorialA and GameMessageTutorialB, which name it as their base;
    // keep that order when moving entries.
    r.Register<GameMessage>("GameMessage")
        .FZ_FIELD(GameMessage, textFile)
        .FZ_FIELD(GameMessage, textKey)
        .FZ_FIELD(GameMessage, textKeyMouse)
        .FZ_FIELD(GameMessage, textKeyTouch)
        .FZ_FIELD(GameMessage, readyToDisplay)
        .FZ_FIELD(GameMessage, message)
        .FZ_FIELD(GameMessage, mouseModMessage)
        .FZ_FIELD(GameMessage, touchModMessage)
        .FZ_FIELD(GameMessage, alternateMessageForMouseMode)
        .FZ_FIELD(GameMessage, text)
        .FZ_FIELD(GameMessage, messageStarted)
        .FZ_FIELD(GameMessage, messageOpen)
        .FZ_FIELD(GameMessage, messageClosing)
        .FZ_FIELD(GameMessage, doGanbare)
        .FZ_FIELD(GameMessage, messageBg)
        .FZ_FIELD(GameMessage, openMessageBoxSound)
        .FZ_FIELD(GameMessage, showTextOnceKey)
        .FZ_FIELD(GameMessage, maskOpenTime)
        .FZ_FIELD(GameMessage, messageTime)
        .FZ_FIELD(GameMessage, remeberIfCursorIsHidden)
        .FZ_FIELD(GameMessage, dontUnpauseOnClose)
        .FZ_FIELD(GameMessage, timer)
        .FZ_FIELD(GameMessage, spriteMask)
        .Op("EndMessage", &GameMessage::EndMessage)
        .Op("StartMessage", &GameMessage::StartMessage);
    // Lists one field of its own. Those of GameMessage, such as textFile and textKey, are not
    // repeated, as the base is given by the second template argument.
    r.Register<GameMessageTutorialA, GameMessage>("GameMessageTutorialA")
        .FZ_FIELD(GameMessageTutorialA, careAboutCpLevel);
    r.Register<GameMessageTutorialB, GameMessage>("GameMessageTutorialB")
        .FZ_FIELD(GameMessageTutorialB, stay);
    r.Register<CutsceneText>("CutsceneText")
        .FZ_FIELD(CutsceneText, textFile)
        .FZ_FIELD(CutsceneText, text)
        .FZ_FIELD(CutsceneText, font)
        .FZ_FIELD(CutsceneText, sortingLayerName)
        .FZ_FIELD(CutsceneText, sortingOrder)
        .FZ_FIELD(CutsceneText, spriteMaskInteraction)
        .FZ_FIELD(CutsceneText, centeredForOneLineText)
        .FZ_FIELD(CutsceneText, letterWidth)
        .FZ_FIELD(CutsceneText, lineHeight)
        .FZ_FIELD(CutsceneText, forceUppercase)
        .FZ_FIELD(CutsceneText, lineWidth)
        .FZ_FIELD(CutsceneText, letterTime)
        .FZ_FIELD(CutsceneText, useUnscaledTime)
        .FZ_FIELD(CutsceneText, writeImmediatly)
        .FZ_FIELD(CutsceneText, complete)
        .FZ_FIELD(CutsceneText, readyToWrite)
        .FZ_FIELD(CutsceneText, reWrite)
        .FZ_FIELD(CutsceneText, preWritePause)
        .FZ_FIELD(CutsceneText, textStyle)
        .FZ_FIELD(CutsceneText, buttonPromptSpriteTest)
        .FZ_FIELD(CutsceneText, textKey)
        .FZ_FIELD(CutsceneText, textKeyMouse)
        .FZ_FIELD(CutsceneText, textKeyTouch)
        .Op("StartWriting", &CutsceneText::StartWriting)
        .Op("HideTrueFont", &CutsceneText::HideTrueFont);
    // The keys for mouse and touch are called keyForMouseControls and keyForTouchControls here,
    // but textKeyMouse and textKeyTouch in GameMessage and CutsceneText, so a field name from one
    // type does not fit the other.
    r.Register<CutsceneLocalizedText>("CutsceneLocalizedText")
        .FZ_FIELD(CutsceneLocalizedText, textFile)
        .FZ_FIELD(CutsceneLocalizedText, textKey)
        .FZ_FIELD(CutsceneLocalizedText, keyForMouseControls)
        .FZ_FIELD(CutsceneLocalizedText, keyForTouchControls)
        .FZ_FIELD(CutsceneLocalizedText, cutsceneText)
        .Op("Localize", &CutsceneLocalizedText::Localize);
    RegisterTutorialTypes(r);
    // GetText has two overloads, a lookup by key and a new read of the file, so its bare address
    // would be ambiguous; the cast picks the one without arguments. GetText and Reparce end in the
    // same read. The parsed map is not entered, as Awake builds it from textFile; a textFile
    // changed after that takes effect at the next of these operations.
    r.Register<LocalizedTextDatabase>("LocalizedTextDatabase")
        .FZ_FIELD(LocalizedTextDatabase, textFile)
        .Op("GetText", static_cast<void (LocalizedTextDatabase::*)()>(&LocalizedTextDatabase::GetText))
        .Op("Reparce", &LocalizedTextDatabase::Reparce);
    // No cast is needed, since this class has a single GetText. GetWorldName and GetLevelName are
    // not entered as operations; they answer from the map that Awake or GetText has read.
    r.Register<LocalizedWorldText>("LocalizedWorldText")
        .FZ_FIELD(LocalizedWorldText, textFile)
        .Op("GetText", &LocalizedWorldText::GetText);
    // This is the empty component class GetText, not the methods and operations of the same name
    // above.
    r.Register<GetText>("GetText");
    // This and the next are two distinct empty classes whose names differ only in spelling, so
    // each needs an entry of its own to be found under its name.
    r.Register<TextMeshLocalizator>("TextMeshLocalizator");
    r.Register<TextMeshLocatiazator>("TextMeshLocatiazator");
    r.Register<FontHandler>("FontHandler")
        .FZ_FIELD(FontHandler, textWidth)
        .FZ_FIELD(FontHandler, textHeight)
        .FZ_FIELD(FontHandler, vOffset)
        .FZ_FIELD(FontHandler, forceLineHeightToTextHeight)
        .FZ_FIELD(FontHandler, centerAsYouWrite);
    // This name is also the mark that RegisterTextTypes looks for on entry, so the entries after
    // it are skipped together with it on a later call.
    r.Register<GameText>("GameText")
        .FZ_FIELD(GameText, key)
        .FZ_FIELD(GameText, textDatabase)
        .FZ_FIELD(GameText, text)
        .FZ_FIELD(GameText, font)
        .FZ_FIELD(GameText, sortingLayerName)
        .FZ_FIELD(GameText, sortingOrder)
        .FZ_FIELD(GameText, spriteMaskInteraction)
        .FZ_FIELD(GameText, centered)
        .FZ_FIELD(GameText, centeredOneLineText)
        .FZ_FIELD(GameText, forceUpper)
        .FZ_FIELD(GameText, letterWidth)
        .FZ_FIELD(GameText, lineHeight)
        .FZ_FIELD(GameText, preWritePause)
        .FZ_FIELD(GameText, dontWriteImmediatly)
        .FZ_FIELD(GameText, textStyle)
        .FZ_FIELD(GameText, forceBitmap)
        .FZ_FIELD(GameText, swapCharLimit)
        .FZ_FIELD(GameText, swapChar)
        .FZ_FIELD(GameText, rightAligned)
        .FZ_FIELD(GameText, color)
        .Op("StartWriting", &GameText::StartWriting)
        .Op("DeleteText", &GameText::DeleteText)
        .Op("Initialize", &GameText::Initialize);
    r.Register<GameTextToFont>("GameTextToFont");
    r.Register<CutsceneTextToFont>("CutsceneTextToFont");
    // The clone list, the mesh reference and the offset lists are not entered; Start finds the
    // mesh and picks the offsets. While father is true, Start also sets remakeShadow, so a first
    // shadow is made even if that field was false, and waitTic 1 puts it off by one LateUpdate.
    // The MakeShadow operation skips that wait but needs Start to have run: before it there is no
    // mesh to read and shadowLoc is empty.
    r.Register<MakeDropShadow>("MakeDropShadow")
        .FZ_FIELD(MakeDropShadow, remakeShadow)
        .FZ_FIELD(MakeDropShadow, fontColor)
        .FZ_FIELD(MakeDropShadow, shadowColor)
        .FZ_FIELD(MakeDropShadow, otherColor)
        .FZ_FIELD(MakeDropShadow, otherColor2)
        .FZ_FIELD(MakeDropShadow, surrounded)
        .FZ_FIELD(MakeDropShadow, upperOffset)
        .FZ_FIELD(MakeDropShadow, extraDrop)
        .FZ_FIELD(MakeDropShadow, father)
        .FZ_FIELD(MakeDropShadow, currentText)
        .FZ_FIELD(MakeDropShadow, waitTic)
        .Op("MakeShadow", &MakeDropShadow::MakeShadow);
    r.Register<SpriteText>("SpriteText");
    r.Register<OnlyShowOnEnglish>("OnlyShowOnEnglish");
}
