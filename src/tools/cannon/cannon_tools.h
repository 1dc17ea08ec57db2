#pragma once
// The cannon's tools: the aim tool that a loaded cannon hands the placing controller, and the
// two tools that place cannons from the tool bar. CannonCO ends and clears the selected tool on
// its last unit; CannonSpaceCO leaves it selected.
#include "engine/time/routine.h"
#include "tools/placing/cursor_object.h"

class CannonAimCO : public CursorObject {
  public:
    // Shows the cursor, takes the controller's dispatch and hides the preview.
    void SubSetup() override;
    // 0.1 s of game time after the shot: the dispatch goes back and this component goes.
    engine::Routine EndHijack();
};

class CannonCO : public CursorObject {
  public:
    void CursorObjectUpdate() override;

  private:
    bool CanBePlaced();
};

class CannonSpaceCO : public CursorObject {
  public:
    void CursorObjectUpdate() override;

  private:
    bool CanBePlaced();
};
