#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace petsound {
namespace {

// A curve over the sound's life, as (time 0..1, value) keys, read by linear interpolation.
using Curve = std::vector<std::pair<double, double>>;

double at(const Curve& curve, double t) {
    if (t <= curve.front().first)
        return curve.front().second;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const auto [t1, v1] = curve[i];
        if (t <= t1) {
            const auto [t0, v0] = curve[i - 1];
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
        }
    }
    return curve.back().second;
}

// A voiced sound: a harmonic series whose pitch, brightness (the fall-off from one harmonic
// to the next) and loudness follow curves, with a little vibrato and filtered breath noise.
struct Voice {
    double seconds;
    Curve pitchHz;
    Curve brightness;
    Curve loudness;
    Curve breath;
    double vibratoHz;
    double vibratoDepth;
};

const Voice mew{
    0.48,
    {{0.0, 620}, {0.25, 980}, {0.55, 900}, {1.0, 560}},
    {{0.0, 0.25}, {0.3, 0.72}, {0.7, 0.55}, {1.0, 0.3}},
    {{0.0, 0.0}, {0.12, 1.0}, {0.6, 0.8}, {1.0, 0.0}},
    {{0.0, 0.08}, {1.0, 0.02}},
    6.5,
    0.025,
};

const Voice woof{
    0.3,
    {{0.0, 240}, {0.2, 300}, {0.5, 190}, {1.0, 120}},
    {{0.0, 0.5}, {0.2, 0.82}, {0.6, 0.6}, {1.0, 0.3}},
    {{0.0, 0.0}, {0.06, 1.0}, {0.35, 0.75}, {1.0, 0.0}},
    {{0.0, 0.6}, {0.15, 0.25}, {1.0, 0.05}},
    11.0,
    0.03,
};

std::vector<double> render(const Voice& voice) {
    constexpr double tau = 2 * std::numbers::pi;
    constexpr int harmonics = 12;
    const auto count = static_cast<std::size_t>(voice.seconds * sampleRate);
    std::vector<double> samples(count);
    std::mt19937 noiseSource(7); // fixed seed: the same sound on every build
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    double phase = 0;
    double noise = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(count);
        const double seconds = static_cast<double>(i) / sampleRate;
        const double vibrato = 1 + voice.vibratoDepth * std::sin(tau * voice.vibratoHz * seconds);
        const double pitch = at(voice.pitchHz, t) * vibrato;
        phase += tau * pitch / sampleRate;
        const double fallOff = at(voice.brightness, t);
        double tone = 0;
        double weight = 1;
        // Harmonics above half the sample rate would fold back as harsh aliases.
        for (int k = 1; k <= harmonics && k * pitch < sampleRate / 2.0; ++k, weight *= fallOff)
            tone += weight * std::sin(k * phase);
        noise += 0.12 * (white(noiseSource) - noise); // soften white noise into breath
        samples[i] = at(voice.loudness, t) * (tone + at(voice.breath, t) * 4 * noise);
    }
    double peak = 0;
    for (double sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (peak > 0)
        for (double& sample : samples)
            sample *= 0.8 / peak;
    return samples;
}

} // namespace

std::vector<double> synthesise(const std::string& name) {
    if (name == "mew")
        return render(mew);
    if (name == "woof")
        return render(woof);
    return {};
}

} // namespace petsound
