/*
 * Numbers objects from 1 and clears the shared Lifetime flag on destruction.
 */
#include "engine/object/object.h"

namespace engine {

namespace {
int gNextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<Lifetime>()), id_(gNextInstanceId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
