/*
 * Passes a component's requests on to its owner and that owner's world. transform and CompareTag
 * need the owner to be set; the other methods here also work without one.
 */
#include "engine/object/component.h"

#include "engine/object/type_registry.h"
#include "engine/object/world.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same state again must not notify the world.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) owner_->world().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyRequested_;
}

bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

const std::string& Component::typeName() const {
    static const std::string unknown;
    const TypeInfo* t = TypeRegistry::Get().Of(*this);
    return t ? t->name : unknown;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An inactive object can't run routines.
    if (!owner_ || !owner_->activeInHierarchy() || destroyRequested_) return {};
    // Passing this as the key lets StopAllRoutines find the routine later.
    return owner_->world().routines().Start(std::move(routine), this, lifetime());
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle && owner_) owner_->world().routines().Stop(handle);
    // The caller's handle is cleared even when there was nothing to stop.
    handle = {};
}

void Component::StopAllRoutines() {
    if (owner_) owner_->world().routines().StopAll(this);
}

}  // namespace engine
