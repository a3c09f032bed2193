// The driver's command set and its script runner.
#include "engine/driver/Driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/driver/DriverPath.h"
#include "engine/driver/DriverPlayer.h"
#include "engine/host/GameHost.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerRig.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/KeyStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Text3D.h"
#include "engine/render/View.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace rs {

namespace {

using Result = Driver::Result;

// A successful command may carry a note, which run() prints in brackets after the line; on failure
// the message is the reason printed behind the dashes.
Result ok(std::string note = {}) { return {true, std::move(note)}; }
Result fail(std::string why) { return {false, std::move(why)}; }

// The number must fill the whole string: strtod stops at the first character it cannot use, so
// "1.5x" ends early and is refused. Empty input is turned away first, because there the end would
// equal the start and pass as a number. Text such as "inf" or "nan" does parse, so a caller that
// needs a finite value has to check for it.
bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

// The shortest text that reads back as `v`, whole numbers written out in full (1451010, not
// 1.45101e+06); only magnitudes beyond any count the game keeps fall back to an exponent.
template <class T>
std::string fmtNumber(T v) {
    if constexpr (std::is_integral_v<T>) {
        return std::to_string(v);
    } else {
        char buf[64];
        // Below 1e17 the whole part has at most 17 digits, which leaves room in the buffer for the
        // decimals. If the text does not fit, to_chars reports an error and the result is "?"
        // rather than a cut-off number.
        const auto format = std::isfinite(v) && std::fabs(v) < T(1e17) ? std::chars_format::fixed : std::chars_format::general;
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, format);
        return ec == std::errc() ? std::string(buf, end) : std::string("?");
    }
}

// Seconds a wait may run: finite, not negative, and short enough that the run's clock still
// counts every frame once it is over.
constexpr double kMaxRunSeconds = 100000;

// `elapsed` is the time the run has already used. With 99990 s passed, a wait of 20 is refused
// because 100010 exceeds the limit, while 10 just fits. The finite test has to come first, since a
// NaN would slip through both comparisons below it. `seconds` may be written even when the result
// is false, so use it only on success.
bool parseWait(const std::string& word, double elapsed, double& seconds, std::string& why) {
    if (!parseNumber(word, seconds) || !std::isfinite(seconds)) {
        why = "not a finite number of seconds: " + word;
        return false;
    }
    if (seconds < 0) {
        why = "a wait cannot be negative: " + word;
        return false;
    }
    if (elapsed + seconds > kMaxRunSeconds) {
        why = word + " s does not fit the run: a run lasts at most " + fmtNumber(kMaxRunSeconds) + " s and " +
              fmtNumber(elapsed) + " s have passed";
        return false;
    }
    return true;
}

// "A..B" (inclusive) or a single number.
bool parseRange(const std::string& s, double& lo, double& hi) {
    // "2..5" splits into "2" and "5", and "-3..-1" works the same way. An end left empty, as in
    // "..5", is refused by parseNumber. The ends are not put in order: "5..2" parses, but then no
    // number lies inside it.
    std::size_t dots = s.find("..");
    if (dots == std::string::npos) {
        if (!parseNumber(s, lo)) return false;
        hi = lo;
        return true;
    }
    return parseNumber(s.substr(0, dots), lo) && parseNumber(s.substr(dots + 2), hi);
}

// Whole numbers compare exactly; a float may be off by kFloatSlack from a single value or from
// either end of a range. The value is shown in its own type, so a float field reads 0.1, not the
// double nearest to it.
constexpr double kFloatSlack = 1e-4;

// Shared by the expect commands for stored keys, fields and counts. `integer` decides the
// tolerance separately from T, so a count held in a double still compares exactly. On false, `why`
// is ready to be used as the failure message.
template <class T>
bool numberMatches(T value, bool integer, const std::string& expected, std::string& why) {
    double lo, hi;
    if (!parseRange(expected, lo, hi)) {
        why = "expected a number or a range A..B, got " + expected;
        return false;
    }
    // For a float, "2..5" accepts 5.00005 but not 5.001; for an integer the ends are exact. The
    // slack lets a field holding the float nearest to 0.1 match the text "0.1", which is parsed as
    // a double.
    const double slack = integer ? 0.0 : kFloatSlack;
    if (static_cast<double>(value) < lo - slack || static_cast<double>(value) > hi + slack) {
        why = "value is " + fmtNumber(value) + ", expected " + expected;
        return false;
    }
    return true;
}

// Text shown by a component in hand, or by the first text-bearing component on the object.
bool readText(const PathTarget& t, std::string& text, Color* color = nullptr) {
    // Tries one component and returns whether it supplied what the caller asked for. The casts run
    // in a fixed order, and the first kind that fits decides.
    auto fromComponent = [&](Component* c) {
        if (auto* l = dynamic_cast<Label*>(c)) {
            text = l->text;
            if (color) *color = l->color;
            return true;
        }
        if (auto* x = dynamic_cast<Text3D*>(c)) {
            text = x->text;
            if (color) *color = x->color;
            return true;
        }
        if (auto* b = dynamic_cast<Button*>(c)) {
            text = b->text;
            if (color) *color = b->color;
            return true;
        }
        if (auto* f = dynamic_cast<InputField*>(c)) {
            text = f->text;
            return true;
        }
        if (auto* i = dynamic_cast<Image*>(c)) {
            if (color) *color = i->color;
            // An image has a colour but no text, so it counts only when a colour was asked for.
            // For a plain text query it returns false and the search goes on to the object's next
            // component.
            return color != nullptr;
        }
        return false;
    };
    // The component named by the path has priority. If it shows nothing usable, the object's other
    // components are tried in their stored order, so a path to a plain object also works.
    if (t.component && fromComponent(t.component)) return true;
    if (t.object)
        for (const auto& c : t.object->components())
            if (fromComponent(c.get())) return true;
    return false;
}

