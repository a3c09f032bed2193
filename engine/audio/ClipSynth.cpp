// Sound recipes. Each clip is built from a few plain ingredients (tones, filtered noise, struck
// resonant modes, bird-like whistles, a formant voice), so the game ships no recorded audio.
// Loops are seamless by construction: their tones and swells complete whole cycles over the
// loop, events that run past the end continue at the start, and their filters run as if the
// loop had always been repeating. Every recipe seeds its own generator, so the samples are the
// same on every run and changing one sound leaves the others as they were.
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace rs {

namespace {

constexpr float kRate = static_cast<float>(ClipLibrary::kSampleRate);
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kHighestMode = 0.45f * kRate;  // partials above this would fold back
// Slow swells are worked out once per this many samples; nobody hears the steps.
constexpr int kControl = 32;

using Buf = std::vector<float>;

int samplesFor(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

float phaseOf(double cycles) { return kTwoPi * static_cast<float>(cycles - std::floor(cycles)); }
float sinCycles(double cycles) { return std::sin(phaseOf(cycles)); }

class Rng {  // xorshift32
public:
    explicit Rng(std::uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t bits() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float unit() { return static_cast<float>(bits() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return std::min(n - 1, static_cast<int>(unit() * static_cast<float>(n))); }
    float noise() { return unit() * 2.0f - 1.0f; }

private:
    std::uint32_t s_;
};

// A second-order filter section (the usual cookbook forms), transposed direct form II.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;

    float operator()(float x) {
        float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
    // New coefficients, same state: for a filter that moves while it runs.
    void retune(const Biquad& o) {
        b0 = o.b0;
        b1 = o.b1;
        b2 = o.b2;
        a1 = o.a1;
        a2 = o.a2;
    }

    static Biquad lowPass(float hz, float q = 0.7071f) {
        auto [c, al] = shape(hz, q);
        return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
    }
    static Biquad highPass(float hz, float q = 0.7071f) {
        auto [c, al] = shape(hz, q);
        return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
    }
    // Unity gain at the centre frequency.
    static Biquad bandPass(float hz, float q) {
        auto [c, al] = shape(hz, q);
        return normalised(al, 0, -al, 1 + al, -2 * c, 1 - al);
    }

private:
    static std::pair<float, float> shape(float hz, float q) {
        float w = kTwoPi * std::min(hz, kHighestMode) / kRate;
        return {std::cos(w), std::sin(w) / (2 * q)};
    }
    static Biquad normalised(float b0, float b1, float b2, float a0, float a1, float a2) {
        Biquad f;
        f.b0 = b0 / a0;
        f.b1 = b1 / a0;
        f.b2 = b2 / a0;
        f.a1 = a1 / a0;
        f.a2 = a2 / a0;
        return f;
    }
};

// One-pole low-pass: a gentle slope for noise colour and glottal roll-off.
struct Smooth {
    float a = 1, y = 0;
    float operator()(float x) { return y += a * (x - y); }
    static Smooth at(float hz) { return {1 - std::exp(-kTwoPi * hz / kRate), 0}; }
};

// Sine oscillator whose frequency may change every sample.
struct Osc {
    double phase = 0;
    float operator()(float hz) {
        float v = sinCycles(phase);
        phase += hz / kRate;
        return v;
    }
};

// Filters a loop as if it had always been repeating: the filter first runs over the loop's
// tail, so the state it starts with is the one it ends with and the seam disappears.
template <class Filter>
void filterLoop(Buf& b, Filter f) {
    const std::size_t warm = std::min<std::size_t>(b.size(), 8192);
    for (std::size_t i = b.size() - warm; i < b.size(); ++i) f(b[i]);
    for (float& s : b) s = f(s);
}

template <class Filter>
void filterOnce(Buf& b, Filter f) {
    for (float& s : b) s = f(s);
}

float peakOf(const Buf& b) {
    float top = 0;
    for (float s : b) top = std::max(top, std::abs(s));
    return top;
}

void normalise(Buf& b, float peak) {
    float top = peakOf(b);
    if (top <= 0) return;
    for (float& s : b) s *= peak / top;
}

void mix(Buf& into, const Buf& part, float gain = 1) {
    for (std::size_t i = 0; i < into.size() && i < part.size(); ++i) into[i] += part[i] * gain;
}

// Where an event is written: a clip's samples, wrapping round for loops.
struct Canvas {
    Buf& b;
    bool wrap;

    void add(long i, float v) const {
        const long n = static_cast<long>(b.size());
        if (wrap) {
            i %= n;
            if (i < 0) i += n;
        } else if (i < 0 || i >= n) {
            return;
        }
        b[static_cast<std::size_t>(i)] += v;
    }
    static long at(float seconds) { return std::lround(seconds * kRate); }
};

// Sum of amps[k-1]·sin(k·x) for k = 1..count, by the Chebyshev recurrence (one sine and one
// cosine however many harmonics).
float harmonics(float x, const float* amps, int count) {
    const float c2 = 2 * std::cos(x);
    float prev = 0, cur = std::sin(x), sum = 0;
    for (int k = 0; k < count; ++k) {
        sum += amps[k] * cur;
        float next = c2 * cur - prev;
        prev = cur;
        cur = next;
    }
    return sum;
}

struct Mode {
    float hz, amp, decay;  // decay: seconds to fall to 1/e
};

// A struck object: resonant modes ringing down from `at`. Each mode is a damped sinusoid made
// by a two-pole recurrence, y[n] = amp·r^n·sin(w·n), run until it is 80 dB down.
void strike(const Canvas& c, float at, float gain, std::initializer_list<Mode> modes) {
    const long start = Canvas::at(at);
    for (const Mode& m : modes) {
        if (m.hz >= kHighestMode) continue;
        const float w = kTwoPi * m.hz / kRate;
        const float r = std::exp(-1.0f / (m.decay * kRate));
        const float k = 2 * r * std::cos(w), r2 = r * r;
        const long len = std::lround(m.decay * kRate * 9.2f);
        float y0 = 0, y1 = gain * m.amp * r * std::sin(w);
        for (long n = 0; n < len; ++n) {
            c.add(start + n, y0);
            float y2 = k * y1 - r2 * y0;
            y0 = y1;
            y1 = y2;
        }
    }
}

// A burst of noise coloured by `colour`, falling to 1/e in `decay` seconds.
template <class Filter>
void burst(const Canvas& c, float at, float gain, float decay, Filter colour, Rng& rng) {
    const long start = Canvas::at(at);
    const long len = std::lround(decay * kRate * 9.2f);
    const float fall = std::exp(-1.0f / (decay * kRate));
    float env = gain;
    for (long n = 0; n < len; ++n) {
        c.add(start + n, colour(rng.noise()) * env);
        env *= fall;
    }
}

// A bubble: a short whistle whose pitch rises as it closes.
void bubble(const Canvas& c, float at, float hz, float decay, float gain) {
    const long start = Canvas::at(at);
    const long len = std::lround(decay * kRate * 5);
    const float fall = std::exp(-1.0f / (decay * kRate));
    Osc osc;
    float env = gain;
    for (long n = 0; n < len; ++n) {
        float x = static_cast<float>(n) / static_cast<float>(len);
        c.add(start + n, env * osc(hz * (1 + 0.8f * x)));
        env *= fall;
    }
}

// A bird-like note: a swept whistle with a trill, swelling in and out.
void chirp(const Canvas& c, float at, float seconds, float fromHz, float toHz, float trillHz, float trillDepth,
           float gain) {
    const long start = Canvas::at(at);
    const long len = std::max(1L, Canvas::at(seconds));
    Osc osc, trill;
    for (long n = 0; n < len; ++n) {
        float x = static_cast<float>(n) / static_cast<float>(len);
        float env = std::sin(kPi * x);
        float hz = fromHz + (toHz - fromHz) * x + trillDepth * trill(trillHz);
        c.add(start + n, gain * env * env * osc(hz));
    }
}

struct BirdVoice {
    float lowHz, highHz;    // range of a phrase's base pitch
    int minNotes, maxNotes;
    float shortNote, longNote;  // seconds
    float trill;                // 0 plain whistles .. 1 full trills
};

// A phrase of a few notes around one pitch, each swept up or down.
void birdPhrase(const Canvas& c, float at, const BirdVoice& v, float gain, Rng& rng) {
    const int notes = v.minNotes + rng.below(v.maxNotes - v.minNotes + 1);
    const float base = rng.range(v.lowHz, v.highHz);
    float t = at;
    for (int k = 0; k < notes; ++k) {
        float len = rng.range(v.shortNote, v.longNote);
        float from = base * rng.range(0.9f, 1.15f);
        float to = from * rng.range(0.7f, 1.3f);
        chirp(c, t, len, from, to, rng.range(15, 50), rng.range(0, 250) * v.trill, gain * rng.range(0.6f, 1));
        t += len + rng.range(0.02f, 0.09f);
    }
}

// A cricket: chirps of a few quick pulses at one high pitch, at its own steady rate all round
// the loop.
void cricket(const Canvas& c, float loopSeconds, float gain, Rng& rng) {
    const float hz = rng.range(4200, 4900);
    const float period = rng.range(0.45f, 0.75f);
    const int pulses = 3 + rng.below(2);
    const long pulseLen = samplesFor(0.012f);
    for (float t = rng.range(0, period); t < loopSeconds; t += period) {
        float at = t + rng.range(-0.015f, 0.015f);
        for (int p = 0; p < pulses; ++p) {
            const long start = Canvas::at(at + 0.028f * static_cast<float>(p));
            for (long n = 0; n < pulseLen; ++n) {
                float env = std::sin(kPi * static_cast<float>(n) / static_cast<float>(pulseLen));
                c.add(start + n, gain * env * sinCycles(hz * static_cast<double>(n) / kRate));
            }
        }
    }
}

// A soft, round hoot with a slight fall in pitch.
void hoot(const Canvas& c, float at, float seconds, float fromHz, float toHz, float gain) {
    const long start = Canvas::at(at);
    const long len = Canvas::at(seconds);
    Osc osc;
    for (long n = 0; n < len; ++n) {
        float x = static_cast<float>(n) / static_cast<float>(len);
        float env = std::sin(kPi * x);
        double before = osc.phase;
        float v = osc(fromHz + (toHz - fromHz) * x);
        v += 0.15f * sinCycles(2 * before);
        c.add(start + n, gain * env * env * v);
    }
}

// Wind: low noise whose strength swells once and twice over the loop.
Buf wind(int n, float cutoffHz, Rng& rng) {
    Buf b(static_cast<std::size_t>(n));
    const float p1 = rng.unit(), p2 = rng.unit();
    float swell = 0;
    for (int i = 0; i < n; ++i) {
        if (i % kControl == 0) {
            double x = static_cast<double>(i) / n;  // position in the loop, 0..1
            swell = 0.6f + 0.28f * sinCycles(x + p1) + 0.12f * sinCycles(2 * x + p2);
        }
        b[static_cast<std::size_t>(i)] = rng.noise() * swell;
    }
    filterLoop(b, [lp = Biquad::lowPass(cutoffHz, 0.8f), hp = Biquad::highPass(40)](float x) mutable {
        return hp(lp(x));
    });
    normalise(b, 1);
    return b;
}

// ---- the formant voice --------------------------------------------------------------------

struct Key {
    float t, v;  // seconds from the start, value
};
struct Vowel {
    float f1, f2, f3;  // formant centres, Hz
};
struct VowelKey {
    float t;
    Vowel v;
};

float curve(const std::vector<Key>& keys, float t) {
    if (t <= keys.front().t) return keys.front().v;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].t) {
            const Key &p = keys[i - 1], &q = keys[i];
            return p.v + (q.v - p.v) * (t - p.t) / (q.t - p.t);
        }
    return keys.back().v;
}

Vowel vowelAt(const std::vector<VowelKey>& keys, float t) {
    if (t <= keys.front().t) return keys.front().v;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].t) {
            const VowelKey &p = keys[i - 1], &q = keys[i];
            float a = (t - p.t) / (q.t - p.t);
            return {p.v.f1 + (q.v.f1 - p.v.f1) * a, p.v.f2 + (q.v.f2 - p.v.f2) * a, p.v.f3 + (q.v.f3 - p.v.f3) * a};
        }
    return keys.back().v;
}

struct VoiceShape {
    std::vector<Key> pitch;     // Hz
    std::vector<Key> loudness;  // 0..1
    std::vector<VowelKey> vowel;
    float breath = 0.1f;  // noise mixed into the source
};

// A voiced sound: a glottal pulse train through three formant resonators that follow the
// vowel curve (retuned at the control rate, fine enough for speech-like glides).
void voice(const Canvas& c, float at, float seconds, const VoiceShape& shape, Rng& rng) {
    const long start = Canvas::at(at);
    const long len = Canvas::at(seconds);
    double phase = 0;
    Smooth glottal = Smooth::at(900);
    Biquad f1, f2, f3;
    for (long n = 0; n < len; ++n) {
        const float t = static_cast<float>(n) / kRate;
        if (n % kControl == 0) {
            Vowel v = vowelAt(shape.vowel, t);
            f1.retune(Biquad::bandPass(v.f1, v.f1 / 90));
            f2.retune(Biquad::bandPass(v.f2, v.f2 / 110));
            f3.retune(Biquad::bandPass(v.f3, v.f3 / 160));
        }
        phase += curve(shape.pitch, t) / kRate;
        phase -= std::floor(phase);
        const float pulse = 1.0f - 2.0f * static_cast<float>(phase);
        const float source = glottal(pulse) + shape.breath * rng.noise();
        const float out = f1(source) + 0.6f * f2(source) + 0.3f * f3(source);
        c.add(start + n, out * curve(shape.loudness, t));
    }
}

// ---- finishing ------------------------------------------------------------------------------

Clip finish(std::string name, Buf b, bool loop, float peak) {
    if (!loop && !b.empty()) {
        // One-shots fade out at the very end, so a ring cut short never stops on a click.
        const std::size_t fade = std::min<std::size_t>(samplesFor(0.08f), b.size() / 6 + 1);
        for (std::size_t i = 0; i < fade; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    normalise(b, peak);
    Clip clip;
    clip.name = std::move(name);
    clip.loop = loop;
    clip.samples.resize(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float v = std::clamp(b[i], -1.0f, 1.0f) * 32767.0f;
        clip.samples[i] = static_cast<std::int16_t>(v + (v >= 0 ? 0.5f : -0.5f));  // rounded half away from zero
    }
    return clip;
}

// ---- the recipes ------------------------------------------------------------------------------

// An idling four-cylinder engine: firing pulses at 30 Hz with combustion noise that pulses with
// them, an uneven cylinder beating at half that rate and a slow lumpiness. Every part repeats a
// whole number of times a second, so the 1 s loop has no seam.
Clip engineHum() {
    Rng rng(101);
    Buf b(static_cast<std::size_t>(samplesFor(1.0f)));
    const float amps[10] = {1.0f, 0.8f, 0.9f, 0.5f, 0.45f, 0.3f, 0.25f, 0.15f, 0.12f, 0.08f};
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float x = phaseOf(30.0 * t);
        float pulse = 0.5f + 0.5f * std::cos(x);
        pulse *= pulse;
        pulse *= pulse;
        const float firing = harmonics(x, amps, 10) + 0.6f * pulse * rng.noise();
        const float uneven = 1.0f + 0.15f * sinCycles(15.0 * t + 0.15);
        const float lumpy = 1.0f + 0.08f * sinCycles(2.0 * t) + 0.05f * sinCycles(5.0 * t + 0.3);
        b[i] = firing * uneven * lumpy + 0.25f * sinCycles(15.0 * t);
    }
    filterLoop(b, [lp = Biquad::lowPass(1000, 0.9f), hp = Biquad::highPass(35)](float x) mutable { return hp(lp(x)); });
    return finish("engine", std::move(b), true, 0.8f);
}

// Lifting the nozzle off its holder: a sharp latch click with a short metallic ring, and the
// lighter tick of the lever a moment later.
Clip nozzleLift() {
    Rng rng(201);
    Buf b(static_cast<std::size_t>(samplesFor(0.16f)));
    Canvas c{b, false};
    strike(c, 0, 1.0f, {{1850, 1, 0.018f}, {2950, 0.6f, 0.012f}, {4400, 0.3f, 0.008f}, {160, 0.8f, 0.025f}});
    burst(c, 0, 0.8f, 0.0015f, Biquad::highPass(2000), rng);
    strike(c, 0.055f, 0.35f, {{2300, 1, 0.01f}, {3400, 0.5f, 0.008f}});
    burst(c, 0.055f, 0.25f, 0.001f, Biquad::highPass(2500), rng);
    return finish("nozzle_lift", std::move(b), false, 0.85f);
}

// Putting the nozzle into the filler neck: a short scrape, then a solid clunk.
Clip nozzleInsert() {
    Rng rng(202);
    Buf b(static_cast<std::size_t>(samplesFor(0.28f)));
    Canvas c{b, false};
    const float scrape = 0.09f;
    Biquad grind = Biquad::bandPass(2600, 2);
    for (long n = 0, len = Canvas::at(scrape); n < len; ++n) {
        float x = static_cast<float>(n) / static_cast<float>(len);
        c.add(n, 0.5f * x * x * grind(rng.noise()));
    }
    strike(c, scrape + 0.01f, 1.0f, {{240, 1, 0.04f}, {780, 0.7f, 0.025f}, {1900, 0.4f, 0.015f}, {3100, 0.2f, 0.01f}});
    burst(c, scrape + 0.01f, 0.6f, 0.004f, Biquad::lowPass(3000), rng);
    return finish("nozzle_insert", std::move(b), false, 0.85f);
}

// Hanging the nozzle back up: a heavy clunk in the holder with a small rattle after it.
Clip nozzleHangup() {
    Rng rng(203);
    Buf b(static_cast<std::size_t>(samplesFor(0.32f)));
    Canvas c{b, false};
    strike(c, 0, 1.0f, {{120, 1, 0.06f}, {410, 0.8f, 0.04f}, {1300, 0.5f, 0.02f}, {2600, 0.25f, 0.012f}});
    burst(c, 0, 0.7f, 0.005f, Biquad::lowPass(2500), rng);
    strike(c, 0.09f, 0.3f, {{1500, 1, 0.01f}, {2700, 0.6f, 0.008f}});
    strike(c, 0.13f, 0.15f, {{1650, 1, 0.01f}, {2900, 0.6f, 0.008f}});
    return finish("nozzle_hangup", std::move(b), false, 0.85f);
}

// Fuel pouring: a rushing band of noise, a thin hiss, and bubbles whose pitch rises as they
// close. A 2 s loop.
Clip fuelFlow() {
    Rng rng(301);
    const int n = samplesFor(2.0f);
    Buf rush(static_cast<std::size_t>(n)), hiss(static_cast<std::size_t>(n)), bubbles(static_cast<std::size_t>(n));
    float surge = 0;
    for (int i = 0; i < n; ++i) {
        if (i % kControl == 0) surge = 0.85f + 0.15f * sinCycles(3.0 * i / kRate);
        rush[static_cast<std::size_t>(i)] = rng.noise() * surge;
        hiss[static_cast<std::size_t>(i)] = rng.noise();
    }
    filterLoop(rush, [bp = Biquad::bandPass(1100, 0.6f), lp = Biquad::lowPass(3000)](float x) mutable {
        return lp(bp(x));
    });
    filterLoop(hiss, Biquad::highPass(4000));
    Canvas c{bubbles, true};
    for (int k = 0; k < 70; ++k)
        bubble(c, rng.range(0, 2), rng.range(350, 950), rng.range(0.01f, 0.03f), rng.range(0.3f, 1));
    normalise(rush, 1);
    normalise(hiss, 0.2f);
    normalise(bubbles, 0.45f);
    Buf b(static_cast<std::size_t>(n));
    mix(b, rush);
    mix(b, hiss);
    mix(b, bubbles);
    return finish("fuel_flow", std::move(b), true, 0.7f);
}

// A car horn: two horns a major third apart (G4 and B4), reedy and a little overdriven.
Clip horn() {
    Buf b(static_cast<std::size_t>(samplesFor(0.8f)));
    float amps[12];
    for (int k = 0; k < 12; ++k) amps[k] = 1.0f / static_cast<float>(k + 1);
    const float length = 0.8f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float ft = static_cast<float>(t);
        float v = harmonics(phaseOf(392.0 * t), amps, 12) + 0.9f * harmonics(phaseOf(494.0 * t), amps, 12);
        float env = std::min(1.0f, ft / 0.02f) * std::clamp((length - ft) / 0.06f, 0.0f, 1.0f);
        b[i] = std::tanh(0.8f * v) * env;
    }
    filterOnce(b, Biquad::lowPass(3200));
    return finish("horn", std::move(b), false, 0.85f);
}

// Coins dropping into a tray: a handful of bright inharmonic rings with tiny clicks, thinning out.
Clip money() {
    Rng rng(401);
    Buf b(static_cast<std::size_t>(samplesFor(0.6f)));
    Canvas c{b, false};
    const int coins = 7;
    for (int j = 0; j < coins; ++j) {
        const float order = static_cast<float>(j) / coins;
        const float at = 0.01f + 0.4f * std::pow(order, 1.3f) + rng.range(0, 0.03f);
        const float hz = rng.range(2400, 4000), ring = rng.range(0.05f, 0.11f);
        const float gain = rng.range(0.5f, 1) * (1 - 0.5f * order);
        strike(c, at, gain,
               {{hz, 1, ring},
                {hz * 1.47f, 0.6f, ring * 0.7f},
                {hz * 2.09f, 0.4f, ring * 0.5f},
                {hz * 2.81f, 0.25f, ring * 0.35f}});
        burst(c, at, 0.3f * gain, 0.001f, Biquad::highPass(3000), rng);
    }
    return finish("money", std::move(b), false, 0.85f);
}

// A spoken-sounding thank-you without words: two voiced syllables with their vowel glides
// ("thank", "you"), a breathy onset and a k-like catch between them, at a given pitch and pace.
Clip thanks(std::string name, float pitch, float pace, std::uint32_t seed) {
    Rng rng(seed);
    const float onset = 0.03f, first = 0.2f / pace, gap = 0.06f / pace, second = 0.22f / pace;
    const int n = samplesFor(onset + first + gap + second + 0.04f);
    Buf stressed(static_cast<std::size_t>(n)), unstressed(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(n));
    Canvas c{b, false};
    const VoiceShape thank{
        .pitch = {{0, pitch}, {first, pitch * 1.15f}},
        .loudness = {{0, 0}, {0.03f, 1}, {first * 0.7f, 0.9f}, {first, 0}},
        .vowel = {{0, {660, 1720, 2410}}, {first * 0.6f, {640, 1700, 2400}}, {first, {300, 1650, 2600}}},
        .breath = 0.08f};
    const VoiceShape you{
        .pitch = {{0, pitch * 1.12f}, {second, pitch * 0.82f}},
        .loudness = {{0, 0}, {0.03f, 1}, {second * 0.6f, 0.8f}, {second, 0}},
        .vowel = {{0, {280, 2250, 2900}}, {second * 0.35f, {300, 1400, 2400}}, {second, {320, 870, 2250}}},
        .breath = 0.08f};
    // Each syllable is levelled on its own: "you"'s low first formant would otherwise drown
    // the stressed "thank".
    voice(Canvas{stressed, false}, onset, first, thank, rng);
    voice(Canvas{unstressed, false}, onset + first + gap, second, you, rng);
    normalise(stressed, 1);
    normalise(unstressed, 0.75f);
    burst(c, 0, 0.15f, 0.012f, Biquad::highPass(3500), rng);                                  // "th"
    burst(c, onset + first + 0.01f, 0.3f, 0.008f, Biquad::bandPass(2400, 1.5f), rng);         // "k"
    mix(b, stressed);
    mix(b, unstressed);
    return finish(std::move(name), std::move(b), false, 0.85f);
}

// A day at the roadside: wind in its swells, rustling leaves and scattered bird phrases.
Clip ambienceDay() {
    Rng rng(501);
    const float seconds = 6;
    const int n = samplesFor(seconds);
    Buf b = wind(n, 350, rng);
    for (float& s : b) s *= 0.35f;
    Buf leaves(static_cast<std::size_t>(n));
    float gusts = 0;
    for (int i = 0; i < n; ++i) {
        if (i % kControl == 0) gusts = sinCycles(3.0 * i / n);
        leaves[static_cast<std::size_t>(i)] = rng.noise() * gusts * gusts;
    }
    filterLoop(leaves, Biquad::highPass(2500));
    normalise(leaves, 0.04f);
    mix(b, leaves);
    Canvas c{b, true};
    const BirdVoice songbird{2800, 4800, 2, 5, 0.04f, 0.11f, 1};
    for (int k = 0; k < 9; ++k) birdPhrase(c, rng.range(0, seconds), songbird, rng.range(0.12f, 0.4f), rng);
    return finish("ambience_day", std::move(b), true, 0.6f);
}

// Evening: calmer wind, a far-off road, a few slow low birds and the first cricket.
Clip ambienceEvening() {
    Rng rng(502);
    const float seconds = 6;
    const int n = samplesFor(seconds);
    Buf b = wind(n, 280, rng);
    for (float& s : b) s *= 0.3f;
    Buf road(static_cast<std::size_t>(n));
    for (float& s : road) s = rng.noise();
    filterLoop(road, [lp = Biquad::lowPass(120), hp = Biquad::highPass(40)](float x) mutable { return hp(lp(x)); });
    normalise(road, 0.15f);
    mix(b, road);
    Canvas c{b, true};
    const BirdVoice blackbird{1800, 3000, 2, 3, 0.1f, 0.25f, 0.3f};
    for (int k = 0; k < 3; ++k) birdPhrase(c, rng.range(0, seconds), blackbird, rng.range(0.1f, 0.25f), rng);
    cricket(c, seconds, 0.08f, rng);
    return finish("ambience_evening", std::move(b), true, 0.6f);
}

// Night: crickets at their own rates over a breath of wind, and an owl.
Clip ambienceNight() {
    Rng rng(503);
    const float seconds = 6;
    const int n = samplesFor(seconds);
    Buf b = wind(n, 220, rng);
    for (float& s : b) s *= 0.18f;
    Canvas c{b, true};
    for (int k = 0; k < 3; ++k) cricket(c, seconds, rng.range(0.1f, 0.2f), rng);
    hoot(c, 2.7f, 0.32f, 370, 340, 0.25f);
    hoot(c, 3.2f, 0.18f, 360, 350, 0.2f);
    hoot(c, 3.45f, 0.4f, 365, 330, 0.25f);
    return finish("ambience_night", std::move(b), true, 0.6f);
}

// Steady rain: a hiss of many drops, a low body of water and distinct drops close by. 3 s loop.
Clip rain() {
    Rng rng(601);
    const int n = samplesFor(3.0f);
    Buf bed(static_cast<std::size_t>(n)), low(static_cast<std::size_t>(n)), drops(static_cast<std::size_t>(n));
    float swell = 0;
    for (int i = 0; i < n; ++i) {
        if (i % kControl == 0) swell = 0.9f + 0.1f * sinCycles(3.0 * i / n);
        bed[static_cast<std::size_t>(i)] = rng.noise() * swell;
        low[static_cast<std::size_t>(i)] = rng.noise();
    }
    filterLoop(bed, [hp = Biquad::highPass(500), lp = Biquad::lowPass(5000)](float x) mutable { return lp(hp(x)); });
    filterLoop(low, Biquad::lowPass(250));
    Canvas c{drops, true};
    for (int k = 0; k < 450; ++k) {
        float u = rng.unit();
        strike(c, rng.range(0, 3), 0.1f + 0.9f * u * u * u, {{rng.range(1800, 6000), 1, rng.range(0.002f, 0.006f)}});
    }
    normalise(bed, 0.5f);
    normalise(low, 0.3f);
    normalise(drops, 0.6f);
    Buf b(static_cast<std::size_t>(n));
    mix(b, bed);
    mix(b, low);
    mix(b, drops);
    return finish("rain", std::move(b), true, 0.7f);
}

// Thunder: a sharp crack, then a long rolling rumble that swells a few times as it fades.
Clip thunder() {
    Rng rng(701);
    const int n = samplesFor(3.0f);
    Buf crack(static_cast<std::size_t>(n)), rumble(static_cast<std::size_t>(n));
    Canvas c{crack, false};
    float at = 0.02f;
    for (int k = 0; k < 5; ++k) {
        burst(c, at, rng.range(0.4f, 1), rng.range(0.02f, 0.06f), Biquad::highPass(500), rng);
        at += rng.range(0.01f, 0.05f);
    }
    struct Roll {
        float at, width, height;
    } rolls[6];
    for (Roll& r : rolls) r = {rng.range(0.15f, 2.4f), rng.range(0.3f, 0.8f), rng.range(0.4f, 1)};
    Smooth brown = Smooth::at(90);
    Biquad body = Biquad::lowPass(160, 0.8f), mid = Biquad::bandPass(420, 0.8f);
    float swell = 0;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        if (i % kControl == 0) {
            swell = 0.3f;  // the rumble under the rolls, dying away to the end
            for (const Roll& r : rolls) {
                float d = (t - r.at) / r.width;
                swell += r.height * std::exp(-d * d);
            }
            swell *= std::min(1.0f, t / 0.1f) * std::exp(-t / 1.0f);
        }
        rumble[static_cast<std::size_t>(i)] = (body(brown(rng.noise())) + 0.05f * mid(rng.noise())) * swell;
    }
    normalise(crack, 0.7f);
    normalise(rumble, 1);
    Buf b(static_cast<std::size_t>(n));
    mix(b, crack);
    mix(b, rumble);
    return finish("thunder", std::move(b), false, 0.9f);
}

