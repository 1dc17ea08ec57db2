/*
 * Looks up one key in a parsed text file and hands the record to the CutsceneText beside it. Awake
 * does this once; a later call to Localize picks the key afresh.
 */
#include "text/writer/cutscene_localized_text.h"

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "text/localized_text_parser.h"
#include "text/writer/cutscene_text.h"

void CutsceneLocalizedText::Awake() {
    gm = GameManager::Instance.get();
    cutsceneText = GetComponent<CutsceneText>();
    Localize();
}

void CutsceneLocalizedText::Localize() {
    const GameManager* g = GameManager::Instance.get();
    key = textKey;
    if (!keyForMouseControls.empty() && g && g->mouseMode) key = keyForMouseControls;
    // Tested last, so touch wins when both modes are on. An empty key leaves the earlier choice
    // standing.
    if (!keyForTouchControls.empty() && g && g->touchMode) key = keyForTouchControls;
    if (textFile.empty()) {
        engine::Log::Error("MISSING LOCALIZED TEXT - file:" + textFile + " key:" + key +
                           " obj:" + gameObject().name);
        return;
    }
    const LocalizedTextMap records = LocalizedTextParser::Parce(textFile);
    auto it = records.find(key);
    // An unknown key leaves the writer's text as it was.
    if (it == records.end()) return;
    if (!cutsceneText) cutsceneText = GetComponent<CutsceneText>();
    if (CutsceneText* writer = cutsceneText.get()) writer->text = it->second;
}
