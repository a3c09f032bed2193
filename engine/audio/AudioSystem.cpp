// Mirroring the sources' play state to the audio device, once per frame after the late steps.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/render/Camera.h"

namespace rs {

namespace {

VoiceParams paramsOf(const AudioSource& s) {
    VoiceParams p;
    p.gain = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f);
    p.loop = s.loop;
    p.relative = !s.spatial;
    p.position = s.spatial ? s.object().position() : Vec3{};
    return p;
}

}  // namespace

AudioSystem::AudioSystem(World& world, AudioDevice& device) : world_(world), device_(device) {
    ClipLibrary::install();
    entries_.reserve(64);
    oneShots_.reserve(64);
    for (AudioSource* s : world.findAll<AudioSource>())
        if (s->isLive()) sourceLive(*s, true);
}

AudioSystem::~AudioSystem() {
    for (const OneShot& o : oneShots_) device_.stop(o.voice);
    for (Entry& e : entries_) {
        stopVoice(e);
        e.source->slot_ = -1;
    }
}

void AudioSystem::sourceLive(AudioSource& s, bool live) {
    if (live) {
        if (s.slot_ >= 0) return;
        s.slot_ = static_cast<int>(entries_.size());
        // What the source played before it joined is not replayed; a play still running is
        // picked up by the next mirror, part-way through.
        entries_.push_back({&s, 0, s.playCount_, s.oneShotCount_, false});
        return;
    }
    if (s.slot_ < 0) return;
    const auto i = static_cast<std::size_t>(s.slot_);
    Entry& e = entries_[i];
    if (e.voice) stopLeaving(e.voice, e.voiceFrame, s.loop);
    e.voice = 0;
    for (std::size_t k = 0; k < oneShots_.size();) {
        if (oneShots_[k].owner != &s) {
            ++k;
            continue;
        }
        stopLeaving(oneShots_[k].voice, oneShots_[k].frame, /*loops=*/false);
        oneShots_[k] = oneShots_.back();
        oneShots_.pop_back();
    }
    if (i + 1 != entries_.size()) {
        entries_[i] = entries_.back();
        entries_[i].source->slot_ = static_cast<int>(i);
    }
    entries_.pop_back();
    s.slot_ = -1;
}

void AudioSystem::lateFrame() {
    if (!device_.isOpen()) return;
    placeListener();
    for (Entry& e : entries_) mirror(e);
    updateOneShots();
}

void AudioSystem::placeListener() {
    if (Camera* camera = Camera::main(world_)) {
        listenerPosition_ = camera->object().position();
        listenerRotation_ = camera->object().rotation();
    }
    device_.setListener(listenerPosition_, listenerRotation_, std::clamp(AudioSource::listenerVolume, 0.0f, 1.0f));
}

void AudioSystem::mirror(Entry& e) {
    AudioSource& s = *e.source;
    const int plays = s.playCount_ - e.seenPlays;
    const int oneShots = s.oneShotCount_ - e.seenOneShots;
    e.seenPlays = s.playCount_;
    e.seenOneShots = s.oneShotCount_;
    const bool playing = s.isPlaying();
    const VoiceParams params = paramsOf(s);

    if (oneShots > 0 && playing) fireOneShot(s, params);
    if (plays > oneShots) {
        // Played again since the last frame: its clip starts over.
        stopVoice(e);
        if (playing) startVoice(e, params, /*resume=*/false);
        e.mirrored = playing;
    } else if (oneShots > 0) {
        // The state's "playing" is the one-shot's; the source's own clip carries on as it was.
        e.mirrored = playing;
    } else if (playing && !e.mirrored) {
        startVoice(e, params, /*resume=*/true);
        e.mirrored = true;
    } else if (!playing && e.mirrored) {
        stopVoice(e);
        // Stopping a source silences its one-shots too; a clip that simply ended leaves them.
        if (!s.playing_) stopOneShotsOf(&s);
        e.mirrored = false;
    }

    if (!e.voice) return;
    if (device_.finished(e.voice))
        stopVoice(e);
    else
        device_.update(e.voice, params);
}

int AudioSystem::clipIndex(const AudioSource& s) {
    const int clip = ClipLibrary::instance().indexOf(s.clip);
    if (clip < 0) ClipLibrary::reportUnknown(s.clip);
    return clip;
}

void AudioSystem::startVoice(Entry& e, const VoiceParams& params, bool resume) {
    const AudioSource& s = *e.source;
    const int clip = clipIndex(s);
    if (clip < 0) return;
    // A fresh play starts at the top even when it was asked for between frames (a click must
    // keep its attack); a play that was already running when the source joined resumes where
    // the state has got to.
    float offset = 0;
    if (resume) {
        offset = std::max(0.0f, static_cast<float>(world_.time().time - s.startedAt_));
        const float length = ClipLibrary::instance().clips()[static_cast<std::size_t>(clip)].seconds();
        if (s.loop && length > 0) offset = std::fmod(offset, length);
    }
    e.voice = device_.start(clip, params, offset);
    e.voiceFrame = world_.time().frameCount;
}

void AudioSystem::stopLeaving(AudioDevice::Voice voice, std::uint64_t startedFrame, bool loops) {
    if (world_.reloadRequested() && !loops && startedFrame == world_.time().frameCount)
        device_.release(voice);
    else
        device_.stop(voice);
}

void AudioSystem::stopVoice(Entry& e) {
    if (!e.voice) return;
    device_.stop(e.voice);
    e.voice = 0;
}

void AudioSystem::fireOneShot(AudioSource& s, const VoiceParams& params) {
    const int clip = clipIndex(s);
    if (clip < 0) return;
    VoiceParams once = params;
    once.loop = false;
    if (AudioDevice::Voice v = device_.start(clip, once, 0)) oneShots_.push_back({&s, v, world_.time().frameCount});
}

void AudioSystem::stopOneShotsOf(const AudioSource* owner) {
    for (std::size_t i = 0; i < oneShots_.size();) {
        if (oneShots_[i].owner != owner) {
            ++i;
            continue;
        }
        device_.stop(oneShots_[i].voice);
        oneShots_[i] = oneShots_.back();
        oneShots_.pop_back();
    }
}

void AudioSystem::updateOneShots() {
    for (std::size_t i = 0; i < oneShots_.size();) {
        OneShot& o = oneShots_[i];
        if (device_.finished(o.voice)) {
            device_.stop(o.voice);
            o = oneShots_.back();
            oneShots_.pop_back();
            continue;
        }
        VoiceParams params = paramsOf(*o.owner);
        params.loop = false;
        device_.update(o.voice, params);
        ++i;
    }
}

}  // namespace rs
