/*
 * Builds a program in one pass: the same header goes in front of both shader bodies, each is
 * compiled on its own, and the two are attached and linked. A failed compile or link deletes the
 * objects made so far and returns 0 with the driver's log in `error`.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

namespace rs {

namespace {

GLuint compile(GLenum type, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

unsigned linkProgram(const char* header, const char* vs, const char* fs, std::string& error,
                     const std::function<void(unsigned)>& beforeLink) {
    GLuint v = compile(GL_VERTEX_SHADER, std::string(header) + vs, error);
    if (!v) return 0;
    GLuint f = compile(GL_FRAGMENT_SHADER, std::string(header) + fs, error);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    // Attribute locations bound after linking would not count until the next link.
    if (beforeLink) beforeLink(p);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion and go with the program, so this serves both
    // outcomes below.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log - 1, nullptr, log);
        error = std::string("shaders do not link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace rs
