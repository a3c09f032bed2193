// The driver: plays the game from a script, one command per line, as a person would.
// Blank lines and lines starting with '#' are skipped. Each command prints one result line;
// the last line is "N passed, N failed". A line that does not parse fails with its line number.
//
// Paths name objects in the game's own vocabulary (see DriverPath.h). Commands:
//   key-set NAME int|float|text VALUE   before the first frame this acts as a saved game
//   key-expect NAME VALUE               numbers may be an inclusive range A..B; whole numbers
//                                      compare exactly, floats within 1e-4
//   wait SECONDS                        runs frames of the fixed frame time; SECONDS is finite,
//                                      not negative, and the whole run lasts at most 100000 s
//   wait-until SECONDS COMMAND          repeats an expectation each frame until it holds
//   reload                              the game's own scene reload
//   text-expect PATH "TEXT"             a label's, button's, input's or 3D text's text
//   text-like PATH "PATTERN"           the same, with * for any run of characters and ? for one
//   color-expect PATH R,G,B,A           its colour (within 0.001)
//   active-expect PATH true|false       the object is active in the hierarchy (a component: live)
//   field-expect PATH VALUE             PATH ends in a .field holding a bool, number or text
//                                      (numbers as key-expect compares them)
//   log-expect "SUBSTRING"              a log line written so far contains it
//   call PATH Class.Operation [ARG]     a scene-bound operation, as a button would call it
//   count-expect TAG N                  active objects carrying TAG (N may be a range)
//   walk PATH                           walks the player's body to the nearest spot next to the
//                                      object where he fits and that he can get to: along the
//                                      navigation path, holding the forward key so his rig moves
//                                      him at its speed and with its collisions, going round what
//                                      stands in the way; never moves him otherwise. Fails naming
//                                      what stopped him (a shut door, a locked gate, a wall). Its ok
//                                      line says where he stood and, when nearer spots had room but
//                                      no clear way, how far beyond them and what was in their way
//   look PATH [DISTANCE]                aims the camera at the object (at eye height where it is
//                                      tall enough); first, unless he already sees it from within
//                                      DISTANCE (2 m), walks him as walk does to the nearest spot no
//                                      farther than that where his capsule fits and the view is
//                                      clear. Fails naming what hides it or what stopped him
//   turn PATH                           turns the body and camera toward the object, in place
//   type PATH "TEXT"                   types into the input field at or below PATH, one character
//                                      at a time, each firing its change event
//   drag X,Y|PATH DX,DY SECONDS         one finger down at a screen point (or PATH's), moved by
//                                      DX,DY pixels over SECONDS, lifted
//   screenshot FILE                     a PNG of the current frame (in a window)
//   press PATH                          tap the (first) button at or below PATH; it must be shown
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rs {

class GameHost;

class Driver {
public:
    struct Result {
        bool ok = true;
        std::string message;  // why it failed, or a note on success
    };
    using Args = std::vector<std::string>;
    using Handler = std::function<Result(const Args& args)>;

    Driver(GameHost& host, float frameSeconds, std::ostream& out);

    // Runs a whole script; returns the number of failed lines.
    int run(const std::string& scriptText);

    // Extra commands (the window adds drag, type and screenshot).
    void addCommand(const std::string& name, Handler handler);

    // Splits a command line into words; double-quoted words keep their blanks, and a backslash
    // escapes the next character inside them. Returns false on an unterminated quote.
    static bool tokenize(const std::string& line, Args& out);

    int passed() const { return passed_; }
    int failed() const { return failed_; }

    // Runs frames for `seconds` of the fixed frame time (starting the scene first if needed).
    void runFrames(float seconds);
    // Called after every frame the driver runs (a window draws and shows it).
    void setPresenter(std::function<void(float)> presenter) { presenter_ = std::move(presenter); }

private:
    Result execute(const Args& args);
    // Walks the player's body along the corners of `path` through his rig, frame by frame;
    // fails naming what stopped him short of the end.
    Result walkAlong(const std::vector<Vec3>& path);
    void ensureStarted();
    void stepFrame();

    GameHost& host_;
    float frameSeconds_;
    std::ostream& out_;
    std::map<std::string, Handler> commands_;
    int passed_ = 0, failed_ = 0;
    std::function<void(float)> presenter_;
};

}  // namespace rs
