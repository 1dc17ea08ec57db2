/*
 * Builds a shader's two stages into a linked program and records where its uniforms live, so that
 * drawing code need not ask GL for them by name. Both stages must compile before a program is
 * created, attributes get their fixed slots before the link, and uniforms are read only after it
 * succeeds. A failed build of a fresh program leaves its id at 0, with a one-line reason in the
 * error text.
 */
#include "engine/render/gl_program.h"

#include "engine/render/shader.h"

namespace engine {

namespace {

// GL logs span lines; error lines are one line each.
std::string OneLine(std::string log) {
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    for (char& c : log)
        if (c == '\n') c = ' ';
    return log;
}

// The info log of a shader or a program, as one line.
std::string InfoLog(GLuint object, bool program) {
    GLint len = 0;
    (program ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &len);
    // The length GL reports counts the closing zero and may be 0 when there is no log, hence at
    // least one byte. OneLine strips the zero again.
    std::string log(static_cast<size_t>(len > 1 ? len : 1), '\0');
    (program ? glGetProgramInfoLog : glGetShaderInfoLog)(object, len, nullptr, log.data());
    return OneLine(log);
}

GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " stage: " + InfoLog(s, false);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

bool GlProgram::Build(const Shader& shader, bool es, std::string& error) {
    if (shader.broken()) {
        error = "no source";
        return false;
    }
    GLuint vs =
        Compile(GL_VERTEX_SHADER, Shader::WithPreamble(shader.vertexSource(), es, false), error);
    if (!vs) return false;
    GLuint fs =
        Compile(GL_FRAGMENT_SHADER, Shader::WithPreamble(shader.fragmentSource(), es, true), error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    // Bindings take effect only at the next link. The slots match the vertex arrays the renderer
    // sets up.
    glBindAttribLocation(id, 0, "a_position");
    glBindAttribLocation(id, 1, "a_uv");
    glBindAttribLocation(id, 2, "a_color");
    glLinkProgram(id);
    // This only marks the stages: they live on while attached to the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "link: " + InfoLog(id, true);
        Release();
        return false;
    }

    // glUniform1i writes to the program in use, so it has to be current before samplers get their
    // units.
    glUseProgram(id);
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 1;  // 0 is _MainTex
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, static_cast<GLuint>(i), sizeof name, &len, &size, &type, name);
        std::string n(name, static_cast<size_t>(len));
        // GL reports an array as name[0]; materials are searched for the bare name.
        if (n.size() > 3 && n.ends_with("[0]")) n.resize(n.size() - 3);
        GLint loc = glGetUniformLocation(id, n.c_str());
        if (n == "u_viewProj") {
            viewProj = loc;
        } else if (n == "u_uvTransform") {
            uvTransform = loc;
        } else if (n == "_MainTex_TexelSize") {
            mainTexelSize = loc;
        } else if (n == "_MainTex") {
            glUniform1i(loc, 0);
        } else {
            Uniform u{n, loc, type, -1};
            // Units count from 1 in the order GL lists the samplers, so two of them get 1 and 2
            // and unit 0 stays with the main texture.
            if (type == GL_SAMPLER_2D) {
                u.unit = nextUnit++;
                glUniform1i(loc, u.unit);
            }
            uniforms.push_back(std::move(u));
        }
    }
    return true;
}

void GlProgram::Release() {
    if (id) glDeleteProgram(id);
    id = 0;
    uniforms.clear();
}

}  // namespace engine