// Collider centres are in the object's own space, so they go through its transform to become world
// positions. Objects without one of these three colliders use their origin instead.
Vec3 centreOf(const GameObject& o) {
    if (auto* box = o.get<BoxCollider>()) return o.transformPoint(box->center);
    if (auto* sphere = o.get<SphereCollider>()) return o.transformPoint(sphere->center);
    if (auto* capsule = o.get<CapsuleCollider>()) return o.transformPoint(capsule->center);
    return o.position();
}

// Where a player looks at an object from eye height `eyeY`: its centre, moved up or down toward
// his eyes within the middle of its collider (people look at things straight ahead rather than
// at their middles).
Vec3 aimPoint(const GameObject& o, float eyeY) {
    Vec3 c = centreOf(o);
    float half = 0;
    if (auto* box = o.get<BoxCollider>()) half = std::fabs(box->size.y * o.lossyScale().y) * 0.5f;
    else if (auto* sphere = o.get<SphereCollider>()) half = std::fabs(sphere->radius * o.lossyScale().y);
    else if (auto* capsule = o.get<CapsuleCollider>()) half = std::fabs(capsule->height * o.lossyScale().y) * 0.5f;
    // A box 2 m tall centred at height 1 gives half = 1 and a band from 0.15 to 1.85: eyes at 1.6
    // look straight ahead, eyes at 2.5 look at 1.85. Without a collider half is 0 and the centre
    // is kept. The fabs calls above keep half from going negative under a mirrored scale, which
    // clamp needs for its bounds to be in order.
    c.y = std::clamp(eyeY, c.y - 0.85f * half, c.y + 0.85f * half);
    return c;
}

// '*' matches any run of bytes, '?' any one byte.
bool globMatch(const std::string& pattern, const std::string& text) {
    // Linear scan with one point to fall back to. `star` is the position of the last '*' in the
    // pattern and `mark` the place in the text up to which that star has matched so far.
    std::size_t p = 0, t = 0, star = std::string::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (star != std::string::npos) {
            // On a mismatch the last star takes in one more byte and matching restarts just behind
            // it. For "*ab" on "aab", the first 'a' matches, 'b' fails against the second 'a', the
            // star then takes the first 'a', and "ab" matches the rest.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Stars left at the end match nothing, so they are skipped above; any other leftover in the
    // pattern means the text was too short.
    return p == pattern.size();
}

// How far from an object walk looks for a spot to stand, and how many spots look tries.
constexpr float kWalkSearchRadius = 4.0f;
constexpr std::size_t kLookTries = 3;
// A walk ends within a step or so of its spot, so look picks spots this much inside its reach.
constexpr float kArrivalSlack = 0.15f;

// A way with nothing in it comes before one through a shut door; then the shorter way.
bool walksBefore(const StandSpot& x, const StandSpot& y) {
    // A clear way of 12 m therefore sorts before a blocked one of 3 m. look sorts with this
    // function, so it must stay a strict ordering: two equal spots have to give false both ways
    // round.
    if ((x.blocker == nullptr) != (y.blocker == nullptr)) return x.blocker == nullptr;
    return x.pathLength < y.pathLength;
}

// Climbs from the hit object through its parents, so a hit on a child of the target counts as the
// target. A hit on the target's own parent does not, and a null hit gives false.
bool isSameOrRelated(const GameObject* hit, const GameObject* target) {
    for (const GameObject* p = hit; p; p = p->parent())
        if (p == target) return true;
    return false;
}

}  // namespace

