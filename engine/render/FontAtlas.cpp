// Baking the glyph atlas with stb_truetype (the library ships the implementation).
#include "engine/render/FontAtlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace rs {

// Needs `i` inside `s`, since the first byte is read unchecked. The lead byte's high bits give the
// number of continuation bytes, each adding six bits: C3 A9 starts as 3, then 3 << 6 | 0x29 makes
// U+00E9.
char32_t nextCodepoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text gives up its lead byte alone, so a caller's loop
    // still moves forward.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + static_cast<std::size_t>(k));
        // The byte that breaks the sequence is not consumed but decoded afresh: C3 41 reads as
        // U+FFFD, then 'A'.
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

namespace {

// stb_truetype trusts its input; check the table directory first so a damaged or wrong file
// is reported instead of read out of bounds.
bool plausibleFont(const std::vector<unsigned char>& f) {
    // Font files are big-endian, so values are put together byte by byte.
    auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(f[at] << 8 | f[at + 1]); };
    auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
    if (f.size() < 12) return false;
    const std::uint32_t tag = u32(0);
    if (tag != 0x00010000u && tag != 0x74727565u /* true */ && tag != 0x4F54544Fu /* OTTO */) return false;
    const std::size_t tables = u16(4);
    // The directory is a 12-byte header plus 16 bytes per table, so 17 tables need 284 bytes.
    // Checking this first keeps the record reads below in range.
    if (tables == 0 || 12 + 16 * tables > f.size()) return false;
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t rec = 12 + 16 * t;
        // Held in 64 bits so that the sum of two 32-bit values cannot wrap round and pass the
        // test.
        const std::uint64_t offset = u32(rec + 8), length = u32(rec + 12);
        if (offset + length > f.size()) return false;
    }
    return true;
}

}  // namespace

bool FontAtlas::load(const std::string& ttfPath, float pixelHeight, std::string& error) {
    std::ifstream in(ttfPath, std::ios::binary);
    if (!in) {
        error = "cannot open the font " + ttfPath;
        return false;
    }
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // The check must come before stbtt_InitFont. `info` keeps a pointer into `ttf`, which
    // therefore has to stay alive and unmoved until the metrics are read.
    if (!plausibleFont(ttf) || !stbtt_InitFont(&info, ttf.data(), 0)) {
        error = ttfPath + " is not a TrueType font";
        return false;
    }

    std::vector<stbtt_pack_range> ranges;
    std::vector<std::vector<stbtt_packedchar>> packed;
    for (int k = 0; kGlyphRanges[k] != 0; k += 2) {
        // Both ends are inclusive, hence the + 1: 0x20 to 0x7E is 95 characters.
        const int first = kGlyphRanges[k], count = kGlyphRanges[k + 1] - kGlyphRanges[k] + 1;
        packed.emplace_back(static_cast<std::size_t>(count));
        stbtt_pack_range r{};
        r.font_size = pixelHeight;
        r.first_unicode_codepoint_in_range = first;
        r.num_chars = count;
        ranges.push_back(r);
    }
    // Linked once `packed` has stopped growing; the packer writes each range's boxes through these
    // pointers.
    for (std::size_t k = 0; k < ranges.size(); ++k) ranges[k].chardata_for_range = packed[k].data();

    // Grow the atlas until everything fits.
    bool ok = false;
    for (int h : {512, 1024, 2048, 4096}) {
        width_ = 2048;
        height_ = h;
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
        stbtt_pack_context ctx;
        // Stride 0 means rows without gaps; the padding of 2 pixels keeps neighbouring glyphs from
        // bleeding into each other when the texture is filtered.
        if (!stbtt_PackBegin(&ctx, pixels_.data(), width_, height_, 0, 2, nullptr)) break;
        stbtt_PackSetOversampling(&ctx, 1, 1);
        ok = stbtt_PackFontRanges(&ctx, ttf.data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&ctx);
        if (ok) break;
    }
    // An earlier font's image is already overwritten here, so the atlas stops counting as loaded.
    // The two failures above leave the object untouched.
    if (!ok) {
        pixels_.clear();
        loaded_ = false;
        error = "the glyphs of " + ttfPath + " do not fit in a 2048 x 4096 atlas at " + std::to_string(pixelHeight) + " px";
        return false;
    }

    glyphs_.clear();
    // The ranges hold 943 code points, so the map does not rehash while it fills.
    glyphs_.reserve(1200);
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        for (int c = 0; c < ranges[k].num_chars; ++c) {
            const int cp = ranges[k].first_unicode_codepoint_in_range + c;
            // The packer bakes an empty box for code points the font lacks; skip those.
            if (stbtt_FindGlyphIndex(&info, cp) == 0) continue;
            float x = 0, y = 0;
            stbtt_aligned_quad q;
            // With the pen starting at 0, 0 the quad comes out relative to the pen, and `x` is
            // left holding the advance.
            stbtt_GetPackedQuad(packed[k].data(), width_, height_, c, &x, &y, &q, 0);
            Glyph g;
            g.x0 = q.x0;
            g.y0 = q.y0;
            g.x1 = q.x1;
            g.y1 = q.y1;
            g.u0 = q.s0;
            g.v0 = q.t0;
            g.u1 = q.s1;
            g.v1 = q.t1;
            g.advance = x;
            glyphs_[static_cast<char32_t>(cp)] = g;
        }
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // This scale makes ascent plus descent equal `pixelHeight`, matching how the packer reads a
    // positive font size.
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    ascent_ = static_cast<float>(ascent) * scale;
    // Fonts store the descent as a negative number; it is kept positive here.
    descent_ = static_cast<float>(-descent) * scale;
    lineGap_ = static_cast<float>(gap) * scale;
    pixelHeight_ = pixelHeight;
    loaded_ = true;
    return true;
}

// The pointer holds until a later successful load clears the map.
const Glyph* FontAtlas::glyph(char32_t cp) const {
    auto it = glyphs_.find(cp);
    return it == glyphs_.end() ? nullptr : &it->second;
}

const Glyph& FontAtlas::glyphOrFallback(char32_t cp) const {
    if (const Glyph* g = glyph(cp)) return *g;
    if (const Glyph* q = glyph(U'?')) return *q;
    // Without even a '?', the text gets a zero-sized glyph with no advance.
    return empty_;
}

float FontAtlas::measure(std::string_view utf8) const {
    float w = 0;
    // nextCodepoint does the stepping. Advances are summed without kerning, and a line break
    // counts as the fallback glyph.
    for (std::size_t i = 0; i < utf8.size();) w += glyphOrFallback(nextCodepoint(utf8, i)).advance;
    return w;
}

}  // namespace rs
