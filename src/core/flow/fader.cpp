/*
 * Keeps a single fade overlay for all callers and fits it to the current view. GetInstance builds
 * it when the shared reference is empty, and OnDestroy empties that reference so a later call can
 * build another. SetAlpha changes the opacity alone, while LateUpdate handles place and size.
 */
#include "core/flow/fader.h"

#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"

Fader* Fader::GetInstance() {
    if (_instance) return _instance.get();
    std::string error;
    engine::GameObject* source = engine::Runtime::Current().loader().Template(kTemplate, error);
    if (!source) {
        engine::Log::Error(std::string("cannot make the fade overlay: ") + error);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*source);
    engine::DontDestroyOnLoad(copy);
    Fader* fader = copy->GetComponent<Fader>();
    if (!fader) {
        engine::Log::Error(std::string(kTemplate) + ": the template has no Fader component");
        // The copy is already marked to survive scene loads, so it would linger, and each further
        // call would add one more.
        engine::Destroy(copy);
        return nullptr;
    }
    _instance = fader;
    return fader;
}

void Fader::Awake() {
    // The overlay needs no art: a one-pixel white sprite tinted by the image's colour.
    engine::SpriteRenderer* image = faderImage.get();
    if (image && !image->sprite)
        image->sprite = engine::Sprite::Create(engine::Texture::White(), {0, 0, 1, 1}, {0.5f, 0.5f},
                                               1, "fader pixel");
}

void Fader::LateUpdate() {
    // The overlay lives on through scene loads, so it follows whichever camera draws the view.
    engine::SpriteRenderer* image = faderImage.get();
    engine::Camera* cam = engine::Camera::main();
    if (!image || !cam) return;
    engine::Vector3 at = cam->transform().position();
    float height = cam->orthographicSize * 2;
    float width = height * cam->aspect();
    image->transform().SetPosition({at.x, at.y, 0});
    // The one-pixel sprite is one unit wide, so the scale is the size in units. An
    // orthographicSize of 5 at aspect 1.6 gives a view of 16 by 10 and a scale of 18 by 12, one
    // spare unit on each side.
    image->transform().SetLocalScale({width + 2, height + 2, 1});
}

void Fader::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

void Fader::SetAlpha(float value) {
    engine::SpriteRenderer* image = faderImage.get();
    if (!image || image->color.a == value) return;
    engine::Color c = image->color;
    c.a = value;
    image->color = c;
}
