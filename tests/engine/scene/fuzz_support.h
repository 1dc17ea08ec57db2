#pragma once
// Shared by the scene fuzz targets: one quiet runtime with the engine's component classes, and
// the removal of whatever an input built.
#include <vector>

#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/object/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/log.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime.h"

namespace fuzz_support {

inline engine::Runtime& Quiet() {
    static engine::Runtime* rt = [] {
        engine::Log::SetConsoleEnabled(false);
        auto* r = new engine::Runtime();
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        return r;
    }();
    return *rt;
}

inline void Remove(engine::Runtime& rt, const std::vector<engine::GameObject*>& roots) {
    for (engine::GameObject* r : roots) rt.world().Destroy(r);
    rt.world().FlushDestroyed();
    rt.loader().ClearTemplates();
}

}  // namespace fuzz_support
