// Compiling and linking a GL program from a header line (the GLSL version) and two shader
// bodies. Needs a current GL context.
#pragma once

#include <functional>
#include <string>

namespace rs {

// Returns the program, or 0 with the compiler's or linker's words in `error`. `beforeLink`, when
// given, runs on the program before it is linked (to bind attribute locations).
unsigned linkProgram(const char* header, const char* vertexBody, const char* fragmentBody, std::string& error,
                     const std::function<void(unsigned)>& beforeLink = {});

}  // namespace rs
