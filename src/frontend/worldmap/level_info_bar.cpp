/*
 * Fills the bar with level data, world data or a plain text, reusing the same widgets.
 * ShowLevelData and ShowWorldData first ask for the cover to come off, then clear what the other
 * kind of content left behind, and then set their own; the cover itself changes a moment later in
 * the RemoveCover routine. EnterWorld and ExitWorld move the world's name in front of or behind
 * that cover. InfoBarBorders shifts its object sideways when the screen mode changes.
 */
#include "frontend/worldmap/level_info_bar.h"

#include <cmath>

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/world.h"
#include "text/game_text.h"
#include "text/hud/number.h"

namespace {

void SetOn(const engine::Ref<engine::SpriteRenderer>& r, bool on) {
    if (engine::SpriteRenderer* s = r.get()) s->SetEnabled(on);
}

void SetAll(const std::vector<engine::Ref<engine::SpriteRenderer>>& list, bool on) {
    for (const auto& r : list) SetOn(r, on);
}

void SetText(const engine::Ref<GameText>& label, const std::string& text) {
    if (GameText* t = label.get()) t->text = text;
}

void ShowNumber(const engine::Ref<Number>& widget, int value) {
    if (Number* n = widget.get()) {
        n->number = value;
        n->HideShow(true);
    }
}

void HideNumber(const engine::Ref<Number>& widget) {
    if (Number* n = widget.get()) n->HideShow(false);
}

}  // namespace

void LevelInfoBar::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    HideShowData(false);
}

engine::Routine LevelInfoBar::RemoveCover(bool showData) {
    // Counted in real time, so the bar still reacts while game time is stopped.
    co_await engine::WaitForSecondsRealtime(0.02f);
    SetOn(cover, !showData);
    if (hideBlackbar) transform().SetPosition({0, showData ? kShownY : kHiddenY, 0});
}

void LevelInfoBar::HideShowData(bool showData) {
    StartRoutine(RemoveCover(showData));
}

void LevelInfoBar::ShowLevelData(const Level& level) {
    HideShowData(true);
    HideWorldContent();
    SetText(levelName, level.localizedLevelName);
    SetText(bossLevelName, "");
    SetOn(bigCoinNotFound, true);
    SetOn(bigCoin, level.bigCoin);
    ShowNumber(foundCoins, level.coins);
    ShowNumber(totalCoins, level.totalCoins);
    PlaceTotalCoins(level.totalCoins);
    // Shown for 0 and for -1, the value a node starts with.
    SetOn(mysteryCoinNumber, level.totalCoins <= 0);
    SetOn(hideCoinsCover, false);
    // Has to follow the general settings, since it takes the coin marks back and moves the name to
    // the boss label.
    if (level.bossLevel) {
        SetOn(bigCoin, false);
        SetOn(bigCoinNotFound, false);
        SetOn(hideCoinsCover, true);
        SetText(bossLevelName, level.localizedLevelName);
        SetText(levelName, "");
    }
    SetAll(levelDataSprites, true);
}

void LevelInfoBar::ShowWorldData(const World& world) {
    HideShowData(true);
    HideLevelContent();
    SetText(worldName, world.LocalizedName());
    // Rounded down: 0.996 shows as 99, not 100.
    ShowNumber(worldPercentComplete, static_cast<int>(std::floor(world.percentComplete * 100)));
    int count = static_cast<int>(world.levels.size());
    ShowNumber(foundLevels, world.levelsUnlocked);
    ShowNumber(totalLevels, count);
    if (GameText* title = levelsUnlockedTitle.get()) {
        // Fetched anew each time, because the counts are appended to text and would otherwise pile
        // up.
        title->GetLocalizedText();
        title->text = LevelsUnlockedText(title->text, world.levelsUnlocked, count);
    }
    SetAll(worldDataSprites, true);
}

std::string LevelInfoBar::LevelsUnlockedText(const std::string& title, int opened, int count) {
    return title + " " + std::to_string(opened) + "\xC3\xB7" + std::to_string(count);
}

