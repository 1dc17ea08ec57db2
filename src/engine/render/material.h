#pragma once
// A shader plus named parameters (floats, vectors, colours, textures), set by the names the
// shaders use ("_Fade", "_WhiteTransition", "_xOffset", ...). Material files are JSON:
//
//   { "shader": "transition",
//     "floats": { "_Fade": 0, "_WhiteTransition": 0 },
//     "vectors": { "texture_size": [341, 224, 0, 0] },
//     "colors": { "_Tint": [1, 1, 1, 1] },
//     "textures": { "_NoiseTex": "sprites/noise.png" } }
//
// A new material starts from its shader's "// default" values.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/vector4.h"

namespace engine {

class Shader;
class Texture;

class Material {
  public:
    enum class Kind { Float, Vector, Color, Texture };
    struct Param {
        std::string name;
        Kind kind;
        Vector4 value;                     // floats in x
        std::shared_ptr<Texture> texture;  // Kind::Texture
    };

    // A null shader means the sprite shader.
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    // Takes `other`'s name, shader and values into this material's own storage; the id stays.
    void CopyValues(const Material& other);

    // The material sprites draw with when they name none.
    static const std::shared_ptr<Material>& Default();
    // Reads a material file's text; on a fault returns null with `error` set.
    static std::shared_ptr<Material> Parse(std::string_view json, std::string& error);

    std::string name;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    void SetVector(std::string_view name, Vector4 v);
    Vector4 GetVector(std::string_view name) const;
    void SetColor(std::string_view name, Color c);
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

    const std::vector<Param>& params() const { return params_; }
    const Param* Find(std::string_view name) const;
    // Changes on every write; backends skip re-sending unchanged values.
    uint32_t version() const { return version_; }
    uint64_t id() const { return id_; }

  private:
    Param& Slot(std::string_view name, Kind kind);

    std::shared_ptr<Shader> shader_;
    std::vector<Param> params_;
    uint32_t version_ = 1;
    uint64_t id_;
};

}  // namespace engine
