// What the fuzz targets share: a quiet log, a scratch directory per process, the real assets,
// and a check that stops the run as a finding when something that must hold does not.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/core/Log.h"

namespace rs::fuzz {

// The log would print a line for nearly every input; its history is cleared so it stays small.
inline void quietLog() {
    log::setConsoleEnabled(false);
    log::clearHistory();
}

// A directory of this process's own below the temp dir, made at the first call and left for
// the system to clear (the runs are short and many may share the machine).
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        std::string t = (std::filesystem::temp_directory_path() / "roadside-fuzz-XXXXXX").string();
        if (!mkdtemp(t.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        return std::filesystem::path(t);
    }();
    return dir;
}

inline const std::filesystem::path& assetsDir() {
    static const std::filesystem::path dir = std::filesystem::path(ROADSIDE_SOURCE_DIR) / "assets";
    return dir;
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise, not a refused input: printed and aborted so the fuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                                      \
    do {                                                                                      \
        if (!(cond)) {                                                                        \
            std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)

}  // namespace rs::fuzz