void LevelInfoBar::ShowSpecialData(const std::string& text) {
    HideShowData(true);
    HideLevelContent();
    SetText(worldName, text);
    HideNumber(worldPercentComplete);
    HideNumber(foundLevels);
    HideNumber(totalLevels);
    SetText(levelsUnlockedTitle, "");
    SetAll(worldDataSprites, false);
}

void LevelInfoBar::ShowGameName(const std::string& name) {
    HideShowData(true);
    SetText(levelsUnlockedTitle, name);
}

void LevelInfoBar::HideLevelContent() {
    SetAll(levelDataSprites, false);
    HideNumber(foundCoins);
    HideNumber(totalCoins);
    SetOn(bigCoin, false);
    SetOn(bigCoinNotFound, false);
    SetOn(mysteryCoinNumber, false);
    SetOn(hideCoinsCover, false);
    SetText(levelName, "");
    SetText(bossLevelName, "");
}

// worldName is left as it is, so the name of the entered world outlasts a change of level data.
void LevelInfoBar::HideWorldContent() {
    SetAll(worldDataSprites, false);
    HideNumber(worldPercentComplete);
    HideNumber(foundLevels);
    HideNumber(totalLevels);
    SetText(levelsUnlockedTitle, "");
}

void LevelInfoBar::PlaceTotalCoins(int total) {
    Number* n = totalCoins.get();
    if (!n) return;
    engine::Vector3 p = n->transform().localPosition();
    // The starting x is kept once, so later shifts are measured from it and do not add up.
    if (!totalCoinsPlaced_) {
        totalCoinsX_ = p.x;
        totalCoinsPlaced_ = true;
    }
    const std::string drawn = Number::DigitString(total, n->digits.size(), n->zeroEmptyDigits, n->allowNegative);
    size_t empty = 0;
    while (empty < drawn.size() && drawn[empty] == ' ') ++empty;
    const float holder = n->numSize > 0 ? n->numSize : n->numPixSize / 32;
    // Moves the number left by its leading blanks: a drawn " 45" with a numSize of 0.5 has one
    // blank and lands 0.5 left of the stored x.
    n->transform().SetLocalPosition({totalCoinsX_ - holder * static_cast<float>(empty), p.y, p.z});
}

// Judged by the cover alone, so it is true for world data too, and it lags a Show call by
// RemoveCover's wait.
bool LevelInfoBar::LevelHighlighted() const {
    engine::SpriteRenderer* c = cover.get();
    return c && !c->enabled();
}

void LevelInfoBar::EnterWorld(const World* world) {
    if (world) SetText(worldName, world->LocalizedName());
    // One step above the cover keeps the name readable when the cover is on; ExitWorld puts it one
    // step below.
    if (GameText* name = worldName.get())
        if (engine::SpriteRenderer* c = cover.get()) name->UpdateSorting(c->sortingLayerName, c->sortingOrder + 1);
    if (hideBlackbar) {
        HideLevelContent();
        StartRoutine(RemoveCover(false));
    }
}

void LevelInfoBar::ExitWorld() {
    if (GameText* name = worldName.get())
        if (engine::SpriteRenderer* c = cover.get()) name->UpdateSorting(c->sortingLayerName, c->sortingOrder - 1);
}

engine::Routine LevelInfoBar::HideWorldContentAgain() {
    co_await engine::WaitForSecondsRealtime(0.3f);
    HideWorldContent();
}

void InfoBarBorders::Start() {
    gm = GameManager::Instance;
    // Pixels to units at 32 per unit, done in place: 16 becomes 0.5.
    inAmount /= 32.0f;
}

void InfoBarBorders::Update() {
    GameManager* g = gm.get();
    bool snes = g && g->snesMode;
    // Moves only on a change of mode, and the opposite change undoes the same step.
    if (snes == inMode) return;
    engine::Vector3 p = transform().localPosition();
    float step = inAmount * side * (snes ? 1.0f : -1.0f);
    transform().SetLocalPosition({p.x + step, p.y, p.z});
    inMode = snes;
}
