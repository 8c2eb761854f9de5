/*
 * Builds a vertex and fragment shader pair into one GL program on demand and remembers the uniform
 * locations it has looked up. Ensure must succeed before Use or Uniform mean anything, and a
 * failed build leaves the handle at 0, so the next Ensure tries again from the stored sources.
 */
#include "engine/render/GLProgram.h"

#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

unsigned Compile(GLenum type, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(shader, 1, &src, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // At least one byte, so that the log is a valid empty string even when the driver reports
        // a length of 0.
        std::vector<char> log(size_t(std::max(len, 1)));
        glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
        LogError("Shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                 " does not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GLProgram::GLProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : m_name(std::move(name)), m_vs(std::move(vertexSource)), m_fs(std::move(fragmentSource)) {}

// Deletes nothing in GL: the owner calls Destroy first, while the context is current.
GLProgram::~GLProgram() = default;

bool GLProgram::Ensure() {
    if (m_program) return true;
    GLuint vs = Compile(GL_VERTEX_SHADER, m_vs, m_name);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, m_fs, m_name) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The linked program keeps its own code, so the shader objects can go whether or not the link
    // succeeded; GL frees them once the program no longer holds them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        LogError("Shader " + m_name + " does not link: " + log);
        glDeleteProgram(program);
        return false;
    }
    m_program = program;
    // Locations belong to one link of the program; those of an earlier build may differ.
    m_uniforms.clear();
    return true;
}

void GLProgram::Use() const {
    glUseProgram(m_program);
}

int GLProgram::Uniform(const char* name) {
    auto it = m_uniforms.find(name);
    if (it != m_uniforms.end()) return it->second;
    const int loc = glGetUniformLocation(m_program, name);
    // A location of -1 is stored too, so a name the program lacks is asked for once only.
    m_uniforms.emplace(name, loc);
    return loc;
}

void GLProgram::Forget() {
    m_program = 0;
    m_uniforms.clear();
}

void GLProgram::Destroy() {
    if (m_program) glDeleteProgram(m_program);
    Forget();
}

} // namespace engine
