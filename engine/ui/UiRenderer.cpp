// ImGui draw-list rendering of laid-out widgets.
#include "engine/ui/UiRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/GlProgram.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OffScreenMarker.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace rs {

namespace {

// Turns the last ui layout into ImGui draw-list geometry and renders it through the OpenGL
// backend. Creation starts the ImGui context and the backend, loads the fonts and uploads their
// atlas as a one-channel texture. Each draw walks the laid-out items back to front, adds the
// marker arrows, then splits the finished lists so that untextured triangles run with a cheaper
// program. The fonts and that program sit in file-level state, which ties them to the single live
// renderer and is reset when it goes.
static_assert(sizeof(ImWchar) == sizeof(kGlyphRanges[0]), "ImGui glyph ranges are 16-bit here");

// Fonts baked at a few sizes; text is drawn from the nearest size at or above its own.
constexpr float kFontSizes[] = {18, 30, 52};
// One slot for each baked size, null until loaded. The fonts belong to the ImGui atlas, so these
// pointers die with its context. With the fallback font only slot 0 is set.
ImFont* gFonts[3] = {};

// Multiplies alpha before clamping it, so a disabled control passes 0.5 and keeps its hue while
// fading.
ImU32 rgba(Color c, float alphaScale = 1) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alphaScale, 0.0f, 1.0f)));
}

Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Allows 5% of enlargement before moving up a size: 18.5 px still uses the 18 face, 19 px takes
// the 30 one. Text above 54.6 px enlarges the 52 face, or the current ImGui font when that slot is
// empty.
ImFont* pickFont(float px) {
    for (int i = 0; i < 3; ++i)
        if (gFonts[i] && px <= kFontSizes[i] * 1.05f) return gFonts[i];
    return gFonts[2] ? gFonts[2] : ImGui::GetFont();
}

// Sizes here are in window pixels, already multiplied by the item's scale.
struct TextStyle {
    float px = 28;
    Color color;
    int align = 1;  // 0 left, 1 centre, 2 right
    float padding = 0;
    bool shadow = true;
};

// Lives for one draw call: it borrows the draw list and adds to the caller's glyph counter.
class Painter {
public:
    Painter(ImDrawList* dl, int& missing) : dl_(dl), missing_(missing) {}

    // Word-wrapped, aligned text centred vertically in `r`.
    void text(std::string_view s, const Rect2& r, const TextStyle& st) {
        if (s.empty() || st.px <= 0.5f) return;
        ImFont* font = pickFont(st.px);
        countMissing(font, s);
        const float scale = st.px / font->FontSize;
        // Padding wider than the box would make the wrap width negative, so it stays at 1 or more.
        const float wrap = std::max(1.0f, r.w - 2 * st.padding);
        // First pass counts the lines, second draws them.
        int lines = 0;
        // Both passes must use the same font, scale and wrap width, or the block would be centred
        // for a different number of lines. Two lines at 28 px are 60.48 high, so in a box 100 high
        // the first starts 19.76 below the top.
        forEachLine(font, scale, s, wrap, [&](const char*, const char*) { ++lines; });
        const float lineH = st.px * 1.08f;
        float y = r.y + (r.h - lineH * static_cast<float>(lines)) * 0.5f;
        // The shadow grows with the text, 2 px at size 44, and never drops under one pixel.
        const float shadowOffset = std::max(1.0f, st.px / 22.0f);
        forEachLine(font, scale, s, wrap, [&](const char* b, const char* e) {
            // Each line is measured by itself, after its trailing spaces are trimmed, so centred
            // and right-aligned lines are not pushed left by a space at the wrap.
            const float w = font->CalcTextSizeA(st.px, FLT_MAX, 0, b, e).x;
            float x = r.x + st.padding;
            if (st.align == 1) x = r.x + (r.w - w) * 0.5f;
            else if (st.align == 2) x = r.x + r.w - st.padding - w;
            if (st.shadow) dl_->AddText(font, st.px, ImVec2(x + shadowOffset, y + shadowOffset), rgba({0, 0, 0, 0.5f * st.color.a}), b, e);
            dl_->AddText(font, st.px, ImVec2(x, y), rgba(st.color), b, e);
            y += lineH;
        });
    }

