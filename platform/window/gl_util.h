#pragma once
// Small OpenGL helpers for the window backend: shader programs and a check that logs GL errors once
// per place instead of every frame. Needs a current GL 3.3 core context.
#include <epoxy/gl.h>

#include <cstddef>
#include <string>

namespace platform {

// Compiles and links a program; 0 (with one log line) on failure.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource);
// Logs (once per `where`) any pending GL error. Returns false when there was one.
bool CheckGl(const char* where);
// Enables attribute `index` of the bound vertex array, read from the bound array buffer as
// `components` floats starting `offset` bytes into each `stride`-byte vertex.
void FloatAttribute(GLuint index, GLint components, GLsizei stride, size_t offset);

}  // namespace platform
