/*
 * Awake fills the static reference unless a different copy already holds it.
 */
#include "core/manager/resource_refs.h"

#include "engine/object/world.h"

void ResourceRefs::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(this);
        return;
    }
    Instance = this;
}