    // Picks its font the way text() does; otherwise the caret would drift away from the drawn
    // characters.
    float textWidth(std::string_view s, float px) {
        ImFont* font = pickFont(px);
        return font->CalcTextSizeA(px, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
    }

    ImDrawList* list() { return dl_; }

private:
    // Calls fn with the begin and end of each visual line, splitting at newlines first and then by
    // width. Empty lines count too: "a\n\nb" gives three calls, and "a\n" gives two, the second
    // with an empty range.
    template <class Fn>
    void forEachLine(ImFont* font, float scale, std::string_view s, float wrap, Fn&& fn) {
        const char* p = s.data();
        const char* end = s.data() + s.size();
        while (p <= end) {
            const char* nl = std::find(p, end, '\n');
            const char* q = p;
            // The test comes last so that an empty paragraph still produces its one line.
            do {
                const char* cut = q < nl ? font->CalcWordWrapPositionA(scale, q, nl, wrap) : nl;
                // Without this step q would stay where it is and the loop would not end.
                if (cut == q && q < nl) ++cut;  // a word wider than the box: put it anyway
                const char* lineEnd = cut;
                while (lineEnd > q && lineEnd[-1] == ' ') --lineEnd;
                fn(q, lineEnd);
                // The spaces at a wrap belong to neither line: the end was trimmed above, and the
                // next line starts at its first other character.
                q = cut;
                while (q < nl && *q == ' ') ++q;
            } while (q < nl);
            if (nl == end) break;
            p = nl + 1;
        }
    }

    // Counts occurrences, not distinct characters, so a missing letter used twice adds 2. Code
    // points above 0xFFFF count without a lookup, because ImWchar holds 16 bits here.
    void countMissing(ImFont* font, std::string_view s) {
        for (std::size_t i = 0; i < s.size();) {
            const char32_t cp = nextCodepoint(s, i);
            if (cp == U'\n' || cp == U' ') continue;
            if (cp > 0xFFFF || !font->FindGlyphNoFallback(static_cast<ImWchar>(cp))) ++missing_;
        }
    }

    ImDrawList* dl_;
    // Refers to the renderer's own counter, which draw() sets to zero before painting.
    int& missing_;
};

ImVec2 v2(float x, float y) { return ImVec2(x, y); }

// Fills, and lines drawn as shapes, have every corner at the atlas's white texel, which reads
// as 1: they are drawn with a program that reads no texture, to the same pixels. A software
// rasteriser blends such a fill in about a third of the time the texture read costs it.
struct SolidProgram {
    GLuint program = 0;
    GLint projection = -1;
    bool failed = false;  // did not link: everything stays with the backend's program
    bool gles = false;
    // Column-major projection, written by draw() before the backend runs the callbacks that upload
    // it.
    float matrix[16] = {};
};
// Global because the draw callback that uses it is a plain function and gets only the list and the
// command.
SolidProgram gSolid;

// The uniform and input names repeat those of the backend's shader, whose attribute locations
// linkSolid looks up by name. The texture coordinate is left out, as nothing here reads it.
const char* kSolidVs = R"(
uniform mat4 ProjMtx;
in vec2 Position;
in vec4 Color;
out vec4 Frag_Color;
void main() {
    Frag_Color = Color;
    gl_Position = ProjMtx * vec4(Position.xy, 0.0, 1.0);
}
)";
const char* kSolidFs = R"(
in vec4 Frag_Color;
layout(location = 0) out vec4 Out_Color;
void main() { Out_Color = Frag_Color; }
)";

// Links the solid program with the vertex layout of the backend's program, which is current
// when the backend calls back.
void linkSolid() {
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    // The vertex array is already set up for the backend's program, so the new one has to read
    // position and colour from the same locations. A result of -1 means that the name was not
    // found.
    const GLint position = current ? glGetAttribLocation(static_cast<GLuint>(current), "Position") : -1;
    const GLint color = current ? glGetAttribLocation(static_cast<GLuint>(current), "Color") : -1;
    if (position < 0 || color < 0) {
        gSolid.failed = true;
        return;
    }
    const char* header = gSolid.gles ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
    std::string error;
    // GL applies attribute bindings at link time, so they are made in the callback that
    // linkProgram takes and not after it returns.
    const GLuint p = linkProgram(header, kSolidVs, kSolidFs, error, [&](unsigned program) {
        glBindAttribLocation(program, static_cast<GLuint>(position), "Position");
        glBindAttribLocation(program, static_cast<GLuint>(color), "Color");
    });
    if (!p) {
        gSolid.failed = true;
        log::warn("ui: the program for solid shapes: " + error + "; they are drawn with the texture read");
        return;
    }
    gSolid.program = p;
    gSolid.projection = glGetUniformLocation(p, "ProjMtx");
}

