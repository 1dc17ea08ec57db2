#pragma once
// A second set of stateless easing curves. None clamps its t.
class Ease {
  public:
    // 0.5 + 0.5 cos(pi t): 1 at 0, 0 at 1, periodic beyond.
    static float SinEase(float t);
    static float EaseInOutQuintic(float t);
    static float EaseElasticBig(float t);
    static float EaseElasticSmall(float t);
    static float EaseOutElastic(float t);
    static float OutCubic(float t);
    static float InCubic(float t);
    // The fifth power, not the fourth: callers were tuned to this curve.
    static float InQuartic(float t);
    static float OutBounce(float t);
    static float InOutCubic(float t);
};
