// A glyph atlas baked from a TrueType font with stb_truetype: every glyph the game's nine
// languages need (Latin, Latin-1, Latin Extended-A/B, Cyrillic, General Punctuation and the
// currency signs). One 8-bit coverage image plus each glyph's quad and advance. Building it
// needs no GL; the renderer uploads the image.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rs {

// The font every text in the game is drawn with.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Inclusive code point ranges baked into every font (the ui's too), as first/last pairs,
// ending in 0.
inline constexpr unsigned short kGlyphRanges[] = {
    0x0020, 0x007E,  // Basic Latin
    0x00A0, 0x00FF,  // Latin-1 Supplement
    0x0100, 0x024F,  // Latin Extended-A and -B (Turkish, Romanian, ...)
    0x0400, 0x04FF,  // Cyrillic
    0x2000, 0x206F,  // General Punctuation
    0x20A0, 0x20CF,  // Currency Symbols
    0,
};

// Decodes the UTF-8 character at `i` and moves `i` past it. Malformed bytes read as U+FFFD
// one byte at a time.
char32_t nextCodepoint(std::string_view s, std::size_t& i);

struct Glyph {
    // Quad corners relative to the pen on the baseline, pixels at the baked size, y down.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates in the atlas
    float advance = 0;                     // pixels
};

class FontAtlas {
public:
    // Bakes the font at `pixelHeight` (the font's em height in pixels). Returns false and says
    // why in `error` when the file is missing, unreadable, not a font, or does not fit.
    bool load(const std::string& ttfPath, float pixelHeight, std::string& error);

    bool loaded() const { return loaded_; }
    // The glyph of `cp`, or nullptr when the font lacks it.
    const Glyph* glyph(char32_t cp) const;
    // The glyph drawn for `cp`: its own, else '?'.
    const Glyph& glyphOrFallback(char32_t cp) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<unsigned char>& pixels() const { return pixels_; }  // width x height, row 0 on top
    // Frees the image once it is uploaded; the glyphs and metrics stay, and pixels() is empty.
    void releasePixels() { std::vector<unsigned char>().swap(pixels_); }
    float pixelHeight() const { return pixelHeight_; }
    float ascent() const { return ascent_; }    // pixels above the baseline
    float descent() const { return descent_; }  // pixels below the baseline (positive)
    float lineHeight() const { return ascent_ + descent_ + lineGap_; }
    // Width of one line of UTF-8 text in pixels at the baked size.
    float measure(std::string_view utf8) const;

private:
    int width_ = 0, height_ = 0;
    float pixelHeight_ = 0, ascent_ = 0, descent_ = 0, lineGap_ = 0;
    bool loaded_ = false;
    std::vector<unsigned char> pixels_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph empty_;
};

}  // namespace rs