// Fills the command table. The handlers keep `this` and copies of the small helper lambdas, so the
// driver must stay at its address while they exist. The helpers ask the host for the world and the
// store at each call instead of keeping a reference, because a reload can put another world in
// place between two commands.
Driver::Driver(GameHost& host, float frameSeconds, std::ostream& out) : host_(host), frameSeconds_(frameSeconds), out_(out) {
    auto world = [this]() -> World& { return host_.world(); };
    auto store = [this]() -> KeyStore& { return *host_.engine().store; };
    auto resolve = [this](const std::string& path, PathTarget& t, Result& r) {
        // Resolving a path needs a running world, so the host is started here if it has not been
        // yet. On failure `r` holds the message and `t` is left as it was; callers just return
        // `r`.
        ensureStarted();
        std::string error;
        auto found = resolvePath(host_.world(), path, error);
        if (!found) {
            r = fail(error);
            return false;
        }
        t = *found;
        return true;
    };

    // The argument list starts with the command's own name, so three operands make a size of 4;
    // the same holds for the other handlers. This command does not start the host, which lets a
    // script store keys before the game first reads them.
    commands_["key-set"] = [store](const Args& a) {
        if (a.size() != 4) return fail("usage: key-set NAME int|float|text VALUE");
        if (a[2] == "int") {
            int v;
            auto [p, ec] = std::from_chars(a[3].data(), a[3].data() + a[3].size(), v);
            // Both tests are needed: `ec` catches text that is no number and values outside int,
            // while the end pointer catches leftovers such as the "x" in "12x".
            if (ec != std::errc() || p != a[3].data() + a[3].size()) return fail("not an integer: " + a[3]);
            store().setInt(a[1], v);
        } else if (a[2] == "float") {
            double v;
            if (!parseNumber(a[3], v)) return fail("not a number: " + a[3]);
            store().setFloat(a[1], static_cast<float>(v));
        } else if (a[2] == "text") {
            store().setText(a[1], a[3]);
        } else {
            return fail("type must be int, float or text");
        }
        return ok();
    };

    commands_["key-expect"] = [store](const Args& a) {
        if (a.size() != 3) return fail("usage: key-expect NAME VALUE");
        // A key that was never written is a failure of its own and does not pass as zero or as
        // empty text.
        auto v = store().peek(a[1]);
        if (!v) return fail(a[1] + " was never written");
        std::string why;
        // The type the key was stored with picks the comparison, not the look of the expected
        // word. A key stored as the text 5 matches "5" but not "5.0" or a range, while an int key
        // of 5 matches "5", "5.0" and "4..6".
        if (auto* i = std::get_if<int>(&*v)) return numberMatches(*i, true, a[2], why) ? ok() : fail(why);
        if (auto* f = std::get_if<float>(&*v)) return numberMatches(*f, false, a[2], why) ? ok() : fail(why);
        const auto& s = std::get<std::string>(*v);
        return s == a[2] ? ok() : fail("value is \"" + s + "\"");
    };

    commands_["wait"] = [this](const Args& a) {
        double s;
        std::string why;
        if (a.size() != 2) return fail("usage: wait SECONDS");
        if (!parseWait(a[1], host_.engine().time.unscaledTime, s, why)) return fail("wait: " + why);
        runFrames(static_cast<float>(s));
        return ok();
    };

    commands_["wait-until"] = [this](const Args& a) {
        double s;
        std::string why;
        if (a.size() < 3) return fail("usage: wait-until SECONDS COMMAND");
        if (!parseWait(a[1], host_.engine().time.unscaledTime, s, why)) return fail("wait-until: " + why);
        Args inner(a.begin() + 2, a.end());
        // A wait inside would pass its own time at each attempt, and the limit of this command
        // would no longer hold.
        if (inner[0] == "wait" || inner[0] == "wait-until") return fail("wait-until takes an expectation");
        ensureStarted();
        // Rounded up, so the condition gets at least the time asked for: 0.6 s at 0.25 s a frame
        // is 2.4, hence 3 frames. Taking off 1e-6 keeps a tiny excess from the division from
        // adding a frame. With 0 s no frame runs and the condition is tried once.
        const int frames = static_cast<int>(std::ceil(s / frameSeconds_ - 1e-6));
        // Tried before the first frame and again after each one, so the inner command runs up to
        // frames + 1 times and stops at its first success. A command that changes something
        // repeats that change with each attempt.
        Result last = execute(inner);
        for (int f = 0; f < frames && !last.ok; ++f) {
            stepFrame();
            last = execute(inner);
        }
        if (!last.ok) return fail("still not after " + fmtNumber(s) + " s: " + last.message);
        return ok();
    };

    commands_["reload"] = [this](const Args& a) {
        if (a.size() != 1) return fail("usage: reload");
        ensureStarted();
        host_.reload();
        return ok();
    };

    // text-expect compares exactly, text-like with * and ? wildcards.
    auto textCommand = [resolve](const char* usage, bool (*matches)(const std::string& expected, const std::string& text)) {
        // Builds one handler from a usage text and a comparison. `usage` is kept as a bare
        // pointer, so it must outlive the driver, as string literals do. `matches` is a plain
        // function pointer, which is why the lambda passed for text-expect captures nothing.
        return [resolve, usage, matches](const Args& a) {
            if (a.size() != 3) return fail(usage);
            PathTarget t;
            Result r;
            if (!resolve(a[1], t, r)) return r;
            std::string text;
            // A path that ends in a text field is compared by that field's value; for other paths
            // the text comes from what the component or object shows.
            if (t.kind == PathTarget::Kind::Text) text = t.text;
            else if (!readText(t, text)) return fail(a[1] + " shows no text");
            return matches(a[2], text) ? ok() : fail("text is \"" + text + "\"");
        };
    };
    commands_["text-expect"] = textCommand("usage: text-expect PATH \"TEXT\"",
                                           [](const std::string& e, const std::string& t) { return e == t; });
    commands_["text-like"] = textCommand("usage: text-like PATH \"PATTERN\"", globMatch);

    commands_["color-expect"] = [resolve](const Args& a) {
        if (a.size() != 3) return fail("usage: color-expect PATH R,G,B,A");
        // Alpha may be left out and then counts as 1, so "1,0,0" expects opaque red. Fewer than
        // three parts are refused below.
        float c[4] = {0, 0, 0, 1};
        std::stringstream ss(a[2]);
        std::string part;
        int n = 0;
        while (std::getline(ss, part, ',') && n < 4) {
            double v;
            if (!parseNumber(part, v)) return fail("bad colour " + a[2]);
            c[n++] = static_cast<float>(v);
        }
        if (n < 3) return fail("bad colour " + a[2]);
        PathTarget t;
        Result r;
        if (!resolve(a[1], t, r)) return r;
        std::string text;
        Color got;
        if (!readText(t, text, &got)) return fail(a[1] + " has no colour");
        // The tolerance of 0.001 absorbs float rounding, yet is smaller than one step of an 8-bit
        // channel (1/255, about 0.0039), so neighbouring shades still differ.
        auto near = [](float x, float y) { return std::fabs(x - y) < 1e-3f; };
        if (near(got.r, c[0]) && near(got.g, c[1]) && near(got.b, c[2]) && near(got.a, c[3])) return ok();
        return fail("colour is " + fmtNumber(got.r) + "," + fmtNumber(got.g) + "," + fmtNumber(got.b) + "," + fmtNumber(got.a));
    };

    commands_["active-expect"] = [resolve](const Args& a) {
        if (a.size() != 3 || (a[2] != "true" && a[2] != "false")) return fail("usage: active-expect PATH true|false");
        PathTarget t;
        Result r;
        if (!resolve(a[1], t, r)) return r;
        // With a component in the path its own live state counts; otherwise the object's,
        // including that of its parents. A path that does not resolve has failed already, even
        // when "false" was expected.
        bool active = t.component ? t.component->isLive() : t.object->activeInHierarchy();
        // Removal takes effect at the end of the frame, so a marked object can still have its
        // active flag set. Here it already counts as gone.
        if (t.object && t.object->isBeingRemoved()) active = false;
        return active == (a[2] == "true") ? ok() : fail(std::string("it is ") + (active ? "active" : "not active"));
    };

    commands_["field-expect"] = [resolve](const Args& a) {
        if (a.size() != 3) return fail("usage: field-expect PATH VALUE");
        PathTarget t;
        Result r;
        if (!resolve(a[1], t, r)) return r;
        std::string why;
        switch (t.kind) {
            case PathTarget::Kind::Bool:
                if (a[2] != "true" && a[2] != "false") return fail("expected true or false");
                return t.boolValue == (a[2] == "true") ? ok() : fail(std::string("value is ") + (t.boolValue ? "true" : "false"));
            case PathTarget::Kind::Number: return numberMatches(t.number, t.integer, a[2], why) ? ok() : fail(why);
            case PathTarget::Kind::Text: return t.text == a[2] ? ok() : fail("value is \"" + t.text + "\"");
            case PathTarget::Kind::None: break;
        }
        // Reached when the path stops at an object or a component, so that there is no value to
        // compare.
        return fail(a[1] + " does not end in a value field");
    };

    commands_["log-expect"] = [](const Args& a) {
        if (a.size() != 2) return fail("usage: log-expect \"SUBSTRING\"");
        return log::historyContains(a[1]) ? ok() : fail("no log line contains it");
    };

    commands_["call"] = [resolve](const Args& a) {
        if (a.size() < 3 || a.size() > 4) return fail("usage: call PATH Class.Operation [ARG]");
        PathTarget t;
        Result r;
        if (!resolve(a[1], t, r)) return r;
        std::size_t dot = a[2].find('.');
        if (dot == std::string::npos) return fail("operation must be Class.Operation");
        std::string cls = a[2].substr(0, dot), op = a[2].substr(dot + 1);
        const TypeInfo* info = TypeRegistry::instance().find(cls);
        // The operation is looked up by type first, then the component on the object, so a
        // misspelt operation and a missing component give different messages.
        const OperationInfo* o = info ? info->operation(op) : nullptr;
        if (!o) return fail("no operation " + a[2]);
        Component* c = t.object->getByTypeName(cls);
        if (!c) return fail(t.object->path() + " has no " + cls);
        if (o->arg != OperationInfo::Arg::None && a.size() != 4) return fail(a[2] + " takes an argument");
        // An operation rejects argument text it cannot use by throwing invalid_argument. Caught
        // here, that fails one script line and the run goes on; other exceptions pass through.
        try {
            o->call(*c, a.size() == 4 ? a[3] : std::string());
        } catch (const std::invalid_argument& e) {
            return fail(e.what());
        }
        return ok();
    };

    commands_["count-expect"] = [this, world](const Args& a) {
        if (a.size() != 3) return fail("usage: count-expect TAG N");
        ensureStarted();
        std::string why;
        // The tag search returns active objects, so switched-off ones are not counted. N may be a
        // range: with three found, "2..4" passes.
        double n = static_cast<double>(world().findAllByTag(a[1]).size());
        return numberMatches(n, true, a[2], why) ? ok() : fail(why);
    };

    commands_["press"] = [this, resolve](const Args& a) {
        if (a.size() != 2) return fail("usage: press PATH");
        PathTarget t;
        Result r;
        if (!resolve(a[1], t, r)) return r;
        Button* b = dynamic_cast<Button*>(t.component);
        // The path may name the button itself or an object above it; in the second case the button
        // found in that object's tree is taken.
        if (!b) b = t.object->getInChildren<Button>();
        if (!b) return fail("no button at or below " + t.object->path());
        if (!isShown(*b)) return fail("the button " + b->object().path() + " is not shown");
        if (!b->interactable) return fail("the button " + b->object().path() + " is not interactable");
        // A real tap at the button's centre, through the event system.
        World& w = host_.world();
        UiSystem* ui = w.system<UiSystem>();
        Input* input = w.system<Input>();
        if (!ui || !input) return fail("no event system in this world");
        // The button's rectangle is read below, so the layout runs first; otherwise the tap could
        // be aimed with positions from before the latest changes.
        ui->layout();
        if (!b->laidOut) return fail("the button " + b->object().path() + " is not on screen");
        const float x = b->screenRect.x + b->screenRect.w * 0.5f;
        const float y = b->screenRect.y + b->screenRect.h * 0.5f;
        Widget* top = ui->topTargetAt(x, y);
        // The tap would go to whatever is topmost at that point, so a panel over the button is a
        // failure here, not a press the player could not make.
        if (top != b) return fail("something else is on top of the button: " + (top ? top->object().path() : std::string("nothing")));
        constexpr int kDriverFinger = 77;
        // The frames below can delete the button, so its object is held by a link that can be
        // tested afterwards, and the press count is noted before the finger goes down.
        ObjectRef buttonObject(&b->object());
        const int before = b->pressCount();
        input->injectTouch(kDriverFinger, TouchPhase::Began, x, y);
        stepFrame();
        // Input is fetched again because the frame just run may have replaced the world and its
        // systems.
        if (Input* again = host_.world().system<Input>()) again->injectTouch(kDriverFinger, TouchPhase::Ended, x, y);
        stepFrame();
        // The tap may have reloaded the scene or removed the button; either means it was taken.
        Button* after = buttonObject ? buttonObject->get<Button>() : nullptr;
        // The order of these tests matters: `b` is read only after the link has shown that the
        // same button still exists. If it does and its count has not moved, no press took place.
        if (after && after == b && b->pressCount() == before) return fail("the tap did not reach the button");
        return ok();
    };

    commands_["type"] = [resolve](const Args& a) {
        if (a.size() != 3) return fail("usage: type PATH \"TEXT\"");
        PathTarget t;
        Result r;
        if (!resolve(a[1], t, r)) return r;
        InputField* field = dynamic_cast<InputField*>(t.component);
        if (!field) field = t.object->getInChildren<InputField>();
        if (!field) return fail("no input field at or below " + t.object->path());
        if (!isShown(*field)) return fail("the input field " + field->object().path() + " is not shown");
        // One character (UTF-8 sequence) at a time, as a keyboard types, each firing the change.
        const std::string& text = a[2];
        for (std::size_t i = 0; i < text.size();) {
            // Bytes of the form 10xxxxxx continue a character in UTF-8, so they are gathered
            // behind their first byte. "é" is the two bytes C3 A9 and goes in as one insert, a
            // plain "a" as one of length 1. No frame runs in between, so the whole text is entered
            // within one command.
            std::size_t n = 1;
            while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
            field->insertText(text.substr(i, n));
            i += n;
        }
        return ok();
    };

    commands_["drag"] = [this](const Args& a) {
        if (a.size() != 4) return fail("usage: drag X,Y|PATH DX,DY SECONDS");
        ensureStarted();
        // Also decides what the first operand is: "120,300" parses and is a screen point, while
        // anything that is not two numbers round a comma is taken as a path further down. The
        // outputs are written only when both numbers are good.
        auto pair = [](const std::string& s, float& x, float& y) {
            std::size_t comma = s.find(',');
            double a1 = 0, a2 = 0;
            if (comma == std::string::npos || !parseNumber(s.substr(0, comma), a1) || !parseNumber(s.substr(comma + 1), a2)) return false;
            x = static_cast<float>(a1);
            y = static_cast<float>(a2);
            return true;
        };
        float x = 0, y = 0, dx = 0, dy = 0;
        double seconds = 0;
        if (!pair(a[2], dx, dy)) return fail("bad movement " + a[2]);
        if (!parseNumber(a[3], seconds) || seconds < 0) return fail("bad duration " + a[3]);
        World& w = host_.world();
        UiSystem* ui = w.system<UiSystem>();
        Input* input = w.system<Input>();
        if (!ui || !input) return fail("no event system in this world");
        if (!pair(a[1], x, y)) {
            // A path: a widget's centre, or an object's point on the screen.
            std::string error;
            auto t = resolvePath(w, a[1], error);
            if (!t) return fail(error);
            ui->layout();
            Widget* widget = dynamic_cast<Widget*>(t->component);
            if (!widget) widget = t->object->get<Widget>();
            if (widget && widget->laidOut) {
                x = widget->screenRect.x + widget->screenRect.w * 0.5f;
                y = widget->screenRect.y + widget->screenRect.h * 0.5f;
            } else {
                Camera* cam = Camera::main(w);
                if (!cam) return fail("no main camera to place " + a[1] + " on the screen");
                ScreenPoint p = worldToScreen(makeView(*cam, ui->viewportWidth(), ui->viewportHeight()), t->object->position());
                if (!p.inFront) return fail(a[1] + " is behind the camera");
                x = p.x;
                y = p.y;
            }
        }
        constexpr int kDragFinger = 78;
        // At least one move is sent, even for 0 seconds. With 0.1 s frames, 0.5 s gives 5 moves;
        // the touch down and the release take a frame each on top.
        const int frames = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds_)));
        input->injectTouch(kDragFinger, TouchPhase::Began, x, y);
        stepFrame();
        for (int f = 1; f <= frames; ++f) {
            // Positions are worked out from the start point, not added up, so the last one is
            // exactly the full movement: 100 pixels in 5 frames gives 20, 40, 60, 80, 100. Input
            // is looked up anew each time, as a frame can change the world.
            const float k = static_cast<float>(f) / static_cast<float>(frames);
            if (Input* in = host_.world().system<Input>()) in->injectTouch(kDragFinger, TouchPhase::Moved, x + dx * k, y + dy * k);
            stepFrame();
        }
        if (Input* in = host_.world().system<Input>()) in->injectTouch(kDragFinger, TouchPhase::Ended, x + dx, y + dy);
        stepFrame();
        return ok();
    };

    // The window replaces this; headless runs have no picture to write.
    commands_["screenshot"] = [](const Args&) { return fail("screenshots need the window (run without --headless)"); };

    commands_["walk"] = [this, resolve](const Args& a) {
        if (a.size() != 2) return fail("usage: walk PATH");
        PathTarget t;
        Result r;
        if (!resolve(a[1], t, r)) return r;
        World& w = host_.world();
        std::string why;
        auto player = findPlayer(w, why);
        NavWorld* nav = w.system<NavWorld>();
        PhysicsWorld* physics = w.system<PhysicsWorld>();
        if (!player) return fail(why);
        if (!nav || !physics) return fail("no navigation or physics");
        // The nearest ring around the object with room for the body and a clear way to it; on it,
        // the spot the shortest walk away. Without a clear way anywhere, the nearest spot with room:
        // the walk then stops at what is in the way and says so.
        std::optional<StandSpot> nearest;
        // The first ring that offers a clear way ends the search, even if a spot on a wider ring
        // would be a shorter walk. Rings whose best way is blocked are passed over, but the first
        // such spot is remembered.
        for (const auto& ring : groundRings(*nav, centreOf(*t.object), kWalkSearchRadius)) {
            std::optional<StandSpot> best;
            for (const Vec3& feet : ring) {
                // Spots where the body does not fit are dropped before a route is looked for.
                // routeTo then fills in the spot's path, and false from it means there is no way
                // there at all.
                if (player->blockerAt(*physics, feet)) continue;
                StandSpot spot;
                spot.feet = feet;
                if (routeTo(*nav, *physics, *player, spot) && (!best || walksBefore(spot, *best))) best = std::move(spot);
            }
            if (best && !best->blocker) {
                Result r = walkAlong(best->path);
                // Settling farther out than the nearest spot with room is said, with what cut
                // the nearer ones off, so a script sees why he stands where he does.
                if (r.ok && nearest)
                    r.message += ", " + fmtNumber(distance(best->feet, nearest->feet)) + " m beyond the nearest spot, whose way " +
                                 describe(nearest->blocker) + " is in";
                return r;
            }
            // This point is reached only with a blocked `best`, so `nearest` has a blocker
            // whenever it is set. The message above relies on that when it describes the blocker.
            if (best && !nearest) nearest = std::move(best);
        }
        if (nearest) return walkAlong(nearest->path);
        return fail("no spot within " + fmtNumber(kWalkSearchRadius) + " m of " + t.object->path() +
                    " where the player fits and that he can walk to");
    };

    commands_["turn"] = [resolve, this](const Args& a) {
        if (a.size() != 2) return fail("usage: turn PATH");
        PathTarget t;
        Result r;
        if (!resolve(a[1], t, r)) return r;
        std::string why;
        auto player = findPlayer(host_.world(), why);
        if (!player) return fail(why);
        // The aim height follows the camera's present height, so a tall object is looked at level.
        // The command runs no frame of its own.
        player->aimAt(aimPoint(*t.object, player->camera->object().position().y));
        return ok();
    };

    commands_["look"] = [this, resolve](const Args& a) {
        if (a.size() < 2 || a.size() > 3) return fail("usage: look PATH [DISTANCE]");
        double reachArg = 2;
        if (a.size() == 3 && (!parseNumber(a[2], reachArg) || reachArg <= 0)) return fail("bad distance " + a[2]);
        PathTarget t;
        Result r;
        if (!resolve(a[1], t, r)) return r;
        World& w = host_.world();
        std::string why;
        auto player = findPlayer(w, why);
        NavWorld* nav = w.system<NavWorld>();
        PhysicsWorld* physics = w.system<PhysicsWorld>();
        if (!player) return fail(why);
        if (!nav || !physics) return fail("no navigation or physics");
        // walkAlong runs frames in which the target may be removed, so after a walk it is read
        // through this link and not through `t.object`.
        ObjectRef targetRef(t.object);
        const float reach = static_cast<float>(reachArg);
        const float eye = player->eyeHeight();

        // What the eye sees first on the way to the target: nullptr for the target itself.
        auto hiddenBy = [&](Vec3 eyePos, Vec3 target) -> const GameObject* {
            const Vec3 to = target - eyePos;
            const float len = to.length();
            // Stops a division by almost zero when the eye is at the target point; nothing can
            // stand between them then. The ray runs 5 cm past the point, and no hit at all means a
            // free view.
            if (len < 1e-3f) return nullptr;
            auto hit = physics->raycast(eyePos, to / len, len + 0.05f);
            if (!hit || isSameOrRelated(hit->object, targetRef.get())) return nullptr;
            return hit->object;
        };
        auto seesFrom = [&](Vec3 feet) {
            const Vec3 eyePos = feet + Vec3{0, eye, 0};
            const Vec3 target = aimPoint(*targetRef.get(), eyePos.y);
            // Distance is measured from the eye to the aim point, not along the floor, so a target
            // high up or low down uses some of the reach on height.
            return distance(eyePos, target) <= reach && !hiddenBy(eyePos, target);
        };

        // Already within reach with a clear view: only turn.
        if (seesFrom(player->body->position())) {
            player->aimAt(aimPoint(*t.object, player->camera->object().position().y));
            return ok();
        }

        // Every spot within reach where the body fits and the eye sees the target, nearest walk first.
        const Vec3 centre = centreOf(*t.object);
        std::vector<StandSpot> spots;
        std::map<std::string, int> hiders, crowders;
        int tooFar = 0;
        for (const auto& ring : groundRings(*nav, centre, reach)) {
            for (const Vec3& feet : ring) {
                const Vec3 eyePos = feet + Vec3{0, eye, 0};
                const Vec3 target = aimPoint(*t.object, eyePos.y);
                // The cheap distance test comes first and the route search last, so routes are
                // sought only for spots that pass the rest. With a reach of 2 a spot must lie
                // within 1.85 m. What blocks a spot or hides the target is counted by name for the
                // message at the end.
                if (distance(eyePos, target) > reach - kArrivalSlack) {
                    ++tooFar;
                    continue;
                }
                if (Collider* c = player->blockerAt(*physics, feet)) {
                    ++crowders[describe(c)];
                    continue;
                }
                if (const GameObject* h = hiddenBy(eyePos, target)) {
                    ++hiders[h->path()];
                    continue;
                }
                StandSpot spot;
                spot.feet = feet;
                if (routeTo(*nav, *physics, *player, spot)) spots.push_back(std::move(spot));
            }
        }
        // The stable sort keeps spots of equal rank in ring order, so of two equally long ways the
        // one found on the earlier ring is tried first.
        std::stable_sort(spots.begin(), spots.end(), walksBefore);

        // Walk to the nearest; where he ends up may differ a little, so the view is checked again
        // there, and a spot he cannot reach gives way to the next.
        Result last = fail("");
        std::string firstFailure;
        for (std::size_t i = 0; i < spots.size() && i < kLookTries; ++i) {
            last = walkAlong(spots[i].path);
            if (!targetRef) return fail(a[1] + " was removed while the player walked to it");
            // The player is looked up again after each walk, since the frames in between may have
            // changed or removed him.
            auto again = findPlayer(host_.world(), why);
            if (!again) return fail(why);
            player = again;
            if (last.ok && seesFrom(player->body->position())) {
                player->aimAt(aimPoint(*targetRef.get(), player->camera->object().position().y));
                return ok();
            }
            // He arrived but does not see the target. The success is turned into a failure that
            // says why, and the loop goes on to the next spot.
            if (last.ok) {
                const Vec3 eyePos = player->camera->object().position();
                const GameObject* h = hiddenBy(eyePos, aimPoint(*targetRef.get(), eyePos.y));
                last = fail("from where the player stopped, " + (h ? "the view is hidden by " + h->path() : std::string("it is out of reach")));
            }
            // The first failure belongs to the best-ranked spot, so that one is reported rather
            // than the one from the last attempt.
            if (firstFailure.empty()) firstFailure = last.message;
        }
        if (!spots.empty()) return fail("could not reach a spot that sees " + a[1] + ": " + firstFailure);
        // Names the most frequent obstacle. The map is sorted by name and only a larger count
        // replaces the current one, so on a tie the alphabetically first name stays. An empty map
        // gives "nothing (0 spots)".
        auto most = [](const std::map<std::string, int>& m) {
            std::string name = "nothing";
            int n = 0;
            for (const auto& [k, v] : m)
                if (v > n) name = k, n = v;
            return name + " (" + std::to_string(n) + " spots)";
        };
        return fail("no spot within " + fmtNumber(reachArg) + " m of " + t.object->path() +
                    " that the player can walk to and see it from: hidden by " + most(hiders) +
                    ", no room beside " + most(crowders));
    };
}

