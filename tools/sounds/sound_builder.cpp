// Synthesises the program's short sound effects into 16-bit mono wave files: no recordings, the
// same bytes on every build.
//
//   sound_builder shuffle|open|win|tick OUTPUT.wav

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPeak = 0.7;  // of full scale, after mixing

// A struck, bell-like note: a sine with a touch of its octave, fading out.
struct Tone {
    double start;      // seconds
    double length;     // seconds
    double frequency;  // hertz
};
// A flick of a card's edge: a burst of soft noise.
struct Burst {
    double start;
    double length;
    double loudness;  // 0 to 1
};
struct Recipe {
    std::string_view name;
    double length;
    std::vector<Tone> tones;
    std::vector<Burst> bursts;
};

// A riffle: flicks that come quicker towards the middle, then the cards settle.
std::vector<Burst> riffle() {
    std::vector<Burst> flicks;
    double at = 0.0;
    constexpr int kFlicks = 24;
    for (int i = 0; i < kFlicks; ++i) {
        const double middle = std::abs(i - kFlicks / 2.0) / (kFlicks / 2.0);
        flicks.push_back({at, 0.014, 0.55 + 0.45 * (1.0 - middle)});
        at += 0.012 + 0.014 * middle;
    }
    flicks.push_back({at + 0.04, 0.05, 0.9});
    return flicks;
}

constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.50, G4 = 392.00;

std::vector<Recipe> recipes() {
    return {
        {"shuffle", 0.55, {}, riffle()},
        {"open", 0.9, {{0.0, 0.6, C5}, {0.09, 0.6, E5}, {0.18, 0.6, G5}, {0.27, 0.6, C6}}, {}},
        {"win",
         1.6,
         {{0.0, 0.3, G4}, {0.12, 0.3, C5}, {0.24, 0.3, E5}, {0.36, 0.3, G5},
          {0.5, 1.05, C5}, {0.5, 1.05, E5}, {0.5, 1.05, G5}, {0.5, 1.05, C6}},
         {}},
        // Played once for every card autoplay carries home, and waited for: short.
        {"tick", 0.07, {{0.0, 0.065, 1400.0}}, {{0.0, 0.006, 0.6}}},
    };
}

// Fades in over 4 ms, decays, and reaches silence at the end of its length.
double envelope(double t, double length) {
    if (t < 0.0 || t >= length) return 0.0;
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, (length - t) / 0.01);
    return attack * release * std::exp(-5.0 * t / length);
}

void addTone(std::vector<double>& samples, const Tone& tone) {
    const auto first = static_cast<std::size_t>(tone.start * kRate);
    for (std::size_t i = first; i < samples.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        const double phase = 2.0 * std::numbers::pi * tone.frequency * t;
        samples[i] += envelope(t, tone.length) * (std::sin(phase) + 0.3 * std::sin(2.0 * phase));
    }
}

// Noise through a one-pole low-pass, so that it sounds like paper rather than hiss.
void addBurst(std::vector<double>& samples, const Burst& burst, std::minstd_rand& random) {
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const auto first = static_cast<std::size_t>(burst.start * kRate);
    double filtered = 0.0;
    for (std::size_t i = first; i < samples.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        if (t >= burst.length) break;
        filtered += 0.45 * (noise(random) - filtered);
        samples[i] += burst.loudness * envelope(t, burst.length) * filtered;
    }
}

std::vector<short> render(const Recipe& recipe) {
    std::vector<double> samples(static_cast<std::size_t>(recipe.length * kRate));
    std::minstd_rand random(20120915);
    for (const Tone& tone : recipe.tones) addTone(samples, tone);
    for (const Burst& burst : recipe.bursts) addBurst(samples, burst, random);
    double loudest = 0.0;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0.0 ? kPeak / loudest : 0.0;
    std::vector<short> pcm;
    pcm.reserve(samples.size());
    for (double s : samples) pcm.push_back(static_cast<short>(std::lround(s * scale * 32767.0)));
    return pcm;
}

bool write(const std::filesystem::path& path, const std::vector<short>& pcm) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    SF_INFO format{};
    format.samplerate = kRate;
    format.channels = 1;
    format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    if (!file) return false;
    const auto frames = static_cast<sf_count_t>(pcm.size());
    const bool written = sf_writef_short(file, pcm.data(), frames) == frames;
    return sf_close(file) == 0 && written;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound_builder shuffle|open|win|tick OUTPUT.wav\n");
        return 2;
    }
    for (const Recipe& recipe : recipes()) {
        if (recipe.name != argv[1]) continue;
        if (write(argv[2], render(recipe))) return 0;
        std::fprintf(stderr, "sound_builder: cannot write %s\n", argv[2]);
        return 1;
    }
    std::fprintf(stderr, "sound_builder: no sound named %s\n", argv[1]);
    return 2;
}
