#include "text/register_text_types.h"

#include "engine/object/type_registry.h"
#include "text/cutscene_text_to_font.h"
#include "text/destroy_after_timer.h"
#include "text/font_handler.h"
#include "text/game_message.h"
#include "text/game_text.h"
#include "text/game_text_to_font.h"
#include "text/hud.h"
#include "text/localized_text_database.h"
#include "text/make_drop_shadow.h"
#include "text/small_text_components.h"

void RegisterTextTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    if (r.Find("GameText")) return;
    r.Register<HUD>("HUD").Op("Hide", &HUD::Hide).Op("Show", &HUD::Show);
    r.Register<DestroyAfterTimer>("DestroyAfterTimer")
        .Field("destroyTimer", &DestroyAfterTimer::destroyTimer);
    r.Register<GameMessage>("GameMessage")
        .Field("dontUnpauseOnClose", &GameMessage::dontUnpauseOnClose)
        .Field("doGanbare", &GameMessage::doGanbare)
        .Field("remeberIfCursorIsHidden", &GameMessage::remeberIfCursorIsHidden)
        .Op("EndMessage", &GameMessage::EndMessage);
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