// A sliding shop door: the motor's whine rising and falling, the whoosh of the leaf and its
// rollers, then the soft stop at the end of its track.
Clip door() {
    Rng rng(801);
    const float travel = 0.6f;
    const int n = samplesFor(0.7f);
    Buf motor(static_cast<std::size_t>(n)), air(static_cast<std::size_t>(n)), rollers(static_cast<std::size_t>(n)),
        stop(static_cast<std::size_t>(n));
    Biquad whoosh = Biquad::bandPass(700, 0.7f), rumble = Biquad::lowPass(220);
    const float amps[4] = {1, 0.5f, 0.25f, 0.12f};
    double turn = 0;
    for (int i = 0, len = samplesFor(travel); i < len; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float swell = std::sin(kPi * t / travel);
        turn += (170 + 80 * swell) / kRate;
        const std::size_t s = static_cast<std::size_t>(i);
        motor[s] = harmonics(phaseOf(turn), amps, 4) * swell;
        air[s] = whoosh(rng.noise()) * swell * swell;
        rollers[s] = rumble(rng.noise()) * (0.7f + 0.3f * sinCycles(23.0 * t)) * swell;
    }
    Canvas c{stop, false};
    strike(c, travel, 1, {{85, 1, 0.05f}, {240, 0.6f, 0.03f}, {900, 0.2f, 0.015f}});
    burst(c, travel, 0.4f, 0.006f, Biquad::lowPass(1200), rng);
    normalise(motor, 0.25f);
    normalise(air, 0.6f);
    normalise(rollers, 0.4f);
    normalise(stop, 0.7f);
    Buf b(static_cast<std::size_t>(n));
    for (const Buf* part : {&motor, &air, &rollers, &stop}) mix(b, *part);
    return finish("door", std::move(b), false, 0.85f);
}

