#pragma once
// A linked GL program for one Shader, with its uniforms looked up once: the built-ins the
// renderer sets (u_viewProj, u_uvTransform, _MainTex, _MainTex_TexelSize) and every other
// uniform, which materials fill by name.
#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace engine {

class Shader;

struct GlProgram {
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
        int unit = -1;  // texture unit of a sampler
    };

    GLuint id = 0;
    GLint viewProj = -1;
    GLint uvTransform = -1;
    GLint mainTexelSize = -1;
    std::vector<Uniform> uniforms;  // all but the built-ins

    // Compiles and links; on failure returns false with the GL log in `error`.
    bool Build(const Shader& shader, bool es, std::string& error);
    void Release();
};

}  // namespace engine