// Runs from inside the backend's rendering, as a command that splitSolid inserted. The first call
// links the program; after a failed link it leaves the current program in place, and the solid
// triangles still come out right through the white texel. The matrix is uploaded at each switch
// because the viewport can change between frames.
void useSolid(const ImDrawList*, const ImDrawCmd*) {
    if (!gSolid.program && !gSolid.failed) linkSolid();
    if (!gSolid.program) return;
    glUseProgram(gSolid.program);
    glUniformMatrix4fv(gSolid.projection, 1, GL_FALSE, gSolid.matrix);
}

// Splits the list's commands into runs of solid triangles and of textured ones, with the
// program switched between runs; the order of the triangles is kept.
void splitSolid(ImDrawList& dl, ImVec2 white) {
    ImVector<ImDrawCmd> out;
    bool solidNow = false;
    auto emit = [&](const ImDrawCmd& cmd, unsigned from, unsigned to, bool solid) {
        if (to == from) return;
        if (solid != solidNow) {
            ImDrawCmd sw;
            // The reset value is a marker that the backend recognises: it sets up its own state
            // again, and with it its textured program.
            sw.UserCallback = solid ? useSolid : ImDrawCallback_ResetRenderState;
            out.push_back(sw);
            solidNow = solid;
        }
        // The copy keeps the clip rectangle, texture and vertex offset; only the index range is
        // narrowed.
        ImDrawCmd part = cmd;
        part.IdxOffset = from;
        part.ElemCount = to - from;
        out.push_back(part);
    };
    for (const ImDrawCmd& cmd : dl.CmdBuffer) {
        // Callbacks and empty commands pass through in their place. An empty one has no first
        // triangle for solidAt to read.
        if (cmd.UserCallback || cmd.ElemCount == 0) {
            out.push_back(cmd);
            continue;
        }
        auto solidAt = [&](unsigned i) {
            for (unsigned k = i; k < i + 3; ++k) {
                // Indices are relative to the command's vertex offset. The comparison can be exact
                // because ImGui copies the white texel's coordinates unchanged into the corners of
                // a fill.
                const ImVec2 uv = dl.VtxBuffer[static_cast<int>(cmd.VtxOffset + dl.IdxBuffer[static_cast<int>(k)])].uv;
                if (uv.x != white.x || uv.y != white.y) return false;
            }
            return true;
        };
        // Twelve indices from 0, two solid triangles and then two of glyphs, become four commands:
        // switch to solid, indices 0 to 6, reset, indices 6 to 12.
        const unsigned end = cmd.IdxOffset + cmd.ElemCount;
        unsigned runStart = cmd.IdxOffset;
        bool runSolid = solidAt(runStart);
        for (unsigned i = runStart + 3; i < end; i += 3) {
            const bool s = solidAt(i);
            if (s == runSolid) continue;
            emit(cmd, runStart, i, runSolid);
            runStart = i;
            runSolid = s;
        }
        emit(cmd, runStart, end, runSolid);
    }
    dl.CmdBuffer.swap(out);
}

// The atlas's glyphs are coverage only: one byte a pixel in GL, read back as white with the
// coverage as alpha, which is what the backend's shader multiplies the vertex colour by. The
// backend would otherwise expand the atlas to four bytes a pixel in memory and again in GL
// (about 32 MB each for the three sizes). Once uploaded, the CPU copy is dropped.
unsigned uploadCoverageAtlas(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // This call also builds the atlas if that has not happened yet, so the texture sizes and the
    // white texel's position are valid from here on.
    atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A stored coverage of 0.5 is sampled as (1, 1, 1, 0.5).
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
    // Rows are packed bytes. With the default alignment of 4, GL would expect padding after rows
    // whose width is not a multiple of four; the default is put back after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);

    // The backend makes its shaders and its own font texture together; hand it a one-pixel
    // image for that texture and drop it, so the atlas is never expanded.
    unsigned int white = 0xFFFFFFFFu;
    const int realW = atlas.TexWidth, realH = atlas.TexHeight;
    // The backend asks the atlas for RGBA pixels, and the atlas returns an existing buffer instead
    // of making one. Width and height have to shrink to match this single pixel.
    atlas.TexPixelsRGBA32 = &white;
    atlas.TexWidth = atlas.TexHeight = 1;
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    // The pointer leads to a local variable, so it must be cleared before ClearTexData below tries
    // to free it.
    atlas.TexPixelsRGBA32 = nullptr;
    atlas.TexWidth = realW;
    atlas.TexHeight = realH;

    // Set after DestroyFontsTexture, which clears the atlas's texture id. Text commands recorded
    // from now on carry this texture.
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(tex)));
    atlas.ClearTexData();
    // The backend does not know this texture, so the caller has to keep the name and delete it.
    return tex;
}

}  // namespace

