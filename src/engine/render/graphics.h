#pragma once
// Copies between textures through materials, for camera hooks (the pixel-perfect output pass):
//
//   auto dest = RenderTexture::GetTemporary(341, 224);
//   Graphics::Blit(*src, dest.get(), transition.get());
//   Graphics::BlitToScreen(*dest, {1 / scale.x, 1 / scale.y}, offset);
//   RenderTexture::ReleaseTemporary(dest);
#include "engine/math/vector.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

struct Graphics {
    // `source` over all of `destination` through `material` ("_MainTex" is the source; null
    // material: a plain copy).
    static void Blit(const Texture& source, RenderTexture* destination,
                     const Material* material = nullptr);
    // `source` over the whole screen, sampled at uv * uvScale + uvOffset.
    static void BlitToScreen(const Texture& source, Vector2 uvScale = {1, 1}, Vector2 uvOffset = {},
                             const Material* material = nullptr);
};

}  // namespace engine