// The ground outline of a collider grown by `margin` on every side: the corners of its box (of a
// square round a sphere or capsule), in turn round it, at height `y`, with the test whether a point
// lies inside.
struct Outline {
    // `ax` and `az` are the outline's level directions and `hx` and `hz` its half sizes along
    // them, with the margin included.
    Vec3 centre, ax, az;
    float hx = 0, hz = 0;
    std::vector<Vec3> corners;
    bool contains(Vec3 p) const {
        // The axes have no height part, so the point's height does not matter. A point exactly on
        // the edge counts as outside, which keeps corners of the outline from being inside it.
        const Vec3 d = p - centre;
        return std::fabs(dot(d, ax)) < hx && std::fabs(dot(d, az)) < hz;
    }
};

static Outline outlineOf(const Collider& c, float margin, float y) {
    const GameObject& o = c.object();
    const Vec3 s = o.lossyScale();
    Outline out;
    out.centre = c.worldCenter();
    out.centre.y = y;
    out.ax = {1, 0, 0};
    out.az = {0, 0, 1};
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        out.ax = o.rotation().rotate({1, 0, 0});
        out.az = o.rotation().rotate({0, 0, 1});
        // The axes are laid flat and brought back to length 1, so a tilted box still yields level
        // directions; its half sizes are not adjusted for the tilt.
        out.ax.y = out.az.y = 0;
        out.ax = out.ax.normalized();
        out.az = out.az.normalized();
        out.hx = std::fabs(box->size.x * s.x) * 0.5f;
        out.hz = std::fabs(box->size.z * s.z) * 0.5f;
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        // A sphere grows with the largest of its three scales; an upright capsule's width depends
        // on x and z alone. Any other collider keeps half sizes of 0 and ends up as a square of
        // just the margin.
        out.hx = out.hz = std::fabs(sphere->radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        out.hx = out.hz = std::fabs(capsule->radius) * std::max(std::fabs(s.x), std::fabs(s.z));
    }
    out.hx += margin;
    out.hz += margin;
    // Neighbours in this list must be neighbours on the outline, with the last next to the first.
    // detourAround walks the list by index, and in another order its way would cut through the
    // obstacle.
    for (auto [x, z] : {std::pair{1.f, 1.f}, {-1.f, 1.f}, {-1.f, -1.f}, {1.f, -1.f}})
        out.corners.push_back(out.centre + out.ax * (x * out.hx) + out.az * (z * out.hz));
    return out;
}

