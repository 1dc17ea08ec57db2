#pragma once
// The city interstitial: the hero jumps in, panics as a bomber swoops past, runs, dives, panics
// again and flees 8 units left (its "SceneEnd" ends the scene). One bomber dives to and fro
// three times; late bombers each make one dive from the right at a drawn distance, depth and
// time.
#include "cutscenes/actors/actor.h"

namespace engine {
class GameObject;
}

class FuzzleActorCityScene : public Actor {
  public:
    Clip jump, land, ganbare, run, freakOut, rest, still, dive, diveSm, diveLand;
    engine::Ref<engine::GameObject> pludes;
    engine::Ref<engine::GameObject> dust;  // kicked up behind the hero as it dives
    engine::Ref<engine::GameObject> pludesRef;

    void Awake() override;
    void Act() override;
    void MakeDust();
};

class BomberActorCityScene : public Actor {
  public:
    void Awake() override;
    void Act() override;
};

class BomberActorCityScene2 : public Actor {
  public:
    float variableDist = 0;
    float variableHeight = 0;
    float variablePause = 0;
    float diveInTime = 0;
    bool straggaler = false;

    void Awake() override;
    void Act() override;
};
