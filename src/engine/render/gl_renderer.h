#pragma once
// The OpenGL backend: one stream of vertices per camera pass, items merged into one draw call
// while texture, material and stencil test stay the same, and runs of plain sprites on a few
// different textures drawn at once with those textures side by side (order kept). Plain
// sprites that are wholly transparent are left out, long passes are flushed every thousand
// sprites or so (a software rasteriser then draws while the rest is set up), and blits that
// copy one to one use a shader without the blit's edge tests. Render
// textures are framebuffers that get a stencil buffer only when a pass with masks needs one;
// the window asks for none (its rare mask passes go through a scratch framebuffer). The
// screen is cleared only where no full-screen blit or pass covers it anyway. Offscreen, the
// "screen" is a framebuffer of the window's size, so screenshots and resizes work without a
// display.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/draw_list.h"
#include "engine/render/gl_program.h"
#include "engine/render/gpu_listener.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/vector4.h"

namespace engine {

class GlContext;
class Shader;

// Null with `error` set when no GL context can be made.
std::unique_ptr<Renderer> CreateGlRenderer(const RenderSettings& settings, std::string& error);

class GlRenderer : public Renderer, public GpuListener {
  public:
    explicit GlRenderer(std::unique_ptr<GlContext> context);
    ~GlRenderer() override;

    const char* name() const override { return "GL"; }
    Vector2Int screenSize() const override;
    bool es() const;

    void BeginFrame() override;
    void RenderPass(const PassDesc& pass, const DrawList& list) override;
    void Blit(const Texture& source, RenderTexture* destination, const Material* material,
              Vector2 uvScale, Vector2 uvOffset) override;
    bool ReadPixels(const RenderTexture* source, Image& out, std::string& error) override;
    void Present() override;
    void Finish() override { glFinish(); }

    // Compiles a shader now; false with the GL log when it doesn't build (tests, tools).
    bool CheckShader(const Shader& shader, std::string& error);

    void OnTextureDestroyed(uint64_t id, bool renderTexture) override;
    void OnShaderDestroyed(uint64_t id) override;

  private:
    struct GlTexture {
        GLuint id = 0;
        uint32_t version = 0;
        FilterMode filter = FilterMode::Point;
        WrapMode wrap = WrapMode::Clamp;
    };
    struct GlTarget {
        GLuint texture = 0, framebuffer = 0, depthStencil = 0;  // depthStencil made on demand
        int width = 0, height = 0;
        FilterMode filter = FilterMode::Point;
        WrapMode wrap = WrapMode::Clamp;
    };

    void Setup();
    GLuint TextureFor(const Texture* texture);
    GlTarget& TargetFor(const RenderTexture& texture);
    // Binds the screen or a render texture for drawing; returns its size.
    Vector2Int BindTarget(const RenderTexture* target);
    void ResizeScreen();
    const GlProgram& ProgramFor(const Shader* shader);
    void UseProgram(const GlProgram& program, const Material* material, const Texture* mainTexture,
                    const Matrix4x4& viewProj, Vector4 uvTransform);
    void ApplyMaterial(const GlProgram& program, const Material* material);
    void BindMainTexture(const GlProgram& program, const Material* material,
                         const Texture* texture);
    static void ApplySampling(GLuint texture, FilterMode filter, WrapMode wrap, bool mipmapped);
    // Colour texture and framebuffer of t's size and sampling; leaves the new framebuffer bound.
    static void MakeFramebuffer(GlTarget& t);
    // Gives the bound framebuffer of `t` its depth-stencil buffer if it has none yet.
    static void EnsureStencil(GlTarget& t);
    void DeleteTarget(GlTarget& t);
    // The black clear of the screen that BeginFrame leaves for later, done now.
    void ClearScreenNow();
    // The program for runs of plain sprites on `textures` textures; null where it can't be built.
    const GlProgram* MultiProgram(int textures);
    // Items drawn as plain sprites (sprite shader, nothing to set but the texture), with the
    // texture they sample.
    bool PlainSprite(const DrawItem& item, const Texture*& texture);

    static constexpr int kSlots = 4;
    // One draw call's worth of items.
    struct Batch {
        size_t first = 0, end = 0;  // items
        size_t count = 0;           // indices
        int textures = 0;           // above 1: a run on the multi-texture program
        const Texture* slots[kSlots] = {};
    };

    std::unique_ptr<GlContext> context_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLuint quadVao_ = 0, quadVbo_ = 0;
    GLuint white_ = 0;
    GlTarget screen_;  // offscreen only
    std::unordered_map<uint64_t, GlTexture> textures_;
    std::unordered_map<uint64_t, GlTarget> targets_;
    std::unordered_map<uint64_t, GlProgram> programs_;
    std::unordered_map<uint64_t, bool> reported_;  // shaders whose failure was logged
    std::shared_ptr<Shader> spriteShader_, maskShader_, blitShader_, copyShader_;
    std::vector<uint32_t> indices_;
    std::vector<float> vertexSlots_;  // per vertex: its texture's place in a multi-texture run
    std::vector<Batch> batches_;
    std::vector<uint8_t> shown_;  // per item of the pass: 0 where nothing of it would show
    GLuint slotVbo_ = 0;
    struct Multi {
        GlProgram program;
        bool tried = false;
        GLint units[kSlots] = {};  // the texture unit of each of its textures; 0 past the last
    };
    Multi multi_[kSlots + 1];  // by the number of textures; 0 and 1 stay unused
    const Material* plainMaterial_ = nullptr;  // the last material found plain, with its shader
    const Shader* plainShader_ = nullptr;
    GlTarget scratch_;                          // window passes with masks
    bool screenClearPending_ = false;
    bool blitSelfReported_ = false;
};

}  // namespace engine
