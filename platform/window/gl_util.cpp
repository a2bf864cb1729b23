/*
 * Builds shader programs, reports GL errors and describes vertex attributes for the window's
 * renderers. Failures are logged and returned as 0 or false, so callers decide whether to go on.
 */
#include "platform/window/gl_util.h"

#include <vector>

#include "engine/core/debug.h"

namespace platform {

namespace {
GLuint Compile(const char* name, GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // The buffer has at least one zero byte, so it prints as an empty string when the driver
        // supplies no log.
        std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1), '\0');
        glGetShaderInfoLog(shader, len, nullptr, log.data());
        engine::Debug::LogError(std::string("Shader ") + name + " failed to compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GLuint BuildProgram(const char* name, const char* vs, const char* fs) {
    GLuint v = Compile(name, GL_VERTEX_SHADER, vs);
    GLuint f = Compile(name, GL_FRAGMENT_SHADER, fs);
    // Both stages are compiled before this test, so errors in both are logged in one run; the one
    // that succeeded is released here.
    if (v == 0 || f == 0) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion, and GL frees them when the program goes, so
    // the caller has just the program to delete.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1), '\0');
        glGetProgramInfoLog(p, len, nullptr, log.data());
        engine::Debug::LogError(std::string("Shader ") + name + " failed to link: " + log.data());
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

bool CheckGl(const char* where) {
    GLenum e = glGetError();
    if (e == GL_NO_ERROR) return true;
    // GL can hold several error flags. Draining them keeps leftovers from being blamed on the next
    // place that checks; only the first code is logged.
    while (glGetError() != GL_NO_ERROR) {
    }
    engine::Debug::LogOnce(std::string("gl.") + where, engine::LogLevel::Error,
                           std::string("OpenGL error ") + std::to_string(e) + " at " + where);
    return false;
}

// The offset travels as a pointer, which GL reads as bytes into the bound array buffer. For three
// position floats followed by two texture floats, the stride is 20 and the second attribute's
// offset is 12.
void FloatAttribute(GLuint index, GLint components, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

}  // namespace platform
