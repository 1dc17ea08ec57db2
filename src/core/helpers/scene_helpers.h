#pragma once
// Small components for one narrow job each: build gates that remove or switch off debug
// objects, a child sprite that copies its parent's, a tile map tint, real time fed to shaders,
// a time-scale readout, and an analytics holder that stays inert.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Material;
class SpriteRenderer;
class Tilemap;
}  // namespace engine

// Removes its object unless this is a development build or the game's debug mode is on.
class DestroyOnProdBuild : public engine::Component {
  public:
    bool displayOnProdSwitch = false;  // not read
    void Start() override;
};

// The build presents itself as Android: the object is always switched off.
class DisableOnAndroid : public engine::Component {
  public:
    void Start() override;
};

class MimicParentRenderer : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> parentSr;
    engine::Ref<engine::SpriteRenderer> sr;
    void Start() override;
    void LateUpdate() override;
};

class TileLayers : public engine::Component {
  public:
    engine::Color finalColor = engine::Color::white();
    engine::Ref<engine::Tilemap> tileMap;
    void Awake() override;
    void Start() override;
};

// Holds its sizes and does nothing.
class TileSprite : public engine::Component {
  public:
    engine::Vector2 spriteSize;
    engine::Vector2 spritsPerUnit;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Component> mr;
};

class TimeReadout : public engine::Component {
  public:
    void Update() override;
};

// While the game is paused, "_AddedTime" carries the real time, so effects keep moving.
class UnscaledShaderTime : public engine::Component {
  public:
    std::shared_ptr<engine::Material> material;  // empty: the sprite renderer's own
    void Update() override;
};

class UnscaledTimeMeaterial : public engine::Component {
  public:
    std::shared_ptr<engine::Material> mat;  // empty: the sprite renderer's own
    void Update() override;
};

namespace Analytics {
// Holds an app id and a key for an analytics service that is not part of this game: nothing
// reads them and nothing is sent. Both are settings and ship empty.
class AppsFlayerAnalytics : public engine::Component {
  public:
    std::string AppId;
    std::string DevKey;
};
}  // namespace Analytics