// A footstep on concrete: the heel's dull thump with a little grit, then the lighter toe.
Clip footstep() {
    Rng rng(901);
    Buf b(static_cast<std::size_t>(samplesFor(0.2f)));
    Canvas c{b, false};
    strike(c, 0, 0.8f, {{80, 1, 0.025f}, {190, 0.5f, 0.015f}});
    burst(c, 0, 0.7f, 0.012f, Biquad::lowPass(900), rng);
    burst(c, 0, 0.12f, 0.005f, Biquad::highPass(2500), rng);
    strike(c, 0.065f, 0.4f, {{110, 1, 0.018f}, {260, 0.4f, 0.01f}});
    burst(c, 0.065f, 0.35f, 0.008f, Biquad::lowPass(1200), rng);
    return finish("footstep", std::move(b), false, 0.85f);
}

// A yawn: the mouth opening on a rising, breathy voice that falls and closes, then a sigh.
Clip yawn() {
    Rng rng(1001);
    const int n = samplesFor(1.5f);
    Buf voiced(static_cast<std::size_t>(n)), sigh(static_cast<std::size_t>(n));
    const VoiceShape shape{
        .pitch = {{0, 210}, {0.35f, 300}, {0.7f, 240}, {1.25f, 140}},
        .loudness = {{0, 0}, {0.25f, 0.9f}, {0.6f, 1}, {1.0f, 0.7f}, {1.3f, 0}},
        .vowel = {{0, {500, 1500, 2500}},
                  {0.3f, {800, 1250, 2500}},
                  {0.75f, {750, 1100, 2450}},
                  {1.05f, {450, 800, 2400}},
                  {1.3f, {300, 900, 2300}}},
        .breath = 0.35f};
    voice(Canvas{voiced, false}, 0.05f, 1.3f, shape, rng);
    burst(Canvas{sigh, false}, 1.2f, 1, 0.12f, Biquad::lowPass(1200), rng);
    normalise(voiced, 1);
    normalise(sigh, 0.25f);
    Buf b(static_cast<std::size_t>(n));
    mix(b, voiced);
    mix(b, sigh);
    return finish("yawn", std::move(b), false, 0.85f);
}