// Replaces the part of `way` from `next` that runs through `around` by the shorter way round its
// outline, from `feet`. False when the way ends inside the outline (the spot is taken).
static bool detourAround(std::vector<Vec3>& way, std::size_t next, Vec3 feet, const Outline& around) {
    // `beyond` becomes the first waypoint at or after `next` outside the outline, and the points
    // before it are dropped. If there is none, `way` is left untouched.
    std::size_t beyond = next;
    while (beyond < way.size() && around.contains(way[beyond])) ++beyond;
    if (beyond >= way.size()) return false;
    const Vec3 goal = way[beyond];
    const auto& c = around.corners;
    auto nearest = [&](Vec3 p) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < c.size(); ++i)
            if (distance(c[i], p) < distance(c[best], p)) best = i;
        return best;
    };
    const std::size_t from = nearest(feet), to = nearest(goal);
    std::vector<Vec3> bestRound;
    float bestLength = 0;
    // With four corners, adding 3 modulo 4 is one step back. From corner 0 to corner 1 the first
    // turn gives 0, 1 and the other 0, 3, 2, 1. If start and end are the same corner, both ways
    // are that single corner.
    for (int turn : {1, 3}) {  // one way round, and the other
        std::vector<Vec3> round{c[from]};
        for (std::size_t i = from; i != to;) {
            i = (i + static_cast<std::size_t>(turn)) % c.size();
            round.push_back(c[i]);
        }
        // The stretches from the feet to the first corner and from the last corner to the goal
        // belong to the comparison. On a tie the first way is kept.
        float length = distance(feet, round.front()) + distance(round.back(), goal);
        for (std::size_t i = 1; i < round.size(); ++i) length += distance(round[i - 1], round[i]);
        if (bestRound.empty() || length < bestLength) {
            bestRound = std::move(round);
            bestLength = length;
        }
    }
    // The corners go in at `next`, so the caller's index now points at the first of them. With six
    // waypoints, next = 2 and beyond = 4, the result is points 0 and 1, the corners, then points 4
    // and 5.
    std::vector<Vec3> rebuilt(way.begin(), way.begin() + static_cast<std::ptrdiff_t>(next));
    rebuilt.insert(rebuilt.end(), bestRound.begin(), bestRound.end());
    rebuilt.insert(rebuilt.end(), way.begin() + static_cast<std::ptrdiff_t>(beyond), way.end());
    way = std::move(rebuilt);
    return true;
}

