#pragma once
// The beach interstitial: the hero jumps down, panics, takes a hit and collapses (its
// "SceneEnd" ends the scene); pirates jump in and leap away, a fish surfaces twice to squirt,
// and a coconut drops and bounces off. The pauses set in the scene time the others against the
// hero.
#include "cutscenes/actors/actor.h"

namespace engine {
class GameObject;
}

class FuzzleActorBeachScene : public Actor {
  public:
    Clip walk, freakOut, jump, land, stand, jumpDetermined, standDetermined, determined,
        landDetermined, hit, collapse;

    void Awake() override;
    void Act() override;
};

class BeachPirateAactor : public Actor {
  public:
    float _initalPause = 2;
    float _dalayToHit = 2;
    float jumpInDirection = 1;  // +1 jumps in to the right, -1 to the left
    Clip fall, land, idle, emote, hitShake, hit;

    void Awake() override;
    void Act() override;
    // The side the pirate jumps in towards: +1 for 0 and above, -1 below.
    static float JumpInSign(float direction) { return direction < 0 ? -1.0f : 1.0f; }
};

class BeachSquirtFishActor : public Actor {
  public:
    float _initalPause = 2;
    float jumpInDirection = 1;
    // The squirting fish whose jet this actor drives: a component of class "EnemySquirtFish",
    // on this object or below it when the scene leaves the field empty.
    engine::Ref<engine::Component> fish;
    float maxSquirt = 1;

    void Awake() override;
    void Start() override;
    void Act() override;

  private:
    void SetSquirtLife(float seconds);
    bool warnedFish_ = false;
};

class CoconutActorBeachScene : public Actor {
  public:
    float pauseTime = 0;
    Clip still, shake;
    engine::Ref<engine::GameObject> hitParticle;

    void Awake() override;
    void Act() override;
};
