// Draws the ui module's last layout with Dear ImGui's draw lists over the current framebuffer:
// labels, buttons, images (with fill), sliders, input fields with a caret, the joystick and
// off-screen marker arrows. ImGui only draws here; the ui module does all hit testing, so
// headless and windowed runs behave alike.
//
// Needs a current GL context for its whole life. One per process: it owns the ImGui context.
#pragma once

#include <memory>
#include <string>

namespace rs {

class UiSystem;

class UiRenderer {
public:
    struct Options {
        bool gles = false;     // the context is OpenGL ES 3.0
        std::string fontPath;  // empty: kDefaultFontPath
    };

    // Returns nullptr and says why in `error` when the ImGui GL backend cannot start. A missing
    // font is logged and ImGui's own font is used instead.
    static std::unique_ptr<UiRenderer> create(const Options& options, std::string& error);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws `ui` (laid out in window pixels) onto a framebuffer of `drawableWidth` x
    // `drawableHeight` pixels; `dt` seconds drive the caret's blink.
    void draw(const UiSystem& ui, int drawableWidth, int drawableHeight, float dt);

    // Characters drawn by the last draw() that the font lacks (shown as '?').
    int missingGlyphs() const { return missingGlyphs_; }

private:
    UiRenderer() = default;
    bool started_ = false;
    unsigned fontTexture_ = 0;  // the GL texture of the ui font atlas
    int missingGlyphs_ = 0;
};

}  // namespace rs
