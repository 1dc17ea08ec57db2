/*
 * Makes the render components known by name, with the fields that can be set on them, and connects
 * each asset type to its load function. Both halves are guarded separately, because loaders can be
 * cleared while the type registry keeps its entries. Calling it repeatedly therefore only fills in
 * what is gone.
 */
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
// Sprites load textures and sheets through Resources, so the loaders depend on one another and are
// registered as a set.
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
    // One name stands for the whole block, so the types are registered together or not at all.
    if (r.Find("SpriteRenderer")) return;
    // The shared base is known as "Renderer", not by its class name, and comes before the types
    // that name it as their base. The material field is spelled out because its member is called
    // material_.
    r.Register<RenderComponent>("Renderer")
        .FZ_FIELD(RenderComponent, sortingLayerName)
        .FZ_FIELD(RenderComponent, sortingOrder)
        .FZ_FIELD(RenderComponent, maskInteraction)
        .Field("material", &RenderComponent::material_);
    r.Register<SpriteRenderer, RenderComponent>("SpriteRenderer")
        .FZ_FIELD(SpriteRenderer, sprite)
        .FZ_FIELD(SpriteRenderer, color)
        .FZ_FIELD(SpriteRenderer, flipX)
        .FZ_FIELD(SpriteRenderer, flipY)
        .FZ_FIELD(SpriteRenderer, drawMode)
        .FZ_FIELD(SpriteRenderer, size);
    // Registered without the RenderComponent base, as are Tilemap and Camera below, so it doesn't
    // get the sorting and material fields.
    r.Register<SpriteMask>("SpriteMask")
        .FZ_FIELD(SpriteMask, sprite)
        .FZ_FIELD(SpriteMask, alphaCutoff);
    r.Register<LineRenderer, RenderComponent>("LineRenderer")
        .FZ_FIELD(LineRenderer, positions)
        .FZ_FIELD(LineRenderer, startWidth)
        .FZ_FIELD(LineRenderer, endWidth)
        .FZ_FIELD(LineRenderer, startColor)
        .FZ_FIELD(LineRenderer, endColor)
        .FZ_FIELD(LineRenderer, useWorldSpace)
        .FZ_FIELD(LineRenderer, textureMode);
    r.Register<Tilemap>("Tilemap")
        .FZ_FIELD(Tilemap, sheet)
        .FZ_FIELD(Tilemap, origin)
        .FZ_FIELD(Tilemap, size)
        .FZ_FIELD(Tilemap, tiles)
        .FZ_FIELD(Tilemap, cellSize)
        .FZ_FIELD(Tilemap, tileAnchor)
        .FZ_FIELD(Tilemap, color);
    // Adds no fields of its own; the tiles, cell size and colour belong to Tilemap.
    r.Register<TilemapRenderer, RenderComponent>("TilemapRenderer");
    r.Register<TextMesh, RenderComponent>("TextMesh")
        .FZ_FIELD(TextMesh, text)
        .FZ_FIELD(TextMesh, font)
        .FZ_FIELD(TextMesh, color)
        .FZ_FIELD(TextMesh, alignment);
    r.Register<Camera>("Camera")
        .FZ_FIELD(Camera, orthographicSize)
        .FZ_FIELD(Camera, backgroundColor)
        .FZ_FIELD(Camera, clearFlags)
        .FZ_FIELD(Camera, depth)
        .FZ_FIELD(Camera, cullingMask)
        .FZ_FIELD(Camera, rect);
}

}  // namespace engine
