#pragma once
// Enemies that cling to a surface. The ant finds its floor, wall or ceiling at start, turns its
// picture to it and crawls back and forth along it; the circler follows its surface around
// inside and outside corners, circling a block. Both pull themselves toward their surface.
#include "enemies/enemy.h"

namespace engine {
class TypeRegistry;
}

// Shared by both crawlers: the surface, the pull toward it and the probe that finds it.
class Crawler : public Enemy {
  public:
    float speed = 1;
    float facingY = 1;
    engine::Vector2 floorDir;

    void CrawlGravity(float multiplier);
    void FindGround(bool all);
};

class EnemyAnt : public Crawler {
  public:
    engine::Ref<engine::GameObject> antGraphic;

    void Start() override;
    void States() override;
    void TurnAround();
    bool CheckForGapDifferentGround();

  private:
    void TurnBodyToSurface();
    void MovePictureToChild();
};

class EnemyCircler : public Crawler {
  public:
    float waitToCheckCorner = 0.08f;
    float timer = 0;

    void Start() override;
    void States() override;
    void TurningCorner(bool insideCorner);

  private:
    void SnapToSurface();
};

void RegisterCrawlerTypes(engine::TypeRegistry& r);
