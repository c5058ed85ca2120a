/*
 * Compiles and links a pair of shader sources and sets their uniforms by name. Build sends both
 * stages through Compile, links them, and keeps the program only on success; on failure the first
 * line of the driver's log goes into `error`. Each Set overload gets its location from Location,
 * which caches it. glUniform calls act on the program in use, so Use must come before Set.
 */
#include "engine/platform/sdl/detail/GlProgram.hpp"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace Engine::detail {
namespace {

// Returns 0 on failure with `error` filled in; otherwise the caller owns the shader. `defines`
// must end in a newline, or its last line would run into the next source line. "#version 300 es",
// then "#define LIT 1", then the rest is the resulting order. A source without any newline is
// compiled as it is, without the defines.
GLuint Compile(GLenum kind, const char* source, const std::string& defines, std::string& error) {
    GLuint shader = glCreateShader(kind);
    // The #version line must stay first; the defines follow it.
    const char* body = std::strchr(source, '\n');
    const std::string text =
        body ? std::string(source, body + 1) + defines + (body + 1) : std::string(source);
    const char* all = text.c_str();
    glShaderSource(shader, 1, &all, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so an empty log still reads as a valid empty string.
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetShaderInfoLog(shader, len, nullptr, log.data());
        std::string text(log.data());
        // The first message is the cause; the rest usually follows from it.
        text = text.substr(0, text.find('\n'));
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + text;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (program != 0) {
        glDeleteProgram(program);
    }
}

// Both stages get the same defines, which keeps inputs and outputs that depend on a macro matched
// between them. `program` is assigned only after a successful link, so a failure leaves it as it
// was.
bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, const std::string& defines) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, defines, error);
    if (vs == 0) {
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines, error);
    if (fs == 0) {
        // The vertex shader compiled but has no program to belong to, so it is deleted here.
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Shaders still attached are only marked for deletion and go away with the program, so
    // deleting them now is right whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        std::string text(log.data());
        error = "link: " + text.substr(0, text.find('\n'));
        glDeleteProgram(p);
        return false;
    }
    program = p;
    ++linked;
    return true;
}

// A uniform that does not exist, or that the compiler removed, gives -1. That result is cached
// like any other, and GL silently ignores a set to -1, so one caller can serve programs that lack
// some uniforms.
GLint GlProgram::Location(const char* name) {
    // Thousands of uniform sets a frame: hashing a pointer beats building a string for each.
    auto hit = byAddress.find(name);
    if (hit != byAddress.end()) {
        return hit->second;
    }
    // Reached once per address. Equal names at two addresses share the location found by text,
    // which saves asking the driver again.
    auto it = locations.find(name);
    GLint loc = it != locations.end() ? it->second : glGetUniformLocation(program, name);
    if (it == locations.end()) {
        locations.emplace(name, loc);
    }
    // The address stands for the text from now on. A buffer reused for another name would get the
    // first name's location, hence the need for string literals.
    byAddress.emplace(name, loc);
    return loc;
}

void GlProgram::Set(const char* name, const glm::mat3& m) {
    // glm stores matrices by column, as GL expects, so no transpose is asked for.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

void GlProgram::Set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace Engine::detail