// Walks by turning the body toward the next waypoint and holding W, so the rig moves him as it
// would for a player. path[0] is taken as the place he starts from and is not walked to; a path of
// one point succeeds at once.
Driver::Result Driver::walkAlong(const std::vector<Vec3>& path) {
    std::string why;
    auto player = findPlayer(host_.world(), why);
    if (!player) return fail(why);
    ObjectRef bodyRef(player->body);
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += distance(path[i - 1], path[i]);
    if (!player->rig->isLive()) return fail("the player cannot walk: his rig is switched off");
    if (!player->rig->keyboard) return fail("the player's rig takes no keys to walk with");
    const float speed = player->rig->moveSpeed;
    // Written as a negation so that a NaN speed is refused as well; the speed is a divisor just
    // below.
    if (!(speed > 0)) return fail("the player's rig does not walk (moveSpeed " + fmtNumber(speed) + ")");
    // Time for the whole way at the rig's speed, and more for going round what stands in it.
    const float allowed = length / speed * 2.0f + 6.0f;
    const int maxFrames = static_cast<int>(std::ceil(allowed / frameSeconds_));

    // Progress is measured over a window: this little in this long means he is held up. Then he
    // goes round what holds him, as a player does, a few times at most before giving up.
    constexpr float kStuckSeconds = 0.5f, kStuckMetres = 0.05f;
    constexpr int kMaxDetours = 6;
    const int window = std::max(1, static_cast<int>(std::lround(kStuckSeconds / frameSeconds_)));
    std::vector<Vec3> way = path, trail;
    std::size_t next = 1;
    int detours = 0;

    auto release = [this] {
        if (Input* in = host_.world().system<Input>()) in->injectKey(Key::W, false);
    };
    for (int f = 0; f < maxFrames; ++f) {
        GameObject* body = bodyRef.get();
        if (!body) return fail("the player was removed while walking");
        const Vec3 feet = body->position();
        // A corner counts as passed within one frame's step of it.
        const float stepLength = speed * frameSeconds_ * std::max(host_.engine().time.timeScale, 1e-3f);
        auto flatTo = [&](Vec3 p) { return Vec3{p.x - feet.x, 0, p.z - feet.z}; };
        while (next < way.size() && flatTo(way[next]).length() <= std::max(stepLength, 0.02f)) ++next;
        if (next >= way.size()) {
            release();
            return ok("stood at " + fmtNumber(feet.x) + ", " + fmtNumber(feet.z));
        }
        // Cannot be of zero length: points this close were passed over above, so the direction is
        // usable for the rotation and the probe.
        const Vec3 dir = flatTo(way[next]);
        trail.push_back(feet);
        // The comparison needs a position from exactly `window` frames ago. At 0.02 s a frame the
        // window is 25, so the first check comes with the 26th entry and looks at entry 0.
        if (static_cast<int>(trail.size()) > window) {
            const Vec3 before = trail[trail.size() - 1 - static_cast<std::size_t>(window)];
            if (Vec3{feet.x - before.x, 0, feet.z - before.z}.length() < kStuckMetres) {
                Collider* blocker = nullptr;
                if (PhysicsWorld* physics = host_.world().system<PhysicsWorld>())
                    physics->moveCapsule(*player->capsule, dir.normalized() * 0.5f, &blocker);
                // The body's centre follows the outline, so it has to stay a radius away from the
                // obstacle; the extra 0.15 m is the gap between them. A radius of 0.3 gives a
                // margin of 0.45.
                const float margin = player->radius() + 0.15f;
                // Evaluated left to right: the outline is built only when there is a blocker, and
                // the way is changed only while detours remain. The distance in the message is the
                // straight line to the end of the way, rounded to 0.1 m.
                if (!blocker || detours >= kMaxDetours || !detourAround(way, next, feet, outlineOf(*blocker, margin, feet.y))) {
                    release();
                    return fail("stopped by " + describe(blocker) + ", " +
                                fmtNumber(std::round(flatTo(way.back()).length() * 10) / 10) + " m short");
                }
                ++detours;
                // The old positions would report him as stuck again at once. With an empty trail
                // he gets a full window to make progress on the new way.
                trail.clear();
                continue;
            }
        }
        body->setRotation(Quat::lookRotation(dir));
        if (Input* in = host_.world().system<Input>()) in->injectKey(Key::W, true);
        stepFrame();
        if (&host_.world() != &player->body->world()) return fail("the scene was reloaded while walking");
    }
    release();
    return fail("did not arrive in " + fmtNumber(allowed) + " s");
}

