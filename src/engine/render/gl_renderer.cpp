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

bool SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.texture == b.texture && a.material == b.material && a.stencil == b.stencil;
}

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

std::unique_ptr<Renderer> CreateGlRenderer(const RenderSettings& settings, std::string& error) {
    auto context = GlContext::Create(settings, error);
    if (!context) return nullptr;
    return std::make_unique<GlRenderer>(std::move(context));
}

GlRenderer::GlRenderer(std::unique_ptr<GlContext> context) : context_(std::move(context)) {
    GpuListener::Set(this);
    Setup();
}

GlRenderer::~GlRenderer() {
    if (GpuListener::Get() == this) GpuListener::Set(nullptr);
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [id, t] : targets_) DeleteTarget(t);
    for (auto& [id, p] : programs_) p.Release();
    DeleteTarget(screen_);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    VertexLayout();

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
    ResizeScreen();
}

Vector2Int GlRenderer::screenSize() const {
    return context_->drawableSize();
}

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
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (scissor) glEnable(GL_SCISSOR_TEST);
    stats_.liveRenderTargets = static_cast<int>(targets_.size());
    return t;
}

void GlRenderer::MakeFramebuffer(GlTarget& t) {
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    ApplySampling(t.texture, t.filter, t.wrap, false);
    glGenRenderbuffers(1, &t.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width, t.height);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              t.depthStencil);
}

void GlRenderer::DeleteTarget(GlTarget& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.depthStencil) glDeleteRenderbuffers(1, &t.depthStencil);
    if (t.texture) glDeleteTextures(1, &t.texture);
    t = GlTarget{};
}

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
    BindTarget(nullptr);
    Vector2Int s = screenSize();
    glViewport(0, 0, s.x, s.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    stats_.liveTextures = static_cast<int>(textures_.size());
    stats_.liveRenderTargets = static_cast<int>(targets_.size());
}

void GlRenderer::RenderPass(const PassDesc& pass, const DrawList& list) {
    ++stats_.passes;
    BindTarget(pass.target);
    const int x = static_cast<int>(pass.viewport.x), y = static_cast<int>(pass.viewport.y);
    const int w = static_cast<int>(pass.viewport.width), h = static_cast<int>(pass.viewport.height);
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const bool stencil = list.usesStencil();
    GLbitfield clear = 0;
    if (pass.clear == CameraClearFlags::SolidColor)
        clear |= GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (pass.clear == CameraClearFlags::DepthOnly || stencil) clear |= GL_STENCIL_BUFFER_BIT;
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

    // Indices in drawing order: masks first, then items, so each batch is one range.
    indices_.clear();
    const auto& src = list.indices();
    for (const MaskItem& m : list.masks())
        indices_.insert(indices_.end(), src.begin() + m.firstIndex,
                        src.begin() + m.firstIndex + m.indexCount);
    for (const DrawItem& i : list.items())
        indices_.insert(indices_.end(), src.begin() + i.firstIndex,
                        src.begin() + i.firstIndex + i.indexCount);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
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
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Only what changes between batches is sent again.
    const GlProgram* program = nullptr;
    const Material* material = nullptr;
    uint32_t materialVersion = 0;
    const Texture* texture = nullptr;
    auto stencilMode = SpriteMaskInteraction::None;
    glDisable(GL_STENCIL_TEST);
    const auto& items = list.items();
    for (size_t i = 0; i < items.size();) {
        size_t j = i;
        size_t count = 0;
        while (j < items.size() && SameBatch(items[i], items[j])) count += items[j++].indexCount;
        const DrawItem& first = items[i];
        if (count > 0) {
            const Material* mat = first.material;
            const GlProgram& p = ProgramFor(mat ? mat->shader().get() : nullptr);
            bool rebind = false;
            if (&p != program) {
                program = &p;
                glUseProgram(p.id);
                if (p.viewProj >= 0)
                    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, pass.viewProjection.m);
                if (p.uvTransform >= 0) glUniform4f(p.uvTransform, 1, 1, 0, 0);
                material = nullptr;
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
            if (first.stencil != stencilMode) {
                stencilMode = first.stencil;
                SetStencil(stencilMode);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(offset * sizeof(uint32_t)));
            ++stats_.drawCalls;
        }
        stats_.itemsDrawn += static_cast<int>(j - i);
        offset += count;
        i = j;
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GlRenderer::Blit(const Texture& source, RenderTexture* destination, const Material* material,
                      Vector2 uvScale, Vector2 uvOffset) {
    if (&source == destination) {
        if (!blitSelfReported_) Log::Error("Renderer: a texture cannot be blitted onto itself");
        blitSelfReported_ = true;
        return;
    }
    ++stats_.blits;
    TextureFor(&source);  // make sure a render texture source exists before binding the target
    Vector2Int size = BindTarget(destination);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const GlProgram& p = ProgramFor(material ? material->shader().get() : blitShader_.get());
    UseProgram(p, material, &source, kIdentity, {uvScale.x, uvScale.y, uvOffset.x, uvOffset.y});
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    ++stats_.drawCalls;
}

bool GlRenderer::ReadPixels(const RenderTexture* source, Image& out, std::string& error) {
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
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * row],
                    &raw[static_cast<size_t>(size.y - 1 - y) * row], row);
    return true;
}

void GlRenderer::Present() {
    if (context_->offscreen())
        glFlush();
    else
        context_->Swap();
}

bool GlRenderer::CheckShader(const Shader& shader, std::string& error) {
    GlProgram p;
    bool ok = p.Build(shader, es(), error);
    p.Release();
    return ok;
}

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

void GlRenderer::OnShaderDestroyed(uint64_t id) {
    auto it = programs_.find(id);
    if (it == programs_.end()) return;
    it->second.Release();
    programs_.erase(it);
    reported_.erase(id);
}

}  // namespace engine