// An interface tick: short, bright and dry.
Clip uiClick() {
    Rng rng(1101);
    Buf b(static_cast<std::size_t>(samplesFor(0.05f)));
    Canvas c{b, false};
    strike(c, 0, 1, {{1900, 1, 0.006f}, {3800, 0.3f, 0.003f}});
    burst(c, 0, 0.4f, 0.0008f, Biquad::highPass(4000), rng);
    return finish("ui_click", std::move(b), false, 0.7f);
}

// A cash register: the drawer's clack, then its bell with a slow shimmer.
Clip cash() {
    Rng rng(1201);
    Buf b(static_cast<std::size_t>(samplesFor(1.1f)));
    Canvas c{b, false};
    strike(c, 0, 0.6f, {{170, 1, 0.03f}, {620, 0.6f, 0.02f}, {1500, 0.3f, 0.01f}});
    burst(c, 0, 0.5f, 0.005f, Biquad::lowPass(2500), rng);
    const float bell = 0.045f;
    strike(c, bell, 1,
           {{2150, 1, 0.5f}, {2160, 0.5f, 0.45f}, {3230, 0.45f, 0.3f}, {4320, 0.35f, 0.25f}, {5890, 0.2f, 0.15f},
            {8560, 0.08f, 0.08f}});
    burst(c, bell, 0.3f, 0.0015f, Biquad::highPass(3000), rng);
    return finish("cash", std::move(b), false, 0.85f);
}

}  // namespace

std::vector<Clip> synthesiseClips() {
    std::vector<Clip> clips;
    clips.reserve(20);
    clips.push_back(engineHum());
    clips.push_back(nozzleLift());
    clips.push_back(nozzleInsert());
    clips.push_back(nozzleHangup());
    clips.push_back(fuelFlow());
    clips.push_back(horn());
    clips.push_back(money());
    clips.push_back(thanks("thanks1", 115, 1.0f, 1301));
    clips.push_back(thanks("thanks2", 180, 1.1f, 1302));
    clips.push_back(thanks("thanks3", 255, 1.2f, 1303));
    clips.push_back(ambienceDay());
    clips.push_back(ambienceEvening());
    clips.push_back(ambienceNight());
    clips.push_back(rain());
    clips.push_back(thunder());
    clips.push_back(door());
    clips.push_back(footstep());
    clips.push_back(yawn());
    clips.push_back(uiClick());
    clips.push_back(cash());
    return clips;
}

}  // namespace rs
