#pragma once
// An upscaling pass on a camera: the camera draws into `renT` at the game resolution, which is
// enlarged `scale` times through the shader `sh` (default "pixel_smoothing") onto the screen.
// Works only while pixel smoothing is on; `renT` follows the game's full resolution, so a
// pixelation that shrinks the copied size does not rebuild it frame after frame.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
class Shader;
}  // namespace engine

class PixelPerfectRenderer;

class Xbr : public engine::Component {
  public:
    int v_resolution = 224;
    int scale = 4;
    engine::Vector2 texSize{340, 224};
    std::shared_ptr<engine::Material> mat;
    std::shared_ptr<engine::Shader> sh;
    std::shared_ptr<engine::RenderTexture> renT;
    engine::Ref<PixelPerfectRenderer> ppr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // How many times renT was built (tests).
    int builds() const { return builds_; }

  private:
    void Build();
    void PreDraw(engine::Camera& cam);
    void PostDraw(engine::Camera& cam);

    engine::Ref<engine::Camera> camera_;
    int preHook_ = 0;
    int postHook_ = 0;
    int builds_ = 0;
};
