#pragma once
// The world map's unlock rules and their timed sequences. At the first frame it counts the
// opened levels and opens the worlds whose threshold is met; after a first completion it opens
// the next level of the current world or finishes the world; each opening plays as a sequence
// followed by the saving notice. Its flags are the map's busy signals: map input waits while any
// is set. The sequences set GameManager.pause without touching the time scale and wait in real
// time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

class GameCursor;
class GameManager;
class Level;
class LevelList;
class PlayerInputs;
class World;

class LevelUnlocker : public engine::Component {
  public:
    static inline engine::Ref<LevelUnlocker> Instance;
    // Longest wait for the saving popup to remove itself; a popup that never does is removed.
    static constexpr float kSavePopupTimeout = 5;

    std::vector<engine::Ref<World>> worlds;
    int32_t totalUnlockedLevels = -1;
    bool flagForUnlock = false;
    engine::Ref<engine::GameObject> armada;      // template
    engine::Ref<engine::GameObject> demoArmada;  // template
    bool armadaCutscene = false;
    bool setup = false;
    bool saveNotice = false;
    engine::Ref<engine::GameObject> levelUnlockPoof;  // template
    engine::Ref<engine::GameObject> savingPopup;      // template
    bool levelUnlocking = false;
    bool worldUnlocking = false;
    bool worldBeaten = false;
    int32_t audioSlot = -1;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager
    engine::Ref<GameCursor> cursor;
    engine::Ref<LevelList> levelList;
    engine::Ref<GameManager> gm;
    bool unlockedAll = false;
    std::string levelReportSender = "level-report@fuzzle.invalid";

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void GetTotalUnlockedLevels();
    int TotalUnlockedLevel() const { return totalUnlockedLevels; }
    int GetTotalCompletedWorlds() const;
    void UnlockWorlds(bool newUnlock);
    void UnlockLevels();
    void UnlockFinalWorld();
    void UnlockAll();
    void ListenForPause();

    // A level unlock, a world unlock or the world-complete sequence runs.
    bool Busy() const { return levelUnlocking || worldUnlocking || worldBeaten; }

    engine::Routine LevelUnlock(engine::Ref<Level> l);
    engine::Routine WorldUnlock(engine::Ref<World> w, bool newUnlock);
    engine::Routine WorldComplete();
    engine::Routine SaveNotice();
    engine::Routine ArmadaCutscene();

  private:
    bool Transitioning() const;
    bool InWorld() const;
    void SetPause(bool on);
    void SendLevelReport();
    // Leaves the entered world after a second and waits until no world is entered.
    engine::Routine LeaveWorld();
};
