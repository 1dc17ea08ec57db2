/*
 * Gives every test its own runtime and a quick way to build ground for it. The constructor
 * registers the component types before the test body runs, and the static builders then create
 * objects that carry a layer, an optional tag and a collider. Box and Polygon both start from
 * Solid, and the layers they choose are the two that GroundMask covers.
 */
#pragma once
// A headless runtime with the engine and hero types registered, and one-line builders for
// level geometry and bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime.h"
#include "player/hero/player.h"
#include "level/register_level_types.h"

namespace hero_test {

using engine::Vector2;

class WorldTest : public ::testing::Test {
  protected:
    WorldTest() {
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        RegisterPlayerTypes();
        RegisterLevelTypes();  // the hero's template carries the wrong-way arrow
    }

    // Adds no collider, so on its own the object has only a name, layer and tag. A null tag leaves
    // the tag as Create set it.
    static engine::GameObject* Solid(const std::string& name, const char* layer = "Collide",
                                     const char* tag = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(engine::Layers::NameToLayer(layer));
        if (tag) go->tag = tag;
        return go;
    }
    // A box from its min corner to its max corner.
    static engine::GameObject* Box(const std::string& name, Vector2 min, Vector2 max,
                                   const char* tag = nullptr) {
        engine::GameObject* go = Solid(name, "Collide", tag);
        // Corners (0, 0) and (4, 1) give a centre of (2, 0.5) and a size of (4, 1).
        go->transform().SetPosition((min + max) * 0.5f);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(max - min);
        return go;
    }
    static engine::GameObject* Polygon(const std::string& name, const std::vector<Vector2>& path,
                                       const char* tag = nullptr) {
        engine::GameObject* go = Solid(name, "Slopes", tag);
        // The object is not moved here, so the path's points are relative to wherever Create puts
        // it.
        go->AddComponent<engine::PolygonCollider2D>()->SetPath(0, path);
        return go;
    }
    // Must list the layers used by Box and Polygon, or casts with this mask would miss that
    // ground.
    static engine::LayerMask GroundMask() {
        return engine::LayerMask::GetMask({"Collide", "Slopes"});
    }

    engine::Runtime rt;
};

}  // namespace hero_test