// Registering a name a second time replaces its handler, and this includes the commands set up in
// the constructor.
void Driver::addCommand(const std::string& name, Handler handler) { commands_[name] = std::move(handler); }

// Commands advance the game through this one function, so the presenter, when set, sees each frame
// they run, directly after the world has finished it.
void Driver::stepFrame() {
    host_.frame(frameSeconds_);
    if (presenter_) presenter_(frameSeconds_);
}

// Does nothing once the host runs, so commands can call it freely. Those that touch just the store
// or the log leave it out.
void Driver::ensureStarted() {
    if (!host_.started()) host_.start();
}

void Driver::runFrames(float seconds) {
    ensureStarted();
    // Rounded to the nearest frame, unlike wait-until: at 0.1 s a frame, 0.26 s runs 3 frames,
    // 0.24 s runs 2 and 0.04 s none.
    const int frames = static_cast<int>(std::lround(seconds / frameSeconds_));
    for (int i = 0; i < frames; ++i) stepFrame();
}

bool Driver::tokenize(const std::string& line, Args& out) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string word;
        // A quote has this meaning only at the start of a word. The closing quote ends the word,
        // even if no blank follows, and "" gives an empty word that still counts as an argument.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    char e = line[i++];
                    // \n becomes a line break; any other escaped character stands for itself,
                    // which is how a quote or a backslash gets into a quoted word.
                    word += e == 'n' ? '\n' : e;
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        out.push_back(std::move(word));
    }
    return true;
}

