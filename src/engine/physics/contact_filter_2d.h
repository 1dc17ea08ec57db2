#pragma once
// Which colliders an overlap query reports. The default reports everything, triggers included,
// which is what the game's overlap checks ask for.
#include "engine/object/layers.h"

namespace engine {

struct ContactFilter2D {
    bool useTriggers = true;
    bool useLayerMask = false;
    LayerMask layerMask = LayerMask::Everything();

    static ContactFilter2D NoFilter() { return {}; }
    ContactFilter2D& SetLayerMask(LayerMask mask) {
        layerMask = mask;
        useLayerMask = true;
        return *this;
    }
    bool Accepts(int layer, bool isTrigger) const {
        if (isTrigger && !useTriggers) return false;
        return !useLayerMask || layerMask.Contains(layer);
    }
};

}  // namespace engine
