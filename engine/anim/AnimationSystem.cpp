// Playing clips and procedural poses once a frame, and reading clip set files.
#include "engine/anim/AnimationSystem.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Widgets.h"

namespace rs {

// Plays clips and procedural poses for the live components of one world and caches the clip sets
// they use. Components join and leave two lists, and lateFrame() walks these once a frame. A new
// play is bound first, which finds its clip and target objects; later frames advance its time, and
// both cases then write the sampled values. Clip sets are read on first request and kept by name,
// failures included. Animations hold raw pointers into these sets, so a replaced set is retained
// until the system goes.
struct AnimationSystem::SetEntry {
    enum class State { Loaded, Missing, Bad, Refused };
    State state = State::Missing;
    std::string file;  // where it was looked for (for messages)
    AnimationClipSet set;
};

// Components that went live before the system existed found nothing to join, so they are collected
// here.
AnimationSystem::AnimationSystem(World& world) : world_(world) {
    animations_.reserve(64);
    animators_.reserve(64);
    for (Animation* a : world.findAll<Animation>())
        if (a->isLive()) animationLive(*a, true);
    for (Animator* a : world.findAll<Animator>())
        if (a->isLive()) animatorLive(*a, true);
}

AnimationSystem::~AnimationSystem() {
    // Normally the world's objects are gone by now; any left must not point into our sets.
    for (Animation* a : world_.findAll<Animation>(true)) {
        // With the bound play back at 0, an animation that is still playing would be bound afresh
        // by another system, since play() has raised its count to at least 1.
        a->slot_ = -1;
        a->clip_ = nullptr;
        a->targets_.clear();
        a->boundPlay_ = 0;
    }
    for (Animator* a : world_.findAll<Animator>(true)) a->slot_ = -1;
}

// Joining and leaving are both idempotent, and the slot makes leaving constant time: the last
// entry fills the gap. Removing slot 0 of three moves the entry from slot 2 to slot 0 and updates
// its slot_. The list order therefore changes and must not be relied on.
template <class T>
void AnimationSystem::join(std::vector<T*>& list, T& c, bool live) {
    if (live) {
        if (c.slot_ >= 0) return;
        c.slot_ = static_cast<int>(list.size());
        list.push_back(&c);
        return;
    }
    if (c.slot_ < 0) return;
    const auto i = static_cast<std::size_t>(c.slot_);
    if (i + 1 != list.size()) {
        list[i] = list.back();
        list[i]->slot_ = static_cast<int>(i);
    }
    list.pop_back();
    c.slot_ = -1;
}

void AnimationSystem::animationLive(Animation& a, bool live) { join(animations_, a, live); }
void AnimationSystem::animatorLive(Animator& a, bool live) { join(animators_, a, live); }

void AnimationSystem::sceneLoaded() {
    // Read every set the scene names now, so the first play of a clip does not read a file.
    for (Animation* a : world_.findAll<Animation>(true)) {
        // With a clip set named, one file serves all the clips; otherwise each clip name is also a
        // file name. This must follow the same rule as setNameFor(), or the wrong files would be
        // read ahead.
        if (!a->clipSet.empty()) {
            clipSet(a->clipSet);
            continue;
        }
        if (!a->defaultClip.empty()) clipSet(a->defaultClip);
        for (const std::string& c : a->clips)
            if (!c.empty()) clipSet(c);
    }
}

void AnimationSystem::lateFrame() {
    const float dt = world_.time().deltaTime;
    // Animators run before clips, so where both drive the same property of an object the clip's
    // value stands.
    for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->update(dt);
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        Animation& a = *animations_[i];
        if (!a.playing_) continue;
        bool ended = false;
        // The counts differ after each play(), including a restart of the same clip. Such a frame
        // poses time 0 and does not add dt.
        if (a.boundPlay_ != a.playCount_) {
            bind(a);
            // A clip of zero length that does not loop has only its start pose, so it ends in the
            // frame that binds it.
            ended = a.clip_ && !a.clip_->loop && a.clip_->length <= 0;
        } else {
            ended = advance(a, dt);
        }
        // The pose is written before playing_ is cleared; otherwise the final pose of a finished
        // clip would never show.
        if (a.clip_) apply(a);
        if (ended) a.playing_ = false;
    }
}

void AnimationSystem::bind(Animation& a) {
    // Marked as bound even if the lookup fails, so an unknown clip is not searched for again each
    // frame.
    a.boundPlay_ = a.playCount_;
    a.time_ = 0;
    a.targets_.clear();
    a.clip_ = findClip(a, a.current_);
    if (!a.clip_) return;
    std::string missing;
    for (const AnimationTrack& t : a.clip_->tracks) {
        GameObject* target = a.object().findPath(t.target);
        // An empty ref is stored for a missing target to keep targets_ in step with the tracks, as
        // apply() pairs them by index.
        a.targets_.push_back(target ? target->ref() : ObjectRef());
        if (!target) missing += (missing.empty() ? "\"" : ", \"") + t.target + "\"";
    }
    if (missing.empty()) return;
    for (const AnimationClip* c : a.reportedMissing_)
        if (c == a.clip_) return;
    a.reportedMissing_.push_back(a.clip_);
    log::warn("Animation on " + a.object().path() + ": clip \"" + a.clip_->name + "\" has no target " + missing +
              " below the object; those tracks are skipped");
}

bool AnimationSystem::advance(Animation& a, float dt) {
    const AnimationClip* c = a.clip_;
    if (!c) return false;
    a.time_ += dt;
    if (c->loop) {
        if (c->length > 0 && a.time_ >= c->length) a.time_ = std::fmod(a.time_, c->length);
        if (c->length <= 0) a.time_ = 0;
        return false;
    }
    if (a.time_ < c->length) return false;
    a.time_ = c->length;
    return true;
}

