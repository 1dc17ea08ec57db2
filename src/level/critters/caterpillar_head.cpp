/*
 * Steers the caterpillar by choosing what its head follows, and leaves the crawling to the base
 * class. `follow` is the nearest berry in `food`, or the head's own object, which gives a distance
 * of 0 and so keeps it still. The choice is made anew when a berry is added, eaten or found
 * missing. The base Update calls Head before it moves, so `stopped` there is the previous frame's
 * result.
 */
#include "level/critters/caterpillar_head.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "tools/placing/tool_links.h"

using engine::Vector2;
using engine::Vector3;

namespace {

float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace

void CaterpillarHead::Awake() {
    if (Instance && Instance.get() != this) {
        // The flag keeps Start and Update from running the duplicate's logic, such as building a
        // second body, until it is gone.
        duplicate_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void CaterpillarHead::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void CaterpillarHead::Start() {
    if (duplicate_) return;
    PartStart();
    head = true;
    followDist = 0;
    if (!follow) follow = &gameObject();
    BuildSegments();
}

void CaterpillarHead::BuildSegments() {
    segments.clear();
    segments.push_back(&gameObject());
    engine::GameObject* tmpl = segmentPrefab.get();
    if (!tmpl) return;
    const Vector3 at = transform().position();
    // The head is segment 0, so totalSegments = 5 makes four copies; with a unit `facing`, part 2
    // is placed 0.5 behind it.
    for (int i = 1; i < totalSegments; ++i) {
        engine::GameObject* part = engine::Instantiate(*tmpl, at);
        part->name = "segment " + std::to_string(i);
        const Vector2 back = facing * (-0.25f * static_cast<float>(i));
        part->transform().SetPosition(at + Vector3(back.x, back.y, 0));
        segments.push_back(part);
        if (auto* seg = part->GetComponent<CaterpillarSegement>())
            seg->SetupSegement(i, segments[static_cast<size_t>(i - 1)].get(),
                               allLegs || i % 2 == 1, caterpillarSpeed);
    }
}

void CaterpillarHead::Update() {
    if (duplicate_) return;
    // A berry taken away by other means (the eraser) is forgotten.
    const size_t before = food.size();
    food.erase(std::remove_if(food.begin(), food.end(), [](const auto& f) { return !f; }),
               food.end());
    if (food.size() != before || !follow) ChooseCloestFood();
    CaterpillarSegement::Update();
}

void CaterpillarHead::Head() {
    engine::GameObject* target = follow.get();
    if (!target) return;
    const Vector3 p = transform().position(), t = target->transform().position();
    // When the berry is not the way the head faces on the current axis, the other axis goes first.
    // Facing (1, 0) with the berry to the left, it moves vertically first if there is height to
    // cover, rather than doubling back at once.
    if (Sign(t.x - p.x) != facing.x && horizontal)
        horizontal = false;
    else if (Sign(t.y - p.y) != facing.y && !horizontal)
        horizontal = true;
    if (stopped && !food.empty()) Eat();
}

void CaterpillarHead::Eat() {
    engine::GameObject* berry = follow.get();
    if (!berry || berry == &gameObject()) return;
    if (Vector2::Distance(Vector2(berry->transform().position()),
                          Vector2(transform().position())) > kEatDistance)
        return;
    engine::Log::Info(std::to_string(food.size()));
    // Taken off the list before Destroy, so that the choice below cannot pick the eaten berry
    // again.
    food.erase(std::remove_if(food.begin(), food.end(),
                              [berry](const auto& f) { return f.get() == berry; }),
               food.end());
    engine::Destroy(berry);
    follow = &gameObject();
    ChooseCloestFood();
}

void CaterpillarHead::AddBerry(engine::Transform& berry) {
    engine::GameObject* go = &berry.gameObject();
    if (std::none_of(food.begin(), food.end(), [go](const auto& f) { return f.get() == go; }))
        food.push_back(go);
    ChooseCloestFood();
}

void CaterpillarHead::ChooseCloestFood() {
    follow = &gameObject();
    const Vector2 p(transform().position());
    float best = 0;
    for (size_t i = 0; i < food.size(); ++i) {
        engine::GameObject* f = food[i].get();
        if (!f) continue;
        const float d = Vector2::Distance(Vector2(f->transform().position()), p);
        // Following itself marks that no berry has been found yet, so the first one is taken
        // whatever its distance.
        if (follow.get() == &gameObject() || d < best) {
            best = d;
            follow = f;
            currentFood = static_cast<int>(i);
        }
    }
}

void ConnectCaterpillarBerries() {
    ToolLevel::addBerry = [](engine::Transform& berry) {
        if (CaterpillarHead* h = CaterpillarHead::Instance.get()) h->AddBerry(berry);
    };
}
