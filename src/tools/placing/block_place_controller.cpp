/*
 * Drives the selected tool and the level-wide controls from LateUpdate. SetPlaceableBlock swaps
 * the preview, and BuildPreview copies the template's sprite and colliders onto it, ends the
 * former tool and sets up the template's CursorObject. Each LateUpdate handles pause, speed mode
 * and slow time before it calls the tool, so the order of those steps matters. A hijacking tool is
 * called without the preview checks until UnHijackCursor rebuilds the preview from the template
 * kept in platform.
 */
#include "tools/placing/block_place_controller.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "core/touch/speedrun_button.h"
#include "engine/input/input.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "text/game_message.h"
#include "tools/placing/cursor_object.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/tile_inventory.h"

using engine::Vector2;
using engine::Vector3;

void BlockPlaceController::Awake() {
    gm = GameManager::Instance;
    if (gm) gm->tilePlacer = this;
    // The cursor lives beside the controller; a level that forgot it still gets one.
    cursor = GetComponent<GameCursor>();
    if (!cursor) cursor = gameObject().AddComponent<GameCursor>();
    // Placed copies are parented here, as the mirror tool does, so the resets have one object to
    // destroy.
    blockContainer = engine::GameObject::Create("Placed Object Container");
}

void BlockPlaceController::OnEnable() {
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void BlockPlaceController::Start() {
    player = Player::Instance;
    if (!gm) gm = GameManager::Instance;
    if (gm) inventory = gm->inventory;
    ColorBar(normalColor);
}

void BlockPlaceController::OnDestroy() {
    // The slot is cleared only while it still names this controller, so one that has registered
    // since is not wiped out.
    if (gm && gm->tilePlacer.get() == this) gm->tilePlacer = nullptr;
}

// A null template only destroys the preview. The tool stays in cursorObject until LateUpdate finds
// the preview missing and calls its End.
void BlockPlaceController::SetPlaceableBlock(engine::GameObject* tmpl) {
    if (preview) engine::Destroy(preview.get());
    platform = tmpl;
    if (tmpl) BuildPreview(*tmpl);
}

void BlockPlaceController::BuildPreview(engine::GameObject& tmpl) {
    engine::GameObject* p = engine::GameObject::Create("peview block");
    engine::GameObject* c = engine::GameObject::Create("New Game Object");
    // The colliders sit on a child of their own so they can be shifted and scaled without moving
    // the sprite.
    c->transform().SetParent(&p->transform(), false);
    c->transform().SetLocalPosition({0, 0, 0});
    preview = p;
    previewCollider = c;

    auto* sr = p->AddComponent<engine::SpriteRenderer>();
    sr->sortingLayerName = "Effects";
    sr->sortingOrder = 1000;
    if (auto* own = tmpl.GetComponent<engine::SpriteRenderer>()) sr->sprite = own->sprite;
    sr->color = previewColor;
    // previewHidden outlasts the preview, so a tool chosen while previews are hidden starts hidden
    // too.
    sr->SetEnabled(!previewHidden);
    previewRenderer = sr;

    if (auto* box = tmpl.GetComponent<engine::BoxCollider2D>()) {
        auto* copy = c->AddComponent<engine::BoxCollider2D>();
        // The test box is slightly smaller than the block so that a block flush with its neighbour
        // does not count as overlapping. A 1 by 1 box becomes 0.9 by 0.9, a margin of 0.05 on each
        // side; the circle below loses the same 0.05 from its radius.
        copy->SetSize(box->size() - Vector2{0.1f, 0.1f});
        copy->SetOffset(box->offset());
    }
    if (auto* poly = tmpl.GetComponent<engine::PolygonCollider2D>()) {
        auto* copy = c->AddComponent<engine::PolygonCollider2D>();
        const std::vector<Vector2>& points = poly->points();
        copy->SetPoints(points);
        copy->SetOffset(poly->offset());
        // The child is nudged 0.025 units towards the mean of the points: a mean of (0, 0.5)
        // shifts it by (0, 0.025). An empty list skips the division.
        Vector2 mean;
        for (Vector2 q : points) mean += q;
        if (!points.empty()) mean = mean / static_cast<float>(points.size());
        const Vector2 dir = mean.normalized() * 0.025f;
        c->transform().SetLocalPosition({dir.x, dir.y, 0});
        if (sr->sprite) {
            const Vector2 s = sr->sprite->size();
            // As the game has always done it: w - 0.1 / w, not (w - 0.1) / w.
            if (s.x > 0 && s.y > 0)
                c->transform().SetLocalScale({s.x - 0.1f / s.x, s.y - 0.1f / s.y, 1});
        }
    }
    if (auto* circle = tmpl.GetComponent<engine::CircleCollider2D>()) {
        auto* copy = c->AddComponent<engine::CircleCollider2D>();
        copy->SetRadius(circle->radius() - 0.05f);
        copy->SetOffset(circle->offset());
    }

    // The old tool ends before the new one is set up because both touch shared state: the horn's
    // End shows the cursor that its SubSetup hides, so the reverse order would leave it visible.
    // Setup comes last since tools use the preview built above.
    if (cursorObject) cursorObject->End();
    cursorObject = tmpl.GetComponent<CursorObject>();
    if (cursorObject) cursorObject->Setup();
}

void BlockPlaceController::HideShowPreview(bool hide) {
    previewHidden = hide;
    if (previewRenderer) previewRenderer->SetEnabled(!hide);
}

// The tool replaced here gets no End call, and platform and the preview are left alone.
void BlockPlaceController::HijackCursor(CursorObject* tool) {
    hijacked = true;
    cursorObject = tool;
}

void BlockPlaceController::UnHijackCursor() {
    hijacked = false;
    // The rebuild also calls End on the hijacking tool, through BuildPreview, if a template is
    // still selected.
    SetPlaceableBlock(platform.get());
}

void BlockPlaceController::ResetBlockContainer() {
    if (blockContainer) engine::Destroy(blockContainer.get());
    engine::GameObject* c = engine::GameObject::Create("Placed Object Container");
    if (engine::Transform* turning = ToolLevel::RotationContainer())
        c->transform().SetParent(turning, true);
    blockContainer = c;
}

void BlockPlaceController::ResetBlocks() {
    // Unlike ResetBlockContainer, this leaves the new container outside the level's rotation
    // container.
    if (blockContainer) engine::Destroy(blockContainer.get());
    blockContainer = engine::GameObject::Create("New Game Object");
}

void BlockPlaceController::ClearPreview() {
    if (preview) engine::Destroy(preview.get());
}

engine::Component* BlockPlaceController::AddComp(std::string_view type,
                                                 engine::GameObject& object) {
    return object.AddComponent(type);
}

void BlockPlaceController::HidePreviewIfTimeNormal() {
    if (previewRenderer) previewRenderer->SetEnabled(timeSlowButtonHeld && !previewHidden);
}

void BlockPlaceController::UseCooldown() {
    // LateUpdate lowers the same timer itself, so a call in the same frame takes the frame time
    // off twice.
    useCooldownTimer -= engine::Time::deltaTime;
}

engine::Routine BlockPlaceController::ShowMessage(std::string message, float delay) {
    engine::GameObject* text = engine::GameObject::Create("Debug Message");
    if (engine::Camera* cam = engine::Camera::main()) {
        text->transform().SetParent(&cam->transform(), false);
        text->transform().SetLocalPosition({-3, 2.9f, 10});
    }
    // There is no text mesh to draw it with yet; the log shows it.
    engine::Log::Info(message);
    // A reference is held across the wait because the text may be destroyed meanwhile, for
    // instance with the camera it hangs on. The wait is in real time, so slowed time does not
    // stretch it.
    engine::Ref<engine::GameObject> keep = text;
    co_await engine::WaitForSecondsRealtime(delay);
    if (keep) engine::Destroy(keep.get());
}

void BlockPlaceController::LateUpdate() {
    if (!gm) gm = GameManager::Instance;
    if (!gm || gm->levelTransitioning) return;
    ListenForPause();
    // Tested after ListenForPause, which has to run while paused for the start control to resume
    // the game.
    if (gm->pause) return;
    useCooldownTimer -= engine::Time::deltaTime;
    if (gm->speedModeEnabled) SpeedMode();

    const bool held = SlowControlHeld();
    // Exactly one of the two meter steps runs in each unpaused frame; a broken meter or a running
    // cooldown regains time even with the control held.
    if (held && !timeBroke && useCooldownTimer <= 0)
        TimeSlow();
    else
        RegainTime();
    timeSlowButtonHeld = gm->onlyPlaceBlocksOnTimeFreeze && held;

    if (hijacked) {
        if (cursorObject) cursorObject->CursorObjectUpdate();
        // Leaving here also skips the preview tests and the time scale cap below.
        return;
    }
    // A tool can ask to keep running where nothing can be placed. The walkable rope does, so that
    // a held rope still gets its release test there.
    if (preview && cursorObject && cursorObject->setupComplete &&
        (!ToolCursor::CantPlaceObj() || cursorObject->stillActiveWhenCantPlaceObj))
        cursorObject->CursorObjectUpdate();
    if (cursorObject && !preview) {
        cursorObject->End();
        cursorObject = nullptr;
    }
    // Tools set the time scale to 1 directly, as the rope and whip do on press and release. With a
    // gamePlaySpeed of 0.5, that 1 is brought back to 0.5 in the same step.
    if (engine::Time::timeScale > gm->gamePlaySpeed) engine::Time::timeScale = gm->gamePlaySpeed;
}

void BlockPlaceController::ListenForPause() {
    // On a keyboard Escape is the start control: it pauses and closes a message box. In a
    // menu it backs out as the B button does, and in the second-chance bubble it lets go.
    const bool escape = playerInputs && playerInputs->Escape.WasPressed() &&
                        (!gm->pause || gm->OpennedGameMessage()) &&
                        !(player && player->state == "easyBubble");
    const bool start = (playerInputs && playerInputs->Start.WasPressed()) || escape;
    if (!start) return;
    if (!gm->pause) {
        gm->PauseGame(true, false);
        return;
    }
    // An open message box takes the key before the resume branch, so one press does not do both.
    // With inPauseMenu set, PauseGame is called again afterwards.
    if (LevelMessage* message = gm->OpennedGameMessage()) {
        message->EndMessage();
        if (gm->inPauseMenu) gm->PauseGame(true, false);
    } else {
        gm->ResumeGame();
    }
}

void BlockPlaceController::SpeedMode() {
    SpeedrunButton* button = SpeedrunButton::Instance.get();
    const bool bPressed = playerInputs && playerInputs->BButton.WasPressed();
    const bool bHeld = playerInputs && playerInputs->BButton.IsPressed();
    // The cooldown limits only the sound; speedMode below follows the button regardless. The timer
    // starts at 0.1 and must fall below zero, so a press in the first tenth of a second is silent.
    if ((bPressed || (button && button->justPressed)) && speedModeCooldownTimer < 0 && player &&
        player->state != "easyBubble") {
        PlaySound(gm->startSpeedModeSound, 1);
        speedModeCooldownTimer = speedModeCooldown;
    }
    if (player) player->speedMode = bHeld || (button && button->pressed);
    speedModeCooldownTimer -= engine::Time::deltaTime;
}

void BlockPlaceController::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!clip || !gm || !gm->am) return;
    gm->am->Play(clip, volume, 0, 0, 1, false, -1, false);
}