// Order matters here: context, fonts, backend, then the atlas upload, which needs both the fonts
// and a running backend.
std::unique_ptr<UiRenderer> UiRenderer::create(const Options& options, std::string& error) {
    if (ImGui::GetCurrentContext()) {
        error = "the ui renderer is already running";
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null file names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;

    const std::string path = options.fontPath.empty() ? kDefaultFontPath : options.fontPath;
    std::error_code ec;
    // Checked first because ImGui may assert on a font file it cannot open. The error_code form
    // reports a bad path as false instead of throwing.
    if (std::filesystem::is_regular_file(path, ec)) {
        ImFontConfig cfg;
        cfg.OversampleH = 2;
        cfg.OversampleV = 1;
        // The glyphs fill 2048 x 1244 texels; rounded up to a power of two the texture would
        // be 2048 x 2048, 1.6 MB of it empty. GL 3 and GLES 3 take any height.
        io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
        // ImGui keeps the range pointer and reads it only when the atlas is built, so the table
        // must outlive this loop. The cast relies on the size check at the top.
        for (int i = 0; i < 3; ++i)
            gFonts[i] = io.Fonts->AddFontFromFileTTF(path.c_str(), kFontSizes[i], &cfg, reinterpret_cast<const ImWchar*>(kGlyphRanges));
    }
    if (!gFonts[0]) {
        log::error("ui: cannot load the font " + path + "; labels fall back to ImGui's own font (Latin only)");
        // Clear() frees any fonts that did load, so their slots must not keep pointing at them.
        for (ImFont*& f : gFonts) f = nullptr;
        io.Fonts->Clear();
        gFonts[0] = io.Fonts->AddFontDefault();
    }
    if (!ImGui_ImplOpenGL3_Init(options.gles ? "#version 300 es" : "#version 330 core")) {
        // Removing the context also lets a later create() pass its first check.
        ImGui::DestroyContext();
        error = "the ImGui OpenGL backend does not start";
        return nullptr;
    }
    auto r = std::unique_ptr<UiRenderer>(new UiRenderer());
    r->started_ = true;
    // Starts without a program; it is linked during the first draw that has solid triangles.
    gSolid = SolidProgram{};
    gSolid.gles = options.gles;
    r->fontTexture_ = uploadCoverageAtlas(*io.Fonts);
    // The glyphs are baked and the atlas is never built again: the font file's bytes (a copy
    // for each size) and the build settings can go.
    io.Fonts->ClearInputData();
    return r;
}

// Needs the GL context still current. The backend shuts down before the ImGui context, since its
// data hangs on that context.
UiRenderer::~UiRenderer() {
    if (!started_) return;
    if (fontTexture_) {
        const GLuint tex = fontTexture_;
        glDeleteTextures(1, &tex);
    }
    if (gSolid.program) glDeleteProgram(gSolid.program);
    gSolid = SolidProgram{};
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
    for (ImFont*& f : gFonts) f = nullptr;
}

void UiRenderer::draw(const UiSystem& ui, int drawableWidth, int drawableHeight, float dt) {
    ImGuiIO& io = ImGui::GetIO();
    const float w = ui.viewportWidth(), h = ui.viewportHeight();
    io.DisplaySize = ImVec2(w, h);
    // Layout is in window pixels and the framebuffer may be denser: a 1280 x 720 window over 2560
    // x 1440 pixels gives a factor of 2 on both axes.
    io.DisplayFramebufferScale = ImVec2(static_cast<float>(drawableWidth) / w, static_cast<float>(drawableHeight) / h);
    // ImGui requires a positive time step, so a frame with dt 0 is passed as 0.0001 s.
    io.DeltaTime = std::max(dt, 1e-4f);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    missingGlyphs_ = 0;
    // The background list belongs to no ImGui window, so widgets need none and are not clipped by
    // one.
    Painter p(ImGui::GetBackgroundDrawList(), missingGlyphs_);
    ImDrawList* dl = p.list();
    // The caret shows for the first 0.55 of each second.
    const bool caretOn = std::fmod(ImGui::GetTime(), 1.0) < 0.55;

    // Items are stored back to front, so painting them in order puts the top widget last.
    for (const UiSystem::Item& it : ui.items()) {
        // The widget pointer is raw, so the object reference has to be checked before it is
        // followed. Something may have gone or been hidden since the layout.
        if (!it.object.get()) continue;
        const Widget& wd = *it.widget;
        if (!isShown(wd) || !wd.laidOut) continue;
        const Rect2& r = wd.screenRect;
        const float k = it.scale;
        if (auto* label = dynamic_cast<const Label*>(&wd)) {
            p.text(label->text, r, {label->fontSize * k, label->color, label->align, 0, true});
        } else if (auto* button = dynamic_cast<const Button*>(&wd)) {
            Color bg = button->color;
            if (ui.isHeld(button)) bg = shade(bg, 0.78f);
            const float alpha = button->interactable ? 1.0f : 0.5f;
            const float round = 10 * k;
            // A drop shadow 3 reference pixels lower goes down first, then the body, then a darker
            // border.
            dl->AddRectFilled(v2(r.x, r.y + 3 * k), v2(r.x + r.w, r.y + r.h + 3 * k), rgba({0, 0, 0, 0.25f}, alpha), round);
            dl->AddRectFilled(v2(r.x, r.y), v2(r.x + r.w, r.y + r.h), rgba(bg, alpha), round);
            dl->AddRect(v2(r.x, r.y), v2(r.x + r.w, r.y + r.h), rgba(shade(bg, 0.6f), alpha), round, 0, std::max(1.0f, 1.5f * k));
            Color tc = button->textColor;
            tc.a *= alpha;
            p.text(button->text, r, {button->fontSize * k, tc, 1, 8 * k, false});
        } else if (auto* image = dynamic_cast<const Image*>(&wd)) {
            const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
            // An image turned about its own z axis (a spinning loading icon) is drawn turned
            // about its centre; others stay axis-aligned rectangles.
            const float turn = it.object->localRotation().eulerAngles().z * kDegToRad;
            if (fill > 0 && std::fabs(turn) > 1e-3f) {
                // The centre is that of the filled part, not of the whole rectangle. Only the
                // drawing turns: screenRect, which hit tests use, stays upright.
                const float cx = r.x + r.w * fill * 0.5f, cy = r.y + r.h * 0.5f;
                const float hx = r.w * fill * 0.5f, hy = r.h * 0.5f;
                const float c = std::cos(turn), sn = std::sin(turn);
                auto corner = [&](float dx, float dy) { return v2(cx + dx * c - dy * sn, cy + dx * sn + dy * c); };
                dl->AddQuadFilled(corner(-hx, -hy), corner(hx, -hy), corner(hx, hy), corner(-hx, hy), rgba(image->color));
            } else if (fill > 0) {
                // Fill grows from the left edge: 0.25 of a 200 px image paints 50 px.
                dl->AddRectFilled(v2(r.x, r.y), v2(r.x + r.w * fill, r.y + r.h), rgba(image->color));
            }
        } else if (auto* slider = dynamic_cast<const Slider*>(&wd)) {
            const float t = slider->normalizedValue();
            const float trackH = std::max(4.0f, r.h * 0.35f);
            const float ty = r.y + (r.h - trackH) * 0.5f;
            const float alpha = slider->interactable ? 1.0f : 0.5f;
            dl->AddRectFilled(v2(r.x, ty), v2(r.x + r.w, ty + trackH), rgba({0.1f, 0.1f, 0.12f, 0.6f}, alpha), trackH * 0.5f);
            // With a fill image set, the layout has already passed the slider's value to that
            // image, which paints it as its own item.
            if (!slider->fillImage.get())
                dl->AddRectFilled(v2(r.x, ty), v2(r.x + r.w * t, ty + trackH), rgba(slider->fillColor, alpha), trackH * 0.5f);
            const float hx = r.x + r.w * t, hy = r.y + r.h * 0.5f;
            dl->AddCircleFilled(v2(hx, hy), std::max(6.0f, r.h * 0.45f), rgba({0.96f, 0.96f, 0.96f, 1}, alpha), 24);
            dl->AddCircle(v2(hx, hy), std::max(6.0f, r.h * 0.45f), rgba({0.2f, 0.2f, 0.2f, 0.8f}, alpha), 24, 1.5f);
        } else if (auto* field = dynamic_cast<const InputField*>(&wd)) {
            const bool focused = ui.focusedField() == field;
            dl->AddRectFilled(v2(r.x, r.y), v2(r.x + r.w, r.y + r.h), rgba({0.97f, 0.97f, 0.97f, 0.95f}), 6 * k);
            dl->AddRect(v2(r.x, r.y), v2(r.x + r.w, r.y + r.h), rgba(focused ? Color{0.15f, 0.45f, 0.85f, 1} : Color{0.4f, 0.4f, 0.4f, 1}),
                        6 * k, 0, focused ? 2.5f * k : 1.5f * k);
            const float px = field->fontSize * k;
            const float pad = 10 * k;
            const bool empty = field->text.empty();
            p.text(empty ? std::string_view(field->placeholder) : std::string_view(field->text), r,
                   {px, empty ? Color{0.45f, 0.45f, 0.45f, 1} : Color{0.08f, 0.08f, 0.08f, 1}, 0, pad, false});
            if (focused && caretOn) {
                // The caret is a byte offset into the text and is limited to its length, so substr
                // below cannot start or end outside it.
                const std::size_t caret = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, field->caret)), field->text.size());
                // Matches the text drawn above, which is left-aligned with the same padding; the
                // caret sits after the part before it.
                const float cx = r.x + pad + p.textWidth(std::string_view(field->text).substr(0, caret), px);
                dl->AddLine(v2(cx, r.y + r.h * 0.5f - px * 0.55f), v2(cx, r.y + r.h * 0.5f + px * 0.55f), rgba({0.1f, 0.1f, 0.1f, 1}),
                            std::max(1.0f, 2 * k));
            }
        } else if (auto* stick = dynamic_cast<const Joystick*>(&wd)) {
            const float radius = std::min(r.w, r.h) * 0.5f;
            const ImVec2 c = v2(r.x + r.w * 0.5f, r.y + r.h * 0.5f);
            dl->AddCircleFilled(c, radius, rgba(stick->color), 40);
            dl->AddCircle(c, radius, rgba({1, 1, 1, 0.5f}), 40, std::max(1.0f, 2 * k));
            // Travel is 0.6 of the radius and the knob's own radius 0.4, so at full deflection the
            // knob just touches the ring. The y value is negated because it points up and the
            // screen's y points down.
            const ImVec2 knob = v2(c.x + stick->valueX * radius * 0.6f, c.y - stick->valueY * radius * 0.6f);
            dl->AddCircleFilled(knob, radius * 0.4f, rgba(stick->knobColor), 32);
        }
    }

    // Drawn after the widgets, so the arrows lie over them.
    for (const OffScreenMarker* m : ui.markers()) {
        if (!m->offScreen) continue;
        const float len = m->size * ui.scale();
        const float dx = std::cos(m->angle), dy = std::sin(m->angle);
        const ImVec2 tip = v2(m->screenX, m->screenY);
        // The base lies one length behind the tip, with its corners 0.45 of a length to either
        // side. Angle 0, tip (100, 50) and length 44 give the base centre (56, 50) and corners at
        // y 69.8 and 30.2.
        const ImVec2 base = v2(tip.x - dx * len, tip.y - dy * len);
        const ImVec2 a = v2(base.x - dy * len * 0.45f, base.y + dx * len * 0.45f);
        const ImVec2 b = v2(base.x + dy * len * 0.45f, base.y - dx * len * 0.45f);
        dl->AddTriangleFilled(tip, a, b, rgba(m->color));
        dl->AddTriangle(tip, a, b, rgba({0, 0, 0, 0.6f}), std::max(1.0f, 2 * ui.scale()));
    }

    ImGui::Render();
    // The backend's projection: display pixels, y down, onto clip space.
    const float m[16] = {2 / w, 0, 0, 0, 0, -2 / h, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    // Stored before the backend replays the commands, since useSolid uploads it then. The matrix
    // sends x from 0..w to -1..1 and y from 0..h to 1..-1.
    std::copy(m, m + 16, gSolid.matrix);
    ImDrawData* data = ImGui::GetDrawData();
    // Has to come after Render(), which finishes the lists, and before the backend reads them.
    // Vertices and indices stay untouched; only the commands change.
    for (int i = 0; i < data->CmdListsCount; ++i) splitSolid(*data->CmdLists[i], io.Fonts->TexUvWhitePixel);
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace rs
