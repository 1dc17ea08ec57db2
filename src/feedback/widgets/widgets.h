#pragma once
// The questionnaires' own input elements: multiple-choice questions made of sprite buttons, a
// panel shown while one choice is ticked (the newsletter address field), a copy of the pointer
// drawn at the window's depth, and the hover-and-grab hand of draggable widgets.
#include <memory>
#include <vector>

#include "core/cursor/button.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameCursor;
class InputManager;
class MultipleChoiceSelection;
class PlayerInputs;

class MultipleChoice : public engine::Component {
  public:
    bool multiselct = false;
    // Filled by the choices as they are created, sorted by `num` when the question starts.
    std::vector<engine::Ref<MultipleChoiceSelection>> choices;

    void Start() override;
    void Select(MultipleChoiceSelection* select);
    static int SortByScore(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
    // The labels of the ticked choices, in choice order, run together; choices beyond the
    // labels are ignored.
    std::string Selected(const std::vector<std::string>& labels) const;
};

class MultipleChoiceSelection : public Button {
  public:
    std::shared_ptr<engine::Sprite> selected;
    std::shared_ptr<engine::Sprite> unselected;
    bool yes = false;
    int num = 0;
    engine::Ref<MultipleChoice> mc;

    void Awake() override;
    void Update() override;
    void Select();
    void DeSelect();
};

// Shows its panel while `choice` is ticked; hidden, the panel waits 10 units to the right.
class Newsletter : public engine::Component {
  public:
    engine::Ref<MultipleChoiceSelection> choice;
    bool hidden = true;

    void Start() override;
    void Update() override;
    void Show();
    void Hide();
};

// Draws the pointer again at the window's depth: follows the cursor's hand, with its image.
class FeedbackCursor : public engine::Component {
  public:
    engine::Ref<GameCursor> cursor;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::SpriteRenderer> csr;

    void Start() override;
    void Update() override;
};

// The open hand over a draggable widget and the grabbing hand while it is held.
class MouseOverGrab : public engine::Component {
  public:
    bool useColliderBounds = true;
    engine::Bounds areaBounds;
    engine::Vector2 boundsOffset;
    bool inBounds = false;
    bool over = false;
    bool held = false;
    bool mouseDown = false;
    engine::Ref<GameCursor> cursor;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager
    engine::Ref<InputManager> im;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void MouseOver();
    void MouseOut();
    void Grab();
    void Release();
    void GrabAndRelease();
};

// Marks an object of a feedback window.
class Feedback : public engine::Component {};
