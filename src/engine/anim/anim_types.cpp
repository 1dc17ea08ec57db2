/*
 * Makes the Animator component known to the type registry and clip files loadable through
 * Resources. Render types are registered first, then the clip loader, then Animator's fields and
 * operations. The loader and the type have separate guards, so a repeated call adds neither twice.
 */
#include "engine/anim/anim_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/type_registry.h"
#include "engine/platform/log.h"
#include "engine/render/render_types.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
std::shared_ptr<AnimationClip> LoadClip(const std::string& path) {
    // The extension is dropped and the load starts over, so "anim/walk.json" and "anim/walk" both
    // end up loading as "anim/walk".
    if (path.ends_with(".json"))
        return Resources::Load<AnimationClip>(path.substr(0, path.size() - 5));
    const std::string file = path + ".json";
    std::string text, error;
    std::shared_ptr<AnimationClip> clip;
    if (Resources::ReadText(file, text, error)) clip = AnimationClip::Parse(text, path, error);
    // A failed read and a failed parse both land here, each with its reason in `error`.
    if (!clip) {
        Log::Error("Animation clip " + file + ": " + error);
        // Without frames it never plays, and the object keeps the sprite it has.
        clip = std::make_shared<AnimationClip>();
        size_t slash = path.rfind('/');
        clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    return clip;
}
}  // namespace

void RegisterAnimTypes() {
    RegisterRenderTypes();
    if (!Resources::HasLoader<AnimationClip>()) Resources::RegisterLoader<AnimationClip>(LoadClip);
    TypeRegistry& r = TypeRegistry::Get();
    if (r.Find("Animator")) return;
    r.Register<Animator>("Animator")
        .FZ_FIELD(Animator, clips)
        .FZ_FIELD(Animator, playAutomatically)
        .FZ_FIELD(Animator, unscaledTime)
        .FZ_FIELD(Animator, speed)
        .Op("Stop", &Animator::Stop)
        .Op("Pause", &Animator::Pause)
        .Op("Resume", &Animator::Resume);
}

}  // namespace engine
