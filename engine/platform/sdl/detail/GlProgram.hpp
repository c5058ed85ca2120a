#pragma once
// A linked GLSL ES 3.00 program with cached uniform locations. Compile and
// link errors are kept as text, not thrown: a broken shader leaves the program
// unusable and the renderer skips what needs it.

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Engine::detail {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Attribute locations are fixed by `layout(location = n)` in the sources.
    // `defines` ("#define NAME value" lines) go right after each source's
    // #version line, so one source builds several specialised programs.
    bool Build(const char* vertexSource, const char* fragmentSource, const std::string& defines = {});
    // Programs this process has linked so far (GL thread only): the renderer hands the shader
    // compiler's freed working memory back after a burst of them.
    static std::uint64_t LinkedCount() { return linked; }
    bool Ok() const { return program != 0; }
    const std::string& Error() const { return error; }
    void Use() const { glUseProgram(program); }

    // Names are string literals: looked up by address first, by text on a miss.
    GLint Location(const char* name);
    void Set(const char* name, int v) { glUniform1i(Location(name), v); }
    void Set(const char* name, float v) { glUniform1f(Location(name), v); }
    void Set(const char* name, glm::vec2 v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, glm::vec3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, glm::vec4 v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const glm::mat3& m);
    void Set(const char* name, const glm::mat4& m);

private:
    static inline std::uint64_t linked = 0;
    GLuint program = 0;
    std::string error;
    std::unordered_map<const char*, GLint> byAddress;
    std::unordered_map<std::string, GLint> locations;
};

} // namespace Engine::detail
