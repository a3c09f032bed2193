// The glyph atlas holds every character the nine languages' texts use, and UTF-8 decoding.
#include "engine/render/FontAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace rs {
namespace {

TEST(FontAtlas, DecodesUtf8AndReplacesMalformedBytesOneAtATime) {
    struct Case {
        std::string text;
        std::vector<char32_t> expected;
    };
    // "İ" is the bytes C4 B0: the low five bits of C4 give 4, and 4 * 64 + 0x30 = 0x130. Malformed
    // input yields one U+FFFD per byte, and the valid 'a' after it is kept. The literals "\x80"
    // "a" are split because \x80a would be read as a single hex escape.
    const Case cases[] = {
        {"Az", {U'A', U'z'}},
        {"İș", {0x130, 0x219}},
        {"Ж€", {0x416, 0x20AC}},
        {"😀", {0x1F600}},
        {"\xC4", {0xFFFD}},             // cut short
        {"\xE2\x82", {0xFFFD, 0xFFFD}},  // cut short: each byte replaced
        {"\x80" "a", {0xFFFD, U'a'}},     // a stray continuation byte
        {"\xC4" "a", {0xFFFD, U'a'}},     // a lead byte without its continuation
    };
    for (const Case& c : cases) {
        std::vector<char32_t> got;
        // nextCodepoint advances i itself, so the loop ends only because even a malformed byte
        // moves it forward.
        for (std::size_t i = 0; i < c.text.size();) got.push_back(nextCodepoint(c.text, i));
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

class FontAtlasTest : public ::testing::Test {
protected:
    static FontAtlas& atlas() {
        // Both objects are function statics, so the font is loaded once, on the first call, and
        // the tests of this fixture share the result.
        static FontAtlas a;
        static bool loaded = [] {
            std::string error;
            bool ok = a.load(kDefaultFontPath, 48, error);
            EXPECT_TRUE(ok) << error;
            return ok;
        }();
        (void)loaded;
        return a;
    }
};

TEST_F(FontAtlasTest, HoldsEveryGlyphOfTheWaitingTextsInAllNineLanguages) {
    FontAtlas& a = atlas();
    ASSERT_TRUE(a.loaded());
    const char* texts[] = {"Waiting ...", "Bekliyor ...", "Esperando ...", "Warten ...", "Menunggu ...", "En attente ...",
                           "Așteptând ...", "Ожидающий ...", "İĞŞÇÖÜığşçöü ȘȚșț ĂÂÎăâî ₺ € — “”"};
    for (const char* t : texts) {
        std::string s = t;
        for (std::size_t i = 0; i < s.size();) {
            const char32_t cp = nextCodepoint(s, i);
            // A space has no ink, so it would fail the width check below.
            if (cp == U' ') continue;
            const Glyph* g = a.glyph(cp);
            // This must be an ASSERT, because the next lines dereference g.
            ASSERT_NE(g, nullptr) << "U+" << std::hex << static_cast<unsigned>(cp) << " in " << t;
            EXPECT_GT(g->x1, g->x0) << "U+" << std::hex << static_cast<unsigned>(cp) << " has ink";
            EXPECT_GT(g->advance, 0);
        }
    }
    EXPECT_EQ(a.glyph(0x4E2D), nullptr) << "CJK is not baked";
    // Comparing addresses shows that the fallback is the '?' glyph itself.
    EXPECT_EQ(&a.glyphOrFallback(0x4E2D), a.glyph(U'?'));
    EXPECT_GT(a.measure("Ожидающий ..."), a.measure("Warten ..."));
    EXPECT_GT(a.lineHeight(), 48 * 0.9f);
}

TEST(FontAtlas, AMissingOrBrokenFontFileIsReportedNotFatal) {
    const auto dir = std::filesystem::temp_directory_path() / "roadside_font_test";
    std::filesystem::create_directories(dir);
    const std::string notFont = (dir / "not_a_font.ttf").string();
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // load reads it.
    std::ofstream(notFont) << "hello";
    struct Case {
        std::string path;
        std::string says;
    };
    const Case cases[] = {{(dir / "missing.ttf").string(), "cannot open"}, {notFont, "not a TrueType font"}};
    for (const Case& c : cases) {
        FontAtlas a;
        std::string error;
        EXPECT_FALSE(a.load(c.path, 32, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // The message has to name the file as well as the cause.
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_FALSE(a.loaded());
        // Looking up a glyph after a failed load must give null, even for a common letter.
        EXPECT_EQ(a.glyph(U'A'), nullptr);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rs
