#pragma once
// Small OpenGL helpers for the window backend: shader programs and a check that logs GL errors once
// per place instead of every frame. Needs a current GL 3.3 core context.
#include <epoxy/gl.h>

#include <string>

namespace platform {

// Compiles and links a program; 0 (with one log line) on failure.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource);
// Logs (once per `where`) any pending GL error. Returns false when there was one.
bool CheckGl(const char* where);

}  // namespace platform
