#pragma once
// Logs the platform's touch mode at start.
#include "engine/object/component.h"

class TouchControlls : public engine::Component {
  public:
    void Start() override;
};
