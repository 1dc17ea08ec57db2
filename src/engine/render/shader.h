#pragma once
// GLSL source for one vertex and one fragment stage, without a #version line: the GL backend
// prepends the preamble for desktop GL 3.3 core or GLSL ES 3.00. Files live under
// assets/shaders/: <name>.frag, and <name>.vert (else the shared sprite.vert).
//
// A uniform may give the value new materials start with in a trailing comment:
//   uniform float _Alpha;  // default 1
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/vector4.h"

namespace engine {

class Shader {
  public:
    static constexpr const char* kSprite = "sprite";

    Shader(std::string name, std::string vertexSource, std::string fragmentSource,
           std::string label);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // By name ("transition") or resource path ("shaders/transition"); never null: a shader that
    // cannot be read is `broken()` and drawn with the sprite program.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static std::string ResourcePath(std::string_view name);

    const std::string& name() const { return name_; }
    const std::string& vertexSource() const { return vertex_; }
    const std::string& fragmentSource() const { return fragment_; }
    // The files the sources came from, for error lines.
    const std::string& label() const { return label_; }
    bool broken() const { return fragment_.empty(); }
    uint64_t id() const { return id_; }

    // Uniform defaults from "// default" comments; floats are stored in x.
    const std::map<std::string, Vector4, std::less<>>& defaults() const { return defaults_; }

    static std::string WithPreamble(std::string_view source, bool es, bool fragment);

  private:
    void ReadDefaults(std::string_view source);

    std::string name_;
    std::string vertex_;
    std::string fragment_;
    std::string label_;
    std::map<std::string, Vector4, std::less<>> defaults_;
    uint64_t id_;
};

}  // namespace engine
