#pragma once
// Textures and shaders outlive any one backend (the resource cache keeps them), so a backend
// keeps its GPU objects in its own tables keyed by these ids and hears here when the CPU side
// goes away. Only one backend listens at a time.
#include <cstdint>

namespace engine {

class GpuListener {
  public:
    virtual ~GpuListener() = default;
    virtual void OnTextureDestroyed(uint64_t textureId, bool renderTexture) = 0;
    virtual void OnShaderDestroyed(uint64_t shaderId) = 0;

    static void Set(GpuListener* listener);
    static GpuListener* Get();
    // A fresh id for a texture or shader; never reused in a run.
    static uint64_t NextId();
};

}  // namespace engine
