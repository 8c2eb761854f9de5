// A GLSL ES 3.00 shader program that can be built again after the GL context was lost.
#pragma once

#include <string>
#include <unordered_map>

namespace engine {

/// A program owns one GL program object. It is built on first use (Ensure); after a lost context Forget
/// drops the dead handle without calling GL, and the next Ensure builds it anew from its sources.
class GLProgram {
  public:
    GLProgram(std::string name, std::string vertexSource, std::string fragmentSource);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    /// Builds the program if it has none; false (with an error line naming the program) when it does not
    /// compile or link.
    bool Ensure();
    void Use() const;
    /// The location of a uniform (-1 when the program has none by that name).
    int Uniform(const char* name);

    void Forget();
    void Destroy();
    unsigned Handle() const { return m_program; }

  private:
    std::string m_name, m_vs, m_fs;
    unsigned m_program = 0;
    std::unordered_map<std::string, int> m_uniforms;
};

} // namespace engine
