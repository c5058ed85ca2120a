#include "content/audio/detail/Generators.hpp"
#include "content/audio/detail/Instruments.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>

namespace Dunewave::Content::Audio::detail {

namespace {

// A loop is four bars of sixteen steps: drums from step patterns, a bass line
// and ukulele strums that follow one chord per bar, and a lead melody, all in
// a major key. Tempos are chosen so a step is a whole number of frames.

enum class Lead { SteelPan, Marimba };

struct Note {
    int step;   // sixteenths from the loop start
    int length; // sixteenths
    int degree; // scale step from the key's root: 0 root, 7 an octave up, -1 the leading tone
};

struct BassNote {
    int step;   // sixteenths within the bar
    int length; // sixteenths
    int tone;   // of the bar's chord: 0 root, 1 third, 2 fifth, 3 octave
};

struct Song {
    float bpm;
    int keyRoot;              // MIDI note of the key's root, near middle C
    std::array<int, 4> chord; // scale step of each bar's chord root
    // One bar each: 'x' accent, 'o' soft, '.' rest. Strums: 'd' ringing, 's' short skank.
    std::string_view kick, snare, shaker, conga, strum;
    bool clap; // a clap on the backbeat instead of a rim knock
    Lead lead;
    std::initializer_list<BassNote> bass;
    std::initializer_list<Note> melody;
};

constexpr int kBars = 4;
constexpr int kSteps = 16;

const std::array<Song, 4>& Songs() {
    static const std::array<Song, 4> songs = {{
        // Menu: an easy evening groove in F, marimba lead.
        {100.0f,
         65,
         {0, 5, 3, 4},
         "x.......x.......",
         "....o.......o...",
         "o.o.o.o.o.o.o.o.",
         "......o...o..o..",
         "..s...s...s...s.",
         false,
         Lead::Marimba,
         {{0, 6, 0}, {6, 2, 2}, {8, 4, 3}, {12, 4, 2}},
         {{0, 6, 2},
          {6, 2, 4},
          {8, 4, 5},
          {12, 4, 4},
          {16, 6, 5},
          {22, 2, 4},
          {24, 4, 2},
          {28, 4, 1},
          {32, 4, 5},
          {36, 2, 4},
          {38, 2, 2},
          {40, 6, 1},
          {46, 2, 2},
          {48, 6, 4},
          {54, 2, 2},
          {56, 4, 1},
          {60, 4, -1}}},
        // Match 1: bright four-on-the-floor in C, steel pan lead.
        {120.0f,
         60,
         {0, 4, 5, 3},
         "x...x...x...x...",
         "....x.......x...",
         "oxoxoxoxoxoxoxox",
         "..o...o...o..o.o",
         "..d...d...d...d.",
         true,
         Lead::SteelPan,
         {{0, 2, 0}, {3, 1, 0}, {4, 2, 3}, {6, 2, 0}, {8, 2, 0}, {10, 2, 2}, {12, 2, 3}, {14, 2, 2}},
         {{0, 3, 4},  {3, 1, 5},  {4, 2, 7},  {6, 2, 9},  {8, 4, 8},  {12, 2, 7},  {14, 2, 5},
          {16, 3, 8}, {19, 1, 7}, {20, 2, 6}, {22, 2, 4}, {24, 6, 8}, {30, 2, 9},  {32, 3, 9},
          {35, 1, 8}, {36, 2, 7}, {38, 2, 5}, {40, 4, 7}, {44, 2, 9}, {46, 2, 11}, {48, 3, 10},
          {51, 1, 9}, {52, 2, 8}, {54, 2, 7}, {56, 4, 5}, {60, 2, 4}, {62, 2, 2}}},
        // Match 2: calypso 3-3-2 in G.
        {125.0f,
         67,
         {0, 5, 1, 4},
         "x..x....x..x....",
         "....x..x....x...",
         "xoxoxoxoxoxoxoxo",
         "o.o..o.oo.o..o.o",
         "d..d..d.d..d..d.",
         false,
         Lead::SteelPan,
         {{0, 3, 0}, {3, 3, 2}, {6, 2, 3}, {8, 3, 0}, {11, 3, 2}, {14, 2, 1}},
         {{0, 2, 4},  {2, 2, 4},  {4, 2, 5},  {6, 2, 4},  {8, 3, 2},  {11, 3, 4}, {14, 2, 7},
          {16, 3, 7}, {19, 3, 5}, {22, 2, 4}, {24, 4, 5}, {28, 2, 4}, {30, 2, 2}, {32, 2, 1},
          {34, 2, 2}, {36, 2, 5}, {38, 2, 4}, {40, 3, 3}, {43, 3, 2}, {46, 2, 1}, {48, 3, 1},
          {51, 3, 4}, {54, 2, 6}, {56, 4, 8}, {60, 2, 6}, {62, 2, 4}}},
        // Match 3: driving surf in D.
        {128.0f,
         62,
         {0, 3, 0, 4},
         "x.......x.x.....",
         "....x.......x...",
         "xoxoxoxoxoxoxoxo",
         "...o..o....o.o..",
         "s.s.s.s.s.s.s.s.",
         true,
         Lead::SteelPan,
         {{0, 2, 0}, {2, 2, 0}, {4, 2, 0}, {6, 2, 0}, {8, 2, 2}, {10, 2, 2}, {12, 2, 3}, {14, 2, 2}},
         {{0, 4, 7},  {4, 2, 5},  {6, 2, 4},  {8, 4, 2},  {12, 2, 4}, {14, 2, 5}, {16, 4, 7}, {20, 2, 8},
          {22, 2, 7}, {24, 6, 5}, {30, 2, 4}, {32, 2, 2}, {34, 2, 4}, {36, 2, 7}, {38, 2, 9}, {40, 4, 8},
          {44, 4, 7}, {48, 4, 6}, {52, 2, 8}, {54, 2, 6}, {56, 4, 4}, {60, 2, 1}, {62, 2, 2}}},
    }};
    return songs;
}

// Semitones above the root of a major-scale step (any integer).
int Semitones(int degree) {
    static constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return 12 * octave + kMajor[static_cast<std::size_t>(degree - 7 * octave)];
}

float Velocity(char c) {
    return c == 'x' ? 1.0f : c == 'o' ? 0.55f : 0.0f;
}

void DrumBar(const Song& song, Buffer& bar, int stepFrames, long long offset) {
    for (int s = 0; s < kSteps; ++s) {
        long long at = offset + static_cast<long long>(s) * stepFrames;
        auto seed = static_cast<std::uint32_t>(500 + s);
        if (float v = Velocity(song.kick[static_cast<std::size_t>(s)]); v > 0) {
            Thump(bar, at, 140.0f, 48.0f, 0.025f, 0.13f, 1.0f * v);
            NoiseBurst(bar, at, 3000.0f, 0.8f, 0.002f, 0.3f * v, seed);
        }
        if (float v = Velocity(song.snare[static_cast<std::size_t>(s)]); v > 0) {
            if (song.clap) {
                Clap(bar, at, 0.9f * v, seed + 100);
            } else {
                NoiseBurst(bar, at, 2200.0f, 2.0f, 0.012f, 1.0f * v, seed + 100);
                Thump(bar, at, 420.0f, 380.0f, 0.01f, 0.012f, 0.35f * v);
            }
        }
        if (float v = Velocity(song.shaker[static_cast<std::size_t>(s)]); v > 0) {
            Shaker(bar, at, 0.025f, 0.35f * v, seed + 200);
        }
        if (float v = Velocity(song.conga[static_cast<std::size_t>(s)]); v > 0) {
            // High and low drum alternate through the bar.
            float hz = s % 4 < 2 ? 330.0f : 250.0f;
            Thump(bar, at, hz * 1.15f, hz, 0.01f, 0.07f, 0.4f * v);
        }
    }
}

// One strum: the chord's strings plucked 8 ms apart, low to high or back.
Buffer Strum(const std::array<int, 4>& notes, bool down, float ring, std::uint32_t seed) {
    long long spread = Frames(0.008f);
    Buffer strum(static_cast<std::size_t>(Frames(ring) + 4 * spread), 0.0f);
    for (int k = 0; k < 4; ++k) {
        int string = down ? k : 3 - k;
        Pluck(strum, k * spread, MidiToHz(static_cast<float>(notes[static_cast<std::size_t>(string)])), ring,
              0.35f, 0.55f, seed + static_cast<std::uint32_t>(k));
    }
    return strum;
}

void Chords(const Song& song, Buffer& out, int stepFrames, std::size_t offset) {
    float step = static_cast<float>(stepFrames) / kRate;
    for (int b = 0; b < kBars; ++b) {
        int root = song.chord[static_cast<std::size_t>(b)];
        // Triad tones folded into the ukulele's octave, plus the root on top.
        std::array<int, 4> notes{};
        for (int k = 0; k < 3; ++k) {
            int n = song.keyRoot + Semitones(root + 2 * k);
            while (n >= 72) {
                n -= 12;
            }
            while (n < 60) {
                n += 12;
            }
            notes[static_cast<std::size_t>(k)] = n;
        }
        std::sort(notes.begin(), notes.begin() + 3);
        notes[3] = notes[0] + 12;
        // A bar repeats the same few strums, so each kind is plucked once.
        std::array<Buffer, 4> made; // ringing/short x down/up
        for (int s = 0; s < kSteps; ++s) {
            char c = song.strum[static_cast<std::size_t>(s)];
            if (c == '.') {
                continue;
            }
            bool ringing = c == 'd';
            bool down = (s / 2) % 2 == 0;
            Buffer& strum = made[static_cast<std::size_t>((ringing ? 2 : 0) + (down ? 1 : 0))];
            if (strum.empty()) {
                strum = Strum(notes, down, (ringing ? 3.5f : 1.2f) * step,
                              static_cast<std::uint32_t>(900 + b * 64 + s * 4));
            }
            float accent = down ? 1.0f : 0.8f;
            auto at =
                offset + static_cast<std::size_t>(b * kSteps + s) * static_cast<std::size_t>(stepFrames);
            for (std::size_t i = 0; i < strum.size() && at + i < out.size(); ++i) {
                out[at + i] += accent * strum[i];
            }
        }
    }
}

// Lines repeat the same few notes; each distinct note is rendered once and
// mixed in wherever it plays.
class NoteCache {
public:
    template <typename Render> void Play(Buffer& out, long long at, int key, float seconds, Render render) {
        auto id = std::make_pair(key, Frames(seconds));
        auto it = notes.find(id);
        if (it == notes.end()) {
            Buffer note(static_cast<std::size_t>(id.second), 0.0f);
            render(note);
            it = notes.emplace(id, std::move(note)).first;
        }
        const Buffer& note = it->second;
        for (std::size_t i = 0; i < note.size(); ++i) {
            auto to = static_cast<std::size_t>(at) + i;
            if (to < out.size()) {
                out[to] += note[i];
            }
        }
    }

private:
    std::map<std::pair<int, int>, Buffer> notes;
};

void BassLine(const Song& song, Buffer& out, int stepFrames, long long offset) {
    float step = static_cast<float>(stepFrames) / kRate;
    NoteCache cache;
    for (int b = 0; b < kBars; ++b) {
        int root = song.chord[static_cast<std::size_t>(b)];
        for (const BassNote& n : song.bass) {
            int semis = n.tone == 3 ? Semitones(root) + 12 : Semitones(root + 2 * n.tone);
            int midi = song.keyRoot - 24 + semis;
            float seconds = 0.95f * step * static_cast<float>(n.length);
            cache.Play(
                out, offset + static_cast<long long>(b * kSteps + n.step) * stepFrames, midi, seconds,
                [&](Buffer& note) { Bass(note, 0, MidiToHz(static_cast<float>(midi)), seconds, 0.8f); });
        }
    }
}

void Melody(const Song& song, Buffer& out, int stepFrames, long long offset) {
    float step = static_cast<float>(stepFrames) / kRate;
    NoteCache cache;
    for (const Note& n : song.melody) {
        int midi = song.keyRoot + 12 + Semitones(n.degree);
        float hz = MidiToHz(static_cast<float>(midi));
        long long at = offset + static_cast<long long>(n.step) * stepFrames;
        float seconds = std::max(0.25f, step * static_cast<float>(n.length) + 0.15f);
        cache.Play(out, at, midi, seconds, [&](Buffer& note) {
            if (song.lead == Lead::SteelPan) {
                SteelPan(note, 0, hz, seconds, 0.5f);
            } else {
                Marimba(note, 0, hz, seconds, 0.6f);
            }
        });
    }
}

int StepFrames(const Song& song) {
    return static_cast<int>(std::lround(kRate * 60.0f / song.bpm / 4.0f));
}

const Song& SongAt(int index) {
    return Songs()[static_cast<std::size_t>(std::clamp(index, 0, kMatchLoopCount))];
}

} // namespace

float MusicLoopTempo(int index) {
    return SongAt(index).bpm;
}

int MusicLoopBars(int /*index*/) {
    return kBars;
}

std::vector<float> MusicLoop(int index) {
    const Song& song = SongAt(index);
    int stepFrames = StepFrames(song);
    auto barFrames = static_cast<std::size_t>(kSteps * stepFrames);
    auto tail = static_cast<std::size_t>(Frames(1.5f));

    // Every bar has the same drums: render one seamless bar and repeat it.
    Buffer bar(barFrames + tail, 0.0f);
    DrumBar(song, bar, stepFrames, 0);
    FoldTail(bar, barFrames);

    Buffer out(kBars * barFrames + tail, 0.0f);
    BassLine(song, out, stepFrames, 0);
    Chords(song, out, stepFrames, 0);
    Melody(song, out, stepFrames, 0);
    FoldTail(out, kBars * barFrames);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] += bar[i % barFrames];
    }
    Normalize(out, 0.7f);
    return out;
}

std::vector<float> MusicPerformance(int index, int passes) {
    const Song& song = SongAt(index);
    int stepFrames = StepFrames(song);
    auto loopFrames = static_cast<std::size_t>(kBars * kSteps * stepFrames);
    auto tail = static_cast<std::size_t>(Frames(1.5f));
    Buffer out(static_cast<std::size_t>(passes) * loopFrames + tail, 0.0f);
    for (int p = 0; p < passes; ++p) {
        auto at = static_cast<std::size_t>(p) * loopFrames;
        for (int b = 0; b < kBars; ++b) {
            DrumBar(song, out, stepFrames, static_cast<long long>(at) + b * kSteps * stepFrames);
        }
        BassLine(song, out, stepFrames, static_cast<long long>(at));
        Chords(song, out, stepFrames, at);
        Melody(song, out, stepFrames, static_cast<long long>(at));
    }
    return out;
}

} // namespace Dunewave::Content::Audio::detail
