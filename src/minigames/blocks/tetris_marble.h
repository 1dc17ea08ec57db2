#pragma once
// A marble of the block-and-marble game: it carries one piece, falls and bounces in the tube
// (vertically only, resting on the tube floor and on other marbles), and lets the player take its
// piece out, or swap the carried piece for it.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class BlockLibrary;
class GameCursor;
class GameManager;
class InputManager;
class PlayerInputs;
class TetrisBlockGroup;

class TetrisMarble : public engine::Component {
  public:
    engine::LayerMask collisionMask;
    float marbleRadius = 0.5f;
    float gravity = 30;
    float velocity = -0.1f;
    float transferVelocity = 0.65f;
    float bounce = 0.45f;
    float skinWidth = 0.02f;
    float minVelicity = 0.75f;
    engine::Ref<engine::GameObject> pickUpParticle;
    engine::Ref<engine::GameObject> swapParticle;
    bool over = false;
    engine::Ref<TetrisBlockGroup> block;
    std::shared_ptr<engine::AudioClip> bounceSound;
    std::shared_ptr<engine::AudioClip> pickUpSound;
    int slot = 6;
    engine::Ref<GameManager> gm;
    engine::Ref<GameCursor> cursor;
    engine::Ref<BlockLibrary> blockLibrary;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes
    engine::Ref<InputManager> im;

    void Start() override;
    void Update() override;

    void CheckGrab();
    void Movement();
    void MouseOver();
    void MouseOut();
    bool WasPressed() const;
    void Grab();
    void Swap();
    void ScaleBlockToBubble(TetrisBlockGroup& piece);
    void AddCollisionVelocity(float v) { velocity += v; }
    void ContainBlock(engine::GameObject& pieceTemplate);
    // The scale of a piece inside a marble.
    static float BubbleScale(int shapeWidth, int shapeHeight);

  private:
    void FetchReferences();
};
