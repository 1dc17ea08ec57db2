/*
 * Holds a shader's two sources, the default uniform values found in their comments, and an id by
 * which the GPU listener is told of its destruction.
 */
#include "engine/render/shader.h"

#include <sstream>

#include "engine/render/gpu_listener.h"
#include "engine/resources/resources.h"

namespace engine {

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource,
               std::string label)
    : name_(std::move(name)),
      vertex_(std::move(vertexSource)),
      fragment_(std::move(fragmentSource)),
      label_(std::move(label)),
      id_(GpuListener::NextId()) {
    ReadDefaults(vertex_);
    // Read second, so the fragment source wins when both give a default for one uniform.
    ReadDefaults(fragment_);
}

Shader::~Shader() {
    if (GpuListener* l = GpuListener::Get()) l->OnShaderDestroyed(id_);
}

std::string Shader::ResourcePath(std::string_view name) {
    if (name.starts_with("shaders/")) return std::string(name);
    return "shaders/" + std::string(name);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (auto s = Resources::Load<Shader>(ResourcePath(name))) return s;
    // No loader registered (a test without RegisterRenderTypes): an unusable stand-in.
    return std::make_shared<Shader>(std::string(name), "", "", ResourcePath(name));
}

// For "uniform float cutoff; // default 0.5", the text between the markers yields the name
// "cutoff" once its semicolon is cut, and the value is stored as {0.5, 0, 0, 0}. Numbers must be
// separated by spaces, as a comma ends the reading; at most four are taken.
void Shader::ReadDefaults(std::string_view source) {
    std::istringstream in{std::string(source)};
    std::string line;
    while (std::getline(in, line)) {
        size_t u = line.find("uniform ");
        size_t c = line.find("// default");
        if (u == std::string::npos || c == std::string::npos || c < u) continue;
        std::istringstream decl(line.substr(u + 8, c - u - 8));
        std::string type, name;
        decl >> type >> name;
        if (!name.empty() && name.back() == ';') name.pop_back();
        std::istringstream values(line.substr(c + 10));
        float v[4] = {0, 0, 0, 0};
        int n = 0;
        while (n < 4 && values >> v[n]) ++n;
        if (name.empty() || n == 0) continue;
        defaults_[name] = {v[0], v[1], v[2], v[3]};
    }
}

// GLSL wants #version first, so sources must not bring their own. The #line directive restarts
// numbering, so compile errors match the file's lines.
std::string Shader::WithPreamble(std::string_view source, bool es, bool fragment) {
    std::string out = es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                         : "#version 330 core\n";
    if (fragment && es) out += "precision highp sampler2D;\n";
    out += "#line 1\n";
    out += source;
    return out;
}

}  // namespace engine
