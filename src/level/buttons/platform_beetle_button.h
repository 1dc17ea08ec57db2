#pragma once
// A flying beetle that carries a plank between its stations, one station further per click and
// back again at the ends. While it flies (the first part of its cooldown) a hero on the plank
// balances. The plank keeps its place under the beetle as the beetle flies and bobs.
#include <vector>

#include "engine/math/vector.h"
#include "level/buttons/controller_button.h"

class RotatingBlock;
class SinY;

class PlatformBeetleButton : public ControllerButton {
  public:
    std::vector<engine::Vector2> positions;
    int pos = 0;
    int dir = 1;
    engine::Vector2 smoothing;
    float smoothTime = 0.22f;
    float cooldown = 0.5f;
    float cooldownTimer = 0;
    Clip fly, struggle;
    engine::Ref<RotatingBlock> rotatingPlatform;
    engine::Ref<SinY> sinY;

    PlatformBeetleButton() = default;
    PlatformBeetleButton(const PlatformBeetleButton&) = default;

    void Start() override;
    void Update() override;
    void Press() override;
    void Release() override;

    // The next station from `pos` going `dir`, turning back at either end and never leaving the
    // list (a beetle with one station stays on it).
    static void NextStation(int count, int& pos, int& dir);

  private:
    engine::Vector2 RestPoint() const;
    void SetRestPoint(engine::Vector2 p);
    void PlayClip(const Clip& clip);
    engine::Vector2 plankOffset_;
    bool hasPlank_ = false;
};
