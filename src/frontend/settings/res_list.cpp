/*
 * Builds the rows of the resolution popup and applies the one that is clicked. BuildList copies
 * the template once per table height and gives each copy its table index and label through Setup.
 * A click passes that index to Fit, and the fitted index sets the manager's choice, the camera's
 * height and the stored preference. The position in ScreenSizes::sizes is thus the shared key, so
 * reordering that table changes what a stored index means.
 */
#include "frontend/settings/res_list.h"

#include <cmath>

#include "core/camera/game_camera.h"
#include "core/camera/res_list.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/settings/open_entries.h"
#include "text/game_text.h"

namespace {

constexpr int kSizes = static_cast<int>(ScreenSizes::sizes.size());

float Height(int index) {
    return ScreenSizes::sizes[static_cast<size_t>(index)];
}

}  // namespace

std::string ResListItem::Label(float height) {
    const int h = static_cast<int>(height);
    // Rounding up turns 768 into 1365.33 and then 1366, while 1080 gives exactly 1920.
    const int w = static_cast<int>(std::ceil(height * 1.7777778f));
    return std::to_string(w) + " x " + std::to_string(h);
}

int ResListItem::Fit(int chosen, int displayHeight) {
    int index = chosen >= 0 && chosen < kSizes ? chosen : 0;
    int smallest = 0;
    for (int i = 1; i < kSizes; ++i)
        if (Height(i) < Height(smallest)) smallest = i;
    // With four sizes and a start at 1, the walk tries 1, 0, 3, 2 and 1 again, then returns the
    // smallest, which may still be taller than the display.
    for (int step = 0; Height(index) > static_cast<float>(displayHeight); ++step) {
        if (step == kSizes) return smallest;  // nothing fits
        if (--index < 0) index = kSizes - 1;
    }
    return index;
}

void ResListItem::Start() {
    MenuItem::Start();
}

void ResListItem::Setup(int num, const std::string& resName) {
    resNum = num;
    if (resText) resText->text = resName;
}

void ResListItem::Select() {
    MenuItem::Select();
    if (bgSr) bgSr->sprite = selectedSprite;
    engine::Log::Info("Selected");
}

void ResListItem::DeSelect() {
    MenuItem::DeSelect();
    if (bgSr) bgSr->sprite = deselectedSprite;
    engine::Log::Info("DeSelect");
}

void ResListItem::Update() {
    MenuItem::Update();
    NormalSelect();
}

void ResListItem::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    // The fitted index is kept, not resNum, so a row too tall for the display selects and stores
    // another row's index. It is set before the entries below refresh.
    g->screenSizeInt = Fit(resNum, engine::Display::Height());
    const float height = Height(g->screenSizeInt);
    for (MenuItemScreenSize* entry : engine::World::Current().FindObjectsOfType<MenuItemScreenSize>())
        entry->UpdateResTxt();
    if (GameCamera* cam = g->cam.get()) cam->GameResolution(height);
    engine::Preferences::SetInt("resolution", g->screenSizeInt);
    engine::Log::Info("saved res : " + std::to_string(g->screenSizeInt));
}

void ResListBuilder::BuildList() {
    if (!exampleItem) {
        engine::Log::Error("ResListBuilder on \"" + gameObject().name + "\": no exampleItem");
        return;
    }
    const engine::Vector3 p = transform().position();
    const engine::Vector2 start{p.x + listStartPos.x, p.y + listStartPos.y};
    // The table keeps its three large heights first; the list shows them last.
    for (int r = 0; r < kSizes; ++r) {
        // With ten sizes, rows 0 to 6 take indices 3 to 9 and rows 7 to 9 take 0 to 2. Setup
        // receives this table index, not the row number, because ClickItem looks heights up by it.
        const int index = r < kSizes - 3 ? r + 3 : r - (kSizes - 3);
        engine::GameObject* row = engine::Instantiate(
            *exampleItem, engine::Vector3{start.x, start.y - 0.5f * static_cast<float>(r), 0});
        row->transform().SetParent(&transform(), true);
        row->SetActive(true);
        if (auto* item = row->GetComponent<ResListItem>()) item->Setup(index, ResListItem::Label(Height(index)));
    }
}
