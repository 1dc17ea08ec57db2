#include "engine/render/render_types.h"

#include "engine/object/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/render_loaders.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/render/tilemap.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
void RegisterLoaders() {
    Resources::RegisterLoader<Texture>(LoadTexture);
    Resources::RegisterLoader<SpriteSheet>(LoadSpriteSheet);
    Resources::RegisterLoader<Sprite>(LoadSprite);
    Resources::RegisterLoader<Shader>(LoadShader);
    Resources::RegisterLoader<Material>(LoadMaterial);
    Resources::RegisterLoader<Font>(LoadFont);
}
}  // namespace

void RegisterRenderTypes() {
    // Tests may clear the loaders between runs; put them back when they are gone.
    if (!Resources::HasLoader<Sprite>()) RegisterLoaders();
    TypeRegistry& r = TypeRegistry::Get();
    if (r.Find("SpriteRenderer")) return;
    r.Register<RenderComponent>("Renderer")
        .Field("sortingLayerName", &RenderComponent::sortingLayerName)
        .Field("sortingOrder", &RenderComponent::sortingOrder)
        .Field("maskInteraction", &RenderComponent::maskInteraction)
        .Field("material", &RenderComponent::material_);
    r.Register<SpriteRenderer, RenderComponent>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size);
    r.Register<SpriteMask>("SpriteMask")
        .Field("sprite", &SpriteMask::sprite)
        .Field("alphaCutoff", &SpriteMask::alphaCutoff);
    r.Register<LineRenderer, RenderComponent>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("textureMode", &LineRenderer::textureMode);
    r.Register<Tilemap>("Tilemap")
        .Field("sheet", &Tilemap::sheet)
        .Field("origin", &Tilemap::origin)
        .Field("size", &Tilemap::size)
        .Field("tiles", &Tilemap::tiles)
        .Field("cellSize", &Tilemap::cellSize)
        .Field("tileAnchor", &Tilemap::tileAnchor)
        .Field("color", &Tilemap::color);
    r.Register<TilemapRenderer, RenderComponent>("TilemapRenderer");
    r.Register<TextMesh, RenderComponent>("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("font", &TextMesh::font)
        .Field("color", &TextMesh::color)
        .Field("alignment", &TextMesh::alignment);
    r.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("rect", &Camera::rect);
}

}  // namespace engine