namespace {
// The opacity of whatever the object draws: an image, a label or a 3D text.
void setAlpha(GameObject& o, float alpha) {
    // Only the first kind found is changed, in this order, and the other colour channels are kept.
    if (auto* image = o.get<Image>()) image->color.a = alpha;
    else if (auto* label = o.get<Label>()) label->color.a = alpha;
    else if (auto* text = o.get<Text3D>()) text->color.a = alpha;
}
}  // namespace

void AnimationSystem::apply(const Animation& a) const {
    const auto& tracks = a.clip_->tracks;
    for (std::size_t i = 0; i < tracks.size() && i < a.targets_.size(); ++i) {
        GameObject* target = a.targets_[i].get();
        // Empty when the target was not found at binding or the object has gone since; the other
        // tracks still play.
        if (!target) continue;
        const Vec3 v = tracks[i].sample(a.time_);
        switch (tracks[i].property) {
            case AnimationTrack::Property::Position: target->setLocalPosition(v); break;
            case AnimationTrack::Property::Rotation: target->setLocalRotation(Quat::euler(v)); break;
            case AnimationTrack::Property::Scale: target->setLocalScale(v); break;
            case AnimationTrack::Property::Alpha: setAlpha(*target, v.x); break;
        }
    }
}

// Returns a reference to one of its arguments, so a temporary must not be passed as `clip` if the
// result is kept.
const std::string& AnimationSystem::setNameFor(const Animation& a, const std::string& clip) const {
    return a.clipSet.empty() ? clip : a.clipSet;
}

const AnimationClip* AnimationSystem::findClip(const Animation& a, const std::string& name) {
    if (name.empty()) {
        // The key starts with a line break where the set name would stand, which gives one warning
        // per object path. The key for a missing clip below holds set and clip name only, so
        // several objects asking for the same one share a single warning.
        if (reported_.insert("\n" + a.object().path()).second)
            log::warn("Animation on " + a.object().path() + ": nothing to play (no clip named and no default clip)");
        return nullptr;
    }
    const std::string& setName = setNameFor(a, name);
    clipSet(setName);
    // The call above has made an entry for this name whatever the outcome, so the lookup cannot
    // fail.
    const SetEntry& e = *sets_.find(setName)->second;
    if (e.state == SetEntry::State::Loaded)
        if (const AnimationClip* c = e.set.find(name)) return c;
    if (!reported_.insert(setName + "\n" + name).second) return nullptr;
    std::string why;
    switch (e.state) {
        case SetEntry::State::Loaded: why = "clip set \"" + setName + "\" has no such clip"; break;
        case SetEntry::State::Missing: why = "no file " + e.file; break;
        case SetEntry::State::Bad: why = e.file + " is invalid"; break;
        case SetEntry::State::Refused: why = "clip set name \"" + setName + "\" refused"; break;
    }
    log::warn("Animation on " + a.object().path() + ": no clip \"" + name + "\" (" + why + "); it poses nothing");
    return nullptr;
}

// Returns null unless the set is loaded. A failed read is cached too, so the file is not tried
// again; only addClipSet() can replace the entry.
const AnimationClipSet* AnimationSystem::clipSet(const std::string& name) {
    auto it = sets_.find(name);
    if (it == sets_.end()) {
        auto e = std::make_unique<SetEntry>();
        const std::string& dir = world_.engine().assetsDir;
        if (!isValidClipSetName(name)) {
            e->state = SetEntry::State::Refused;
            log::error("Animation clip set name \"" + name +
                       "\" refused: it must be a plain file name (not empty, no \"..\", \"/\" or \"\\\")");
        } else if (dir.empty()) {
            e->file = "anims/" + name + ".json (no assets directory set)";
        } else {
            // The directory is joined without a separator, so it has to end in one. If the file
            // does not open, the state stays Missing and nothing is logged until a clip from it is
            // played.
            e->file = dir + "anims/" + name + ".json";
            std::ifstream in(e->file, std::ios::binary);
            if (in) {
                std::ostringstream text;
                text << in.rdbuf();
                std::string error;
                if (in.bad()) {
                    e->state = SetEntry::State::Bad;
                    log::error("Animation clips " + e->file + ": cannot be read");
                } else if (!parseAnimationClipSet(text.str(), e->set, error)) {
                    e->state = SetEntry::State::Bad;
                    log::error("Animation clips " + e->file + ": " + error);
                } else {
                    e->state = SetEntry::State::Loaded;
                }
            }
        }
        it = sets_.emplace(name, std::move(e)).first;
    }
    return it->second->state == SetEntry::State::Loaded ? &it->second->set : nullptr;
}

// The text is parsed before the cache is touched, so invalid JSON leaves an existing set in use.
// Animations already bound keep the old clip until their next play().
bool AnimationSystem::addClipSet(const std::string& name, std::string_view json) {
    if (!isValidClipSetName(name)) {
        log::error("Animation clip set name \"" + name + "\" refused: it must be a plain file name");
        return false;
    }
    auto e = std::make_unique<SetEntry>();
    e->file = "clip set \"" + name + "\"";
    std::string error;
    if (!parseAnimationClipSet(json, e->set, error)) {
        log::error("Animation clips " + e->file + ": " + error);
        return false;
    }
    e->state = SetEntry::State::Loaded;
    // Animations may still point at the clips of a set replaced here; it is kept until the end.
    auto it = sets_.find(name);
    if (it != sets_.end()) {
        // Moving the owning pointer leaves the entry itself in place, so pointers to its clips
        // remain valid.
        retired_.push_back(std::move(it->second));
        it->second = std::move(e);
    } else {
        sets_.emplace(name, std::move(e));
    }
    return true;
}

}  // namespace rs
