/*
 * Draws lists of textured triangles and full-target blits with OpenGL, into render textures or
 * onto the screen, which is a framebuffer of its own when offscreen and the window otherwise. GPU
 * copies of textures, render targets and programs are made on first use, kept by object id, and
 * dropped when the listener calls report the object destroyed. A frame runs from BeginFrame
 * through passes and blits to Present; the black clear of the screen is only noted at the start
 * and done once something would show it. Texture uploads normally bind on unit 0, so the main
 * texture is bound last.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

const Matrix4x4 kIdentity{};

// Records the attribute pointers in the vertex array bound now, reading from the array buffer
// bound now, so both must be bound first. Colour bytes are normalised: 255 reaches the shader as
// 1.0. Slots 0 to 2 match those GlProgram::Build binds by name.
void VertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
}

// The sprite program's output with the texture picked per vertex from `textures` (2..4). The
// rasteriser runs every branch of the choice for every pixel, so a run gets the program with
// just as many textures as it uses. Derivatives are taken outside the branches, where they are
// defined.
const char* const kMultiVertex = R"(layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_slot;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
flat out int v_slot;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_slot = int(a_slot + 0.5);
    gl_Position = u_viewProj * vec4(a_position, 0.0, 1.0);
}
)";

// Writes the choice as a chain of ifs whose last branch is a plain else, so t is set whatever slot
// arrives. For 3 textures that is: if 0, else if 1, else u_tex2. Callers pass at least 2.
std::string MultiFragment(int textures) {
    std::string s = "in vec2 v_uv;\nin vec4 v_color;\nflat in int v_slot;\n";
    for (int k = 0; k < textures; ++k) s += "uniform sampler2D u_tex" + std::to_string(k) + ";\n";
    s += "out vec4 fragColor;\nvoid main() {\n    vec2 dx = dFdx(v_uv);\n    vec2 dy = dFdy(v_uv);\n"
         "    vec4 t;\n";
    for (int k = 0; k < textures; ++k) {
        const std::string n = std::to_string(k);
        if (k == 0)
            s += "    if (v_slot == 0)\n";
        else if (k + 1 < textures)
            s += "    else if (v_slot == " + n + ")\n";
        else
            s += "    else\n";
        s += "        t = textureGrad(u_tex" + n + ", v_uv, dx, dy);\n";
    }
    return s + "    fragColor = t * v_color;\n}\n";
}

// Indices drawn between two flushes: about a thousand sprites.
constexpr size_t kIndicesPerFlush = 6144;

// Runs of plain sprites averaging at most this many items per texture change share a call.
constexpr size_t kItemsPerRunWorthMerging = 4;

bool SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.texture == b.texture && a.material == b.material && a.stencil == b.stencil;
}

// Masks write 1 over a stencil cleared to 0, so inside means equal to 1, however many masks
// overlap. The keep operations leave the stencil as the masks made it, for the items still to
// come.
void SetStencil(SpriteMaskInteraction mode) {
    switch (mode) {
        case SpriteMaskInteraction::None:
            glDisable(GL_STENCIL_TEST);
            break;
        case SpriteMaskInteraction::VisibleInsideMask:
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case SpriteMaskInteraction::VisibleOutsideMask:
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
    }
}

}  // namespace

// Null means no context could be made, with the reason in error. Create has made the context
// current by the time the constructor issues its first GL calls.
std::unique_ptr<Renderer> CreateGlRenderer(const RenderSettings& settings, std::string& error) {
    auto context = GlContext::Create(settings, error);
    if (!context) return nullptr;
    return std::make_unique<GlRenderer>(std::move(context));
}

GlRenderer::GlRenderer(std::unique_ptr<GlContext> context) : context_(std::move(context)) {
    GpuListener::Set(this);
    Setup();
}

// The body runs before context_ is destroyed, as the deletes need a live context. The listener is
// cleared only if it is still this renderer, since another one may have registered in the
// meantime.
GlRenderer::~GlRenderer() {
    if (GpuListener::Get() == this) GpuListener::Set(nullptr);
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [id, t] : targets_) DeleteTarget(t);
    for (auto& [id, p] : programs_) p.Release();
    DeleteTarget(screen_);
    DeleteTarget(scratch_);
    for (Multi& m : multi_) m.program.Release();
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &slotVbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteVertexArrays(1, &quadVao_);
}

bool GlRenderer::es() const {
    return context_->es();
}

void GlRenderer::Setup() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers its index buffer, so binding vao_ later is enough to reach ibo_.
    // It does not remember the array buffer binding, only the buffer behind each attribute.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    VertexLayout();
    glGenBuffers(1, &slotVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, slotVbo_);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);

    // A quad over clip space for blits; uv 0..1 bottom-left to top-right.
    const uint32_t white = 0xFFFFFFFFu;
    const Vertex quad[4] = {
        {-1, -1, 0, 0, white}, {1, -1, 1, 0, white}, {-1, 1, 0, 1, white}, {1, 1, 1, 1, white}};
    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    VertexLayout();
    glBindVertexArray(0);

    // Stands in wherever a texture is missing: multiplying by white leaves the vertex colour
    // unchanged.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    ApplySampling(white_, FilterMode::Point, WrapMode::Repeat, false);

    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    spriteShader_ = Shader::Find(Shader::kSprite);
    maskShader_ = Shader::Find("mask");
    blitShader_ = Shader::Find("blit");
    copyShader_ = Shader::Find("copy");
    ResizeScreen();
}

Vector2Int GlRenderer::screenSize() const {
    return context_->drawableSize();
}

// Binds the texture on the active unit and leaves it there. A mipmap filter is chosen only when
// levels exist, because GL treats a texture lacking them as incomplete; a trilinear texture
// without them is filtered linearly.
void GlRenderer::ApplySampling(GLuint texture, FilterMode filter, WrapMode wrap, bool mipmapped) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint mag = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    if (filter == FilterMode::Trilinear && mipmapped) min = GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    GLint w = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

// Returns a GL texture that matches the object's current version and sampling. A new version
// uploads the whole image again; a change of filter or wrap alone only resets the sampling,
// building mip levels if trilinear asks for them. Work done here binds on the active unit, so
// callers bind what they need afterwards.
GLuint GlRenderer::TextureFor(const Texture* texture) {
    if (!texture) return white_;
    if (texture->isRenderTexture()) {
        GlTarget& t = TargetFor(static_cast<const RenderTexture&>(*texture));
        if (t.filter != texture->filterMode() || t.wrap != texture->wrapMode()) {
            t.filter = texture->filterMode();
            t.wrap = texture->wrapMode();
            ApplySampling(t.texture, t.filter, t.wrap, false);
        }
        return t.texture;
    }
    GlTexture& t = textures_[texture->id()];
    const bool mipmapped = texture->filterMode() == FilterMode::Trilinear;
    if (!t.id || t.version != texture->version()) {
        if (!t.id) glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->pixels().data());
        if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        t.version = texture->version();
        ApplySampling(t.id, texture->filterMode(), texture->wrapMode(), mipmapped);
        t.filter = texture->filterMode();
        t.wrap = texture->wrapMode();
        ++stats_.textureUploads;
    } else if (t.filter != texture->filterMode() || t.wrap != texture->wrapMode()) {
        if (mipmapped) {
            glBindTexture(GL_TEXTURE_2D, t.id);
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        ApplySampling(t.id, texture->filterMode(), texture->wrapMode(), mipmapped);
        t.filter = texture->filterMode();
        t.wrap = texture->wrapMode();
    }
    return t.id;
}

GlRenderer::GlTarget& GlRenderer::TargetFor(const RenderTexture& rt) {
    GlTarget& t = targets_[rt.id()];
    if (t.framebuffer) return t;
    // Made on first use, possibly in the middle of a pass: leave the bound target as it was.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    t.width = rt.width();
    t.height = rt.height();
    t.filter = rt.filterMode();
    t.wrap = rt.wrapMode();
    MakeFramebuffer(t);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Renderer: render texture " + std::to_string(t.width) + "x" +
                   std::to_string(t.height) + " is not usable on this GPU");
    // New render textures start transparent rather than with leftover memory.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (scissor) glEnable(GL_SCISSOR_TEST);
    stats_.liveRenderTargets = static_cast<int>(targets_.size());
    return t;
}

// Size, filter and wrap must be set in t beforehand. Leaves the new framebuffer and its texture
// bound, with contents undefined until cleared or drawn.
void GlRenderer::MakeFramebuffer(GlTarget& t) {
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    ApplySampling(t.texture, t.filter, t.wrap, false);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
}

// Attached only when a pass with masks first needs it. The storage takes the target's size at that
// moment; a resized screen or scratch target goes through DeleteTarget, which drops the old one. A
// newly made stencil leaves t's framebuffer bound.
void GlRenderer::EnsureStencil(GlTarget& t) {
    if (t.depthStencil) return;
    glGenRenderbuffers(1, &t.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width, t.height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              t.depthStencil);
}

// Putting back a default GlTarget forgets the handles, so a later call has nothing to delete twice
// and a rebuild starts fresh.
void GlRenderer::DeleteTarget(GlTarget& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.depthStencil) glDeleteRenderbuffers(1, &t.depthStencil);
    if (t.texture) glDeleteTextures(1, &t.texture);
    t = GlTarget{};
}

// Only an offscreen context draws into screen_; a window uses its own framebuffer 0. On a change
// of size the stencil goes too, and comes back when a pass needs it.
void GlRenderer::ResizeScreen() {
    if (!context_->offscreen()) return;
    Vector2Int size = context_->drawableSize();
    if (screen_.framebuffer && screen_.width == size.x && screen_.height == size.y) return;
    DeleteTarget(screen_);  // back to point filtering and clamping
    screen_.width = size.x;
    screen_.height = size.y;
    MakeFramebuffer(screen_);
}

Vector2Int GlRenderer::BindTarget(const RenderTexture* target) {
    if (target) {
        GlTarget& t = TargetFor(*target);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        return {t.width, t.height};
    }
    if (context_->offscreen()) {
        glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
        return {screen_.width, screen_.height};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return context_->drawableSize();
}

// A failed build is stored with id 0, so it is not compiled again on every draw. The first call
// logs it and falls back to the sprite shader; later calls find the empty entry and go straight to
// the fallback. The recursion is one level deep, since the sprite shader returns its own entry
// even when that has id 0.
const GlProgram& GlRenderer::ProgramFor(const Shader* shader) {
    if (!shader) shader = spriteShader_.get();
    auto it = programs_.find(shader->id());
    if (it != programs_.end() && it->second.id) return it->second;
    if (it == programs_.end()) {
        GlProgram p;
        std::string error;
        if (!p.Build(*shader, es(), error)) {
            if (!reported_[shader->id()])
                Log::Error("Shader " + shader->label() + ": " + error +
                           "; drawing with the sprite shader");
            reported_[shader->id()] = true;
        }
        it = programs_.emplace(shader->id(), std::move(p)).first;
        if (it->second.id) return it->second;
    }
    if (shader == spriteShader_.get()) return it->second;  // even the sprite shader failed
    return ProgramFor(spriteShader_.get());
}

void GlRenderer::UseProgram(const GlProgram& p, const Material* material,
                            const Texture* mainTexture, const Matrix4x4& viewProj,
                            Vector4 uvTransform) {
    glUseProgram(p.id);
    if (p.viewProj >= 0) glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, viewProj.m);
    if (p.uvTransform >= 0)
        glUniform4f(p.uvTransform, uvTransform.x, uvTransform.y, uvTransform.z, uvTransform.w);
    ApplyMaterial(p, material);
    BindMainTexture(p, material, mainTexture);
}

// Uniform values stay in a program between draws, so one the material lacks is sent a default too;
// otherwise the previous material's value would show. A missing sampler gets the white texture.
void GlRenderer::ApplyMaterial(const GlProgram& p, const Material* material) {
    for (const GlProgram::Uniform& u : p.uniforms) {
        const Material::Param* param = material ? material->Find(u.name) : nullptr;
        Vector4 v = param ? param->value : Vector4{};
        switch (u.type) {
            case GL_FLOAT:
                glUniform1f(u.location, v.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(u.location, v.x, v.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(u.location, v.x, v.y, v.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(u.location, v.x, v.y, v.z, v.w);
                break;
            case GL_INT:
            case GL_BOOL:
                glUniform1i(u.location, static_cast<int>(v.x));
                break;
            case GL_SAMPLER_2D: {
                // Uploading binds on unit 0, so the main texture is bound after this.
                GLuint handle = TextureFor(param ? param->texture.get() : nullptr);
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
                glBindTexture(GL_TEXTURE_2D, handle);
                glActiveTexture(GL_TEXTURE0);
                break;
            }
            default:
                break;
        }
    }
}

// A texture passed in wins over the material's own _MainTex; with neither, white is bound and the
// size counts as 1 by 1. A 64 by 32 texture sends 1/64, 1/32, 64, 32 as its texel size.
void GlRenderer::BindMainTexture(const GlProgram& p, const Material* material,
                                 const Texture* mainTexture) {
    if (!mainTexture && material) mainTexture = material->GetTexture("_MainTex").get();
    GLuint handle = TextureFor(mainTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, handle);
    if (p.mainTexelSize >= 0) {
        float w = mainTexture ? static_cast<float>(mainTexture->width()) : 1.0f;
        float h = mainTexture ? static_cast<float>(mainTexture->height()) : 1.0f;
        glUniform4f(p.mainTexelSize, 1 / w, 1 / h, w, h);
    }
}

void GlRenderer::BeginFrame() {
    stats_ = RenderStats{};
    ResizeScreen();
    // Black, once something shows that a full-screen blit or pass won't cover.
    screenClearPending_ = true;
    stats_.liveTextures = static_cast<int>(textures_.size());
    stats_.liveRenderTargets = static_cast<int>(targets_.size());
}

// Clears obey the scissor and the colour mask, so both are opened first. The screen stays bound
// afterwards with its full viewport, so a caller drawing elsewhere must bind its target after
// this.
void GlRenderer::ClearScreenNow() {
    screenClearPending_ = false;
    const Vector2Int s = BindTarget(nullptr);
    glViewport(0, 0, s.x, s.y);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Compiled on first request and only once: tried is set before the build, so a failure is
// remembered and gives null from then on. units maps a texture's slot to the unit Build gave its
// sampler, which is 1 or more.
const GlProgram* GlRenderer::MultiProgram(int textures) {
    Multi& m = multi_[textures];
    if (!m.tried) {
        m.tried = true;
        Shader shader("sprite, " + std::to_string(textures) + " textures", kMultiVertex,
                      MultiFragment(textures), "built in");
        std::string error;
        if (!m.program.Build(shader, es(), error)) {
            Log::Error("Renderer: the several-texture sprite program: " + error);
            m.program.Release();
        }
        for (const GlProgram::Uniform& u : m.program.uniforms)
            for (int k = 0; k < textures; ++k)
                if (u.name == "u_tex" + std::to_string(k)) m.units[k] = u.unit;
    }
    return m.program.id ? &m.program : nullptr;
}

// Tells whether the several-texture program can draw this item in place of the sprite program, and
// which texture it shows, null meaning white. That program is given only the view matrix and
// textures, so the sprite program must have no other uniforms or texel size to fill. The last
// material that passed is remembered with its shader, which saves comparing sources for each item
// of a run; a refusal isn't kept.
bool GlRenderer::PlainSprite(const DrawItem& item, const Texture*& texture) {
    const Material* mat = item.material;
    const Shader* shader = mat ? mat->shader().get() : nullptr;
    if (!mat || mat != plainMaterial_ || shader != plainShader_) {
        // The sprite shader itself, or the same source loaded again (a material made before the
        // resources were last reloaded holds its own copy).
        const GlProgram& p = ProgramFor(shader);
        const GlProgram& sprite = ProgramFor(spriteShader_.get());
        const bool same = &p == &sprite ||
                          (shader && shader->vertexSource() == spriteShader_->vertexSource() &&
                           shader->fragmentSource() == spriteShader_->fragmentSource());
        if (!same || !sprite.uniforms.empty() || sprite.mainTexelSize >= 0) return false;
        plainMaterial_ = mat;
        plainShader_ = shader;
    }
    texture = item.texture;
    if (!texture && mat) texture = mat->GetTexture("_MainTex").get();
    // Mipmapped textures keep their own draws: their level of detail comes from the GPU's own
    // derivatives there.
    return !texture || texture->filterMode() != FilterMode::Trilinear;
}

// Works in stages: bind and clear, mark invisible sprites, group items into batches, upload
// vertices and indices, write masks to the stencil, then draw the batches in list order. Batch
// counts and the index buffer are worked out separately from shown_, so both must leave out the
// same items, or the ranges of later batches would shift.
void GlRenderer::RenderPass(const PassDesc& pass, const DrawList& list) {
    ++stats_.passes;
    const Vector2Int size = BindTarget(pass.target);
    const int x = static_cast<int>(pass.viewport.x), y = static_cast<int>(pass.viewport.y);
    const int w = static_cast<int>(pass.viewport.width), h = static_cast<int>(pass.viewport.height);
    // Returns with the frame's clear still pending, so a pass with an empty viewport does not use
    // it up.
    if (w <= 0 || h <= 0) return;
    const bool stencil = list.usesStencil();
    GlTarget* fbo = pass.target ? &TargetFor(*pass.target)
                                : context_->offscreen() ? &screen_ : nullptr;
    bool viaScratch = false;
    if (!pass.target) {
        // The frame's black clear is due unless this pass clears all of the screen itself.
        const bool covers = pass.clear == CameraClearFlags::SolidColor && x <= 0 && y <= 0 &&
                            x + w >= size.x && y + h >= size.y;
        // On a 1280 by 720 screen, a solid clear over 0, 0, 1280, 720 makes the black one
        // needless, while one over the left 640 columns leaves the rest to be blackened first.
        if (screenClearPending_ && !covers) ClearScreenNow();
        screenClearPending_ = false;
        if (stencil && !fbo) {
            // The window has no stencil: draw on a copy of it that has one, then copy back.
            if (!scratch_.framebuffer || scratch_.width != size.x || scratch_.height != size.y) {
                DeleteTarget(scratch_);
                scratch_.width = size.x;
                scratch_.height = size.y;
                MakeFramebuffer(scratch_);
            }
            // The scissor would clip the copy, and the whole screen has to come over so that
            // earlier passes survive the copy back.
            glDisable(GL_SCISSOR_TEST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch_.framebuffer);
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, scratch_.framebuffer);
            fbo = &scratch_;
            viaScratch = true;
        }
    }
    if (stencil) EnsureStencil(*fbo);
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so this keeps the clears below inside
    // the pass's rectangle.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Only a pass with masks reads the stencil, and it clears it first.
    GLbitfield clear = 0;
    if (pass.clear == CameraClearFlags::SolidColor) clear |= GL_COLOR_BUFFER_BIT;
    if (stencil) clear |= GL_STENCIL_BUFFER_BIT;
    if (clear) {
        const Color& c = pass.clearColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClearStencil(0);
        glClear(clear);
    }
    if (list.items().empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }

    // Draw calls first: runs of plain sprites that change texture share one call when the
    // multi-texture program is there; other items merge while texture, material and stencil
    // test stay the same.
    const auto& items = list.items();
    const auto& src = list.indices();
    // The program for all the slots must exist before anything is merged, since it is the fallback
    // for the smaller ones.
    const bool multi = MultiProgram(kSlots) != nullptr;
    // A plain sprite whose vertices are all fully transparent leaves every pixel exactly as it
    // was (the blend keeps the destination whole), so its triangles are left out.
    const auto& vertices = list.vertices();
    // One flag per item, 0 for those left out. Items that are not plain always stay, as their
    // shaders may draw something even at zero alpha.
    shown_.assign(items.size(), 1);
    for (size_t i = 0; i < items.size(); ++i) {
        const Texture* t = nullptr;
        if (!PlainSprite(items[i], t)) continue;
        bool gone = true;
        // Alpha is the top byte of the colour: 0x00FFFFFF is invisible, 0x01FFFFFF is not. The
        // first visible vertex ends the search.
        for (uint32_t n = 0; n < items[i].indexCount && gone; ++n)
            gone = (vertices[src[items[i].firstIndex + n]].color >> 24) == 0;
        if (gone) shown_[i] = 0;
    }
    auto indexCount = [&](size_t i) { return shown_[i] ? items[i].indexCount : 0u; };
    batches_.clear();
    bool anyMulti = false;
    for (size_t i = 0; i < items.size();) {
        Batch b;
        b.first = i;
        const Texture* t = nullptr;
        if (multi && PlainSprite(items[i], t)) {
            size_t j = i;
            // Gathers plain sprites until the stencil test changes, an item is not plain, or a
            // texture turns up with no slot left. Textures A, B, A, C fill the slots with A, B, C
            // and make b.textures 3.
            while (j < items.size()) {
                const Texture* tj = nullptr;
                if (items[j].stencil != items[i].stencil || !PlainSprite(items[j], tj)) break;
                int slot = 0;
                while (slot < b.textures && b.slots[slot] != tj) ++slot;
                if (slot == b.textures) {
                    if (b.textures == kSlots) break;
                    b.slots[b.textures++] = tj;
                }
                b.count += indexCount(j++);
            }
            // Worth it only where textures change every few items: long runs on one texture
            // draw faster with the plain sprite program, one call each.
            int runs = 1;
            for (size_t k = i + 1; k < j; ++k) runs += items[k].texture != items[k - 1].texture;
            // Four items on A, B, A, C make 4 runs, and 4 <= 16 merges them into one batch. Twelve
            // on A then twelve on B make 2 runs, and 24 > 8 sends them the plain way.
            if (b.textures > 1 && (j - i) <= kItemsPerRunWorthMerging * static_cast<size_t>(runs)) {
                b.end = j;
                // The slot number goes to each vertex the item's indices name, at the same
                // position as in the vertex buffer. The search ends because the gathering loop has
                // already put this texture in b.slots.
                for (size_t k = i; k < j; ++k) {
                    const Texture* tk = nullptr;
                    PlainSprite(items[k], tk);
                    float slot = 0;
                    while (b.slots[static_cast<int>(slot)] != tk) ++slot;
                    if (vertexSlots_.size() < list.vertices().size())
                        vertexSlots_.resize(list.vertices().size());
                    for (uint32_t n = 0; n < items[k].indexCount; ++n)
                        vertexSlots_[src[items[k].firstIndex + n]] = slot;
                }
                anyMulti = true;
                batches_.push_back(b);
                i = j;
                continue;
            }
            // The trial count and slots must go, or the plain batch below would add to the old
            // count and be taken for a merged one.
            b = Batch{};
            b.first = i;
        }
        size_t j = i;
        while (j < items.size() && SameBatch(items[i], items[j])) b.count += indexCount(j++);
        b.end = j;
        batches_.push_back(b);
        i = j;
    }

    // Indices in drawing order: masks first, then items, so each batch is one range.
    indices_.clear();
    // Mask indices go in even when the pass has no use for the stencil; the draw code then steps
    // offset past them.
    for (const MaskItem& m : list.masks())
        indices_.insert(indices_.end(), src.begin() + m.firstIndex,
                        src.begin() + m.firstIndex + m.indexCount);
    for (size_t k = 0; k < items.size(); ++k)
        if (shown_[k])
            indices_.insert(indices_.end(), src.begin() + items[k].firstIndex,
                            src.begin() + items[k].firstIndex + items[k].indexCount);
    // The vertex array comes first: the index upload below goes to whichever index buffer the
    // bound array holds.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    if (anyMulti) {
        glBindBuffer(GL_ARRAY_BUFFER, slotVbo_);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.vertices().size() * sizeof(float)),
                     vertexSlots_.data(), GL_STREAM_DRAW);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);

    const Vector4 noUvTransform{1, 1, 0, 0};
    size_t offset = 0;
    if (stencil) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        const GlProgram& mask = ProgramFor(maskShader_.get());
        GLint cutoff = glGetUniformLocation(mask.id, "_Cutoff");
        for (const MaskItem& m : list.masks()) {
            // UseProgram also sends defaults for the uniforms a material would fill, _Cutoff among
            // them, so the cutoff has to be set after it.
            UseProgram(mask, nullptr, m.texture, pass.viewProjection, noUvTransform);
            glUniform1f(cutoff, m.alphaCutoff);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(offset * sizeof(uint32_t)));
            offset += m.indexCount;
            ++stats_.drawCalls;
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    } else {
        for (const MaskItem& m : list.masks()) offset += m.indexCount;
    }

    glEnable(GL_BLEND);
    // Alpha uses GL_ONE for the source so that the target collects coverage: half-transparent
    // white on a transparent target stores alpha 0.5, where GL_SRC_ALPHA would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Only what changes between batches is sent again.
    const GlProgram* program = nullptr;
    const Material* material = nullptr;
    uint32_t materialVersion = 0;
    const Texture* texture = nullptr;
    // Starts as None to match the stencil test switched off on the next line; if the two differed,
    // the first batch could draw with the wrong test.
    auto stencilMode = SpriteMaskInteraction::None;
    glDisable(GL_STENCIL_TEST);
    size_t sinceFlush = 0;
    for (const Batch& b : batches_) {
        const DrawItem& first = items[b.first];
        if (b.count > 0) {
            if (b.textures > 1) {
                // The program for all four textures stands in for one that didn't build.
                const Multi& m = multi_[MultiProgram(b.textures) ? b.textures : kSlots];
                if (program != &m.program) {
                    program = &m.program;
                    glUseProgram(program->id);
                    if (program->viewProj >= 0)
                        glUniformMatrix4fv(program->viewProj, 1, GL_FALSE, pass.viewProjection.m);
                }
                // Uploads bind on unit 0, so every texture is made ready before any is bound.
                GLuint handles[kSlots];
                // Spare slots get the first texture. With 2 textures on the four-slot program,
                // handles 2 and 3 repeat handle 0, so its samplers all have a texture bound.
                for (int k = 0; k < kSlots; ++k)
                    handles[k] = TextureFor(b.slots[k < b.textures ? k : 0]);
                for (int k = 0; k < kSlots && m.units[k]; ++k) {
                    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(m.units[k]));
                    glBindTexture(GL_TEXTURE_2D, handles[k]);
                }
                glActiveTexture(GL_TEXTURE0);
                // The next plain batch binds its program, material and texture afresh.
                material = nullptr;
                texture = nullptr;
            } else {
                const Material* mat = first.material;
                const GlProgram& p = ProgramFor(mat ? mat->shader().get() : nullptr);
                // Set when the program or material changed: ApplyMaterial may have bound uploads
                // on unit 0, and the main texture may come from the material, so it is bound again
                // even if the item's texture is the same.
                bool rebind = false;
                if (&p != program) {
                    program = &p;
                    glUseProgram(p.id);
                    if (p.viewProj >= 0)
                        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, pass.viewProjection.m);
                    if (p.uvTransform >= 0) glUniform4f(p.uvTransform, 1, 1, 0, 0);
                    material = nullptr;
                    rebind = true;
                }
                if (mat != material || (mat && mat->version() != materialVersion)) {
                    material = mat;
                    materialVersion = mat ? mat->version() : 0;
                    ApplyMaterial(p, mat);
                    rebind = true;
                }
                if (rebind || first.texture != texture) {
                    texture = first.texture;
                    BindMainTexture(p, mat, texture);
                }
            }
            if (first.stencil != stencilMode) {
                stencilMode = first.stencil;
                SetStencil(stencilMode);
            }
            // Handed over in parts, so that a software rasteriser draws one part while the
            // next is set up; the triangles and their order stay the same.
            for (size_t done = 0; done < b.count;) {
                // A batch of 9000 indices right after a flush is drawn as 6144 and 2856, leaving
                // 3288 before the next flush. 6144 is a multiple of 3, so parts end on whole
                // triangles as long as batch counts are multiples of 3 too.
                const size_t n = std::min(b.count - done, kIndicesPerFlush - sinceFlush);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>((offset + done) * sizeof(uint32_t)));
                ++stats_.drawCalls;
                done += n;
                sinceFlush += n;
                if (sinceFlush == kIndicesPerFlush) {
                    glFlush();
                    sinceFlush = 0;
                }
            }
        }
        stats_.itemsDrawn += static_cast<int>(b.end - b.first);
        // Batches lie back to back in the index buffer, so this is where the next one starts.
        offset += b.count;
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // Only colour goes back to the window. The scissor is already off, so the full picture is
    // copied, including the parts outside the viewport that came from the window before.
    if (viaScratch) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scratch_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

// Draws source over the whole of destination, or over the screen when that is null, without
// blending. The quad already spans clip space, so no camera is involved.
void GlRenderer::Blit(const Texture& source, RenderTexture* destination, const Material* material,
                      Vector2 uvScale, Vector2 uvOffset) {
    // Sampling the texture being drawn to is undefined in GL. Only the first attempt is logged,
    // but each one is refused.
    if (&source == destination) {
        if (!blitSelfReported_) Log::Error("Renderer: a texture cannot be blitted onto itself");
        blitSelfReported_ = true;
        return;
    }
    ++stats_.blits;
    TextureFor(&source);  // make sure a render texture source exists before binding the target
    if (!destination && screenClearPending_) {
        // A blit writes every pixel of the screen, unless its shader throws some away.
        const Shader* shader = material ? material->shader().get() : nullptr;
        // This is a plain text search, so the word in a shader's comment counts too; that costs
        // one extra clear.
        if (shader && shader->fragmentSource().find("discard") != std::string::npos)
            ClearScreenNow();
        screenClearPending_ = false;
    }
    Vector2Int size = BindTarget(destination);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Without a material or a change of coordinates, nothing can fall outside the source and
    // the vertex colour is white: the copy shader gives the blit shader's pixels for less work.
    const bool plainCopy = !material && uvScale == Vector2{1, 1} && uvOffset == Vector2{0, 0};
    const GlProgram& p = ProgramFor(material    ? material->shader().get()
                                    : plainCopy ? copyShader_.get()
                                                : blitShader_.get());
    UseProgram(p, material, &source, kIdentity, {uvScale.x, uvScale.y, uvOffset.x, uvOffset.y});
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    ++stats_.drawCalls;
}

// Copies a target, or the screen when source is null, into out as RGBA with the top row first. A
// pending clear is done first, so an untouched screen reads as black instead of old contents.
// Leaves the source bound.
bool GlRenderer::ReadPixels(const RenderTexture* source, Image& out, std::string& error) {
    if (!source && screenClearPending_) ClearScreenNow();
    Vector2Int size = BindTarget(source);
    if (size.x <= 0 || size.y <= 0) {
        error = "nothing to read";
        return false;
    }
    out.width = size.x;
    out.height = size.y;
    out.rgba.assign(static_cast<size_t>(size.x) * size.y * 4, 0);
    std::vector<uint8_t> raw(out.rgba.size());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) {
        error = "the GPU refused to read the picture back";
        return false;
    }
    const size_t row = static_cast<size_t>(size.x) * 4;
    // GL hands rows over bottom first: with 3 rows, output row 0 comes from raw row 2 and output
    // row 2 from raw row 0.
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * row],
                    &raw[static_cast<size_t>(size.y - 1 - y) * row], row);
    return true;
}

// A frame in which nothing was drawn still shows black. Offscreen there is nothing to swap: the
// picture stays in screen_, where ReadPixels can fetch it.
void GlRenderer::Present() {
    if (screenClearPending_) ClearScreenNow();
    if (context_->offscreen())
        glFlush();
    else
        context_->Swap();
}

// A trial build with the same steps as a real one. The program is thrown away and nothing is
// cached or logged here, so the answer reaches the caller only through the result and error.
bool GlRenderer::CheckShader(const Shader& shader, std::string& error) {
    GlProgram p;
    bool ok = p.Build(shader, es(), error);
    p.Release();
    return ok;
}

// The flag chooses the map, as render textures live in targets_ and the others in textures_. An id
// without an entry belongs to a texture that has no GPU copy, and is ignored.
void GlRenderer::OnTextureDestroyed(uint64_t id, bool renderTexture) {
    if (renderTexture) {
        auto it = targets_.find(id);
        if (it == targets_.end()) return;
        DeleteTarget(it->second);
        targets_.erase(it);
    } else {
        auto it = textures_.find(id);
        if (it == textures_.end()) return;
        glDeleteTextures(1, &it->second.id);
        textures_.erase(it);
    }
}

// Dropping the reported_ entry with the program keeps that map from growing as shaders come and
// go. A shader that was never asked for in drawing has neither.
void GlRenderer::OnShaderDestroyed(uint64_t id) {
    auto it = programs_.find(id);
    if (it == programs_.end()) return;
    it->second.Release();
    programs_.erase(it);
    reported_.erase(id);
}

}  // namespace engine
