// Reading clip sets from JSON and sampling their tracks.
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/JsonInput.h"

namespace rs {

namespace {

using json = nlohmann::json;

// A fault in the data; the message says where, innermost last.
struct ClipFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws on the first key outside the allowed list. Without this a misspelt optional key would
// pass unnoticed: a track with "targt" would fall back to the empty target and move the animated
// object itself.
void onlyKeys(const json& j, std::initializer_list<const char*> allowed, const std::string& where) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (!known) throw ClipFault(where + "unknown key \"" + it.key() + "\"");
    }
}

float finiteNumber(const json& j, const std::string& what) {
    if (!j.is_number()) throw ClipFault(what + " must be a number");
    // A JSON number can lie beyond a float's range, such as 1e300, so this is checked before the
    // value is narrowed.
    if (!fitsFloat(j)) throw ClipFault(what + " is too large");
    return j.get<float>();
}

AnimationTrack::Property propertyOf(const json& j, const std::string& where) {
    if (!j.is_string()) throw ClipFault(where + "\"property\" must be text");
    const std::string p = j.get<std::string>();
    if (p == "position") return AnimationTrack::Property::Position;
    if (p == "rotation") return AnimationTrack::Property::Rotation;
    if (p == "scale") return AnimationTrack::Property::Scale;
    if (p == "alpha") return AnimationTrack::Property::Alpha;
    throw ClipFault(where + "\"property\" is \"" + p + "\"; expected \"position\", \"rotation\", \"scale\" or \"alpha\"");
}

// The text in `where` grows at each level, from clip to track to key, so a fault names its exact
// place. Positions in messages count from 1.
AnimationTrack parseTrack(const json& j, const std::string& where) {
    if (!j.is_object()) throw ClipFault(where + "must be an object");
    onlyKeys(j, {"target", "property", "keys"}, where);
    AnimationTrack t;
    if (j.contains("target")) {
        if (!j["target"].is_string()) throw ClipFault(where + "\"target\" must be text");
        t.target = j["target"].get<std::string>();
    }
    if (!j.contains("property")) throw ClipFault(where + "\"property\" is missing");
    t.property = propertyOf(j["property"], where);
    // At least one key is required because parseClip() reads the last key of each track without
    // checking.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        throw ClipFault(where + "\"keys\" must be a non-empty array");
    const json& keys = j["keys"];
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string at = where + "key " + std::to_string(k + 1) + ": ";
        const json& key = keys[k];
        if (!key.is_array() || key.size() != 4) throw ClipFault(at + "expected [time, x, y, z]");
        AnimationKey ak;
        ak.time = finiteNumber(key[0], at + "time");
        ak.value = {finiteNumber(key[1], at + "x"), finiteNumber(key[2], at + "y"), finiteNumber(key[3], at + "z")};
        if (ak.time < 0) throw ClipFault(at + "time must not be negative");
        // Equal times are allowed and make a step. With keys 0, 10 and 20 at times 0, 0.5 and 0.5,
        // the value nears 10 just before 0.5 and is 20 at 0.5.
        if (!t.keys.empty() && ak.time < t.keys.back().time) throw ClipFault(at + "time goes back");
        t.keys.push_back(ak);
    }
    return t;
}

AnimationClip parseClip(const json& j, std::size_t index) {
    const std::string where = "clip " + std::to_string(index + 1);
    if (!j.is_object()) throw ClipFault(where + ": must be an object");
    // The name is checked before the rest because all later messages about this clip quote it.
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        throw ClipFault(where + ": \"name\" must be non-empty text");
    AnimationClip c;
    c.name = j["name"].get<std::string>();
    const std::string at = where + " (\"" + c.name + "\"), ";
    onlyKeys(j, {"name", "length", "loop", "tracks"}, at);
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) throw ClipFault(at + "\"loop\" must be true or false");
        c.loop = j["loop"].get<bool>();
    }
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) throw ClipFault(at + "\"tracks\" must be an array");
        for (std::size_t i = 0; i < j["tracks"].size(); ++i)
            c.tracks.push_back(parseTrack(j["tracks"][i], at + "track " + std::to_string(i + 1) + ", "));
    }
    // The default length is the latest last key of the tracks: tracks ending at 0.5 and 1.0 give
    // 1.0, and a clip without tracks gives 0.
    float last = 0;
    for (const AnimationTrack& t : c.tracks) last = std::max(last, t.keys.back().time);
    c.length = last;
    // A written length wins even when it is shorter than the tracks. With length 0.8 a key at 1.0
    // is never reached; with a longer one the last values hold until the end.
    if (j.contains("length")) {
        c.length = finiteNumber(j["length"], at + "\"length\"");
        if (c.length < 0) throw ClipFault(at + "\"length\" must not be negative");
    }
    return c;
}

}  // namespace

// Times outside the keys take the nearest end value. Between keys at 0 and 0.5 with x of 0 and 60,
// time 0.25 is halfway and gives 30.
Vec3 AnimationTrack::sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the one before it exists since time > the first key's.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    const float span = b.time - a.time;
    // With ordered keys a.time <= time < b.time, so the span is positive; the test keeps a track
    // built in code with unordered keys from dividing by zero or less.
    return span > 0 ? lerp(a.value, b.value, (time - a.time) / span) : b.value;
}

const AnimationClip* AnimationClipSet::find(std::string_view name) const {
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

// Clips are collected in a local set and moved to `out` only when the whole file has passed, so
// one bad clip rejects all of them.
bool parseAnimationClipSet(std::string_view text, AnimationClipSet& out, std::string& error) {
    out.clips.clear();
    try {
        const json root = parseJsonInput(text);
        if (!root.is_object()) throw ClipFault("the file must hold an object {\"clips\": [...]}");
        onlyKeys(root, {"clips"}, "");
        if (!root.contains("clips") || !root["clips"].is_array()) throw ClipFault("\"clips\" must be an array");
        AnimationClipSet set;
        const json& clips = root["clips"];
        for (std::size_t i = 0; i < clips.size(); ++i) {
            AnimationClip c = parseClip(clips[i], i);
            // find() returns the first match, so a second clip of the same name could never be
            // played.
            if (set.find(c.name))
                throw ClipFault("clip " + std::to_string(i + 1) + ": name \"" + c.name + "\" is used twice");
            set.clips.push_back(std::move(c));
        }
        out = std::move(set);
        return true;
    } catch (const ClipFault& f) {
        // Faults in the clip data already say where they are; errors from the JSON reader get a
        // prefix to tell them apart.
        error = f.what();
    } catch (const JsonInputError& e) {
        error = std::string("bad JSON: ") + e.what();
    } catch (const json::exception& e) {
        error = std::string("bad JSON: ") + e.what();
    }
    return false;
}

// AnimationSystem tests this before it joins a name into a path, which keeps the file inside the
// anims directory. A single dot passes, so "door.v2" is valid, while "a..b" is refused.
bool isValidClipSetName(std::string_view name) {
    return !name.empty() && name.find("..") == std::string_view::npos && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

}  // namespace rs