Driver::Result Driver::execute(const Args& args) {
    // Needs at least one word. run() checks for an empty list, and wait-until has one through its
    // minimum argument count.
    auto it = commands_.find(args[0]);
    if (it == commands_.end()) return fail("unknown command " + args[0]);
    return it->second(args);
}

// A failed line does not stop the script. The counters are members and are not reset here, so a
// second run adds to the first, and the returned number of failures covers both.
int Driver::run(const std::string& scriptText) {
    std::istringstream in(scriptText);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so the printed number is the line's
        // place in the script. A # starts a comment only as the first character that is not blank.
        ++number;
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string shown = line.substr(first);
        while (!shown.empty() && (shown.back() == '\r' || shown.back() == ' ')) shown.pop_back();
        Args args;
        Result r;
        if (!tokenize(line, args) || args.empty()) r = fail("line does not parse (unterminated quote)");
        else r = execute(args);
        if (r.ok) {
            ++passed_;
            out_ << "ok   " << number << ": " << shown << (r.message.empty() ? "" : "  (" + r.message + ")") << "\n";
        } else {
            ++failed_;
            out_ << "FAIL " << number << ": " << shown << "  -- " << r.message << "\n";
        }
        // Flushed after each line, so the results so far are already out if a later command hangs
        // or ends the process.
        out_.flush();
    }
    out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
    return failed_;
}

}  // namespace rs
