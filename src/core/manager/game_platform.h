#pragma once
// The platform this build presents itself as, and the build facts the game branches on.
#include <string>

class GamePlatform {
  public:
    // Logs and returns the platform name ("android").
    static std::string GetPlatform();
};

// There is no authoring tool around the game: every run is a normal run, so editor-only
// behaviour never happens.
inline constexpr bool kRunningInEditor = false;

#ifdef FZ_DEVELOPMENT_BUILD
inline constexpr bool kDevelopmentBuild = true;
#else
inline constexpr bool kDevelopmentBuild = false;
#endif
