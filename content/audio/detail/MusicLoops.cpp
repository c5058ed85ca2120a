#include "content/audio/detail/Generators.hpp"
#include "content/audio/detail/Instruments.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>

namespace Vond::Content::Audio::detail {

namespace {

// A loop is a sixteen-bar song in a major key, A A' B A'': a four-bar tune,
// the tune again over a new bass rhythm with a new answer and a drum fill, a bridge on other chords
// with its own groove, strums, bass and tune, and the tune once more in
// thirds with a bigger fill that leads back to the top. A crash marks the top
// and the bridge. No bar of the mix is the same as another, so a match hears
// the whole half-minute song come round, not one bar over and over. Tempos are
// chosen so a sixteenth is a whole number of frames.

enum class Lead { SteelPan, Marimba };

struct BassNote {
    int Step;   // sixteenths within the bar
    int Length; // sixteenths
    int Tone;   // of the bar's chord: 0 root, 1 third, 2 fifth, 3 octave
};

// One bar of drums, sixteen steps each: 'x' accent, 'o' soft, '.' rest.
// Toms roll down in pitch through the bar (fills).
struct Groove {
    std::string_view Kick, Snare, Shaker, Conga, Tom;
};

// A four-bar section.
struct Section {
    std::array<int, 4> Chord; // scale step of each bar's chord root
    // Strums, one bar: 'd' ringing, 's' short skank.
    std::string_view Strum;
    std::initializer_list<BassNote> Bass;
};

// Melody bars are sixteen steps: a degree character starts a note ("wxyz"
// are 4..1 steps below the root, "0".."9" and "a".."e" 0..14 above), '-'
// holds it, '.' rests.
using Tune = std::array<std::string_view, 4>;

struct Song {
    float Bpm;
    int KeyRoot; // MIDI note of the key's root, near middle C
    bool Clap;   // a clap on the backbeat instead of a rim knock
    Lead lead;
    Section Verse, Bridge;
    Groove groove, Groove2, BridgeGroove, Fill, BigFill;
    Tune tune;
    std::array<std::string_view, 2> Answer; // bars 3-4 of the second pass
    Tune BridgeTune;
    std::string_view Turnaround; // the last bar, leading back to the top
};

constexpr int kBars = 16;
constexpr int kSteps = 16;

const std::array<Song, 4>& Songs() {
    static const std::array<Song, 4> songs = {{
        // Menu: an easy evening groove in F, marimba lead.
        {100.0f,
         65,
         false,
         Lead::Marimba,
         {{0, 5, 3, 4}, "..s...s...s...s.", {{0, 6, 0}, {6, 2, 2}, {8, 4, 3}, {12, 4, 2}}},
         {{3, 0, 1, 4}, "..s.s.s...s.s.s.", {{0, 3, 0}, {3, 3, 1}, {6, 2, 2}, {8, 6, 3}, {14, 2, 2}}},
         {"x.......x.......", "....o.......o...", "o.o.o.o.o.o.o.o.", "......o...o..o..", ""},
         {"x.......x.......", "....o.......o...", "o.o.o.o.o.o.o.o.", "..o...o...o.o.o.", ""},
         {"x.....x.x.......", "....o.......o..o", "oooooooooooooooo", "o.....o.o.o..o..", ""},
         {"x.......x.......", "....o.......o...", "o.o.o.o.o.o.o...", "......o.........", "............xoxo"},
         {"x.......x.......", "....o...........", "o.o.o.o.........", "................", "........x.xox.xo"},
         {"2-----4-5---4---", "5-----4-2---1---", "5---4-2-1-----2-", "4-----2-1---z---"},
         {"7---5-3-5-----4-", "8---6-4-6-------"},
         {".5-6-7-5---3-0--", "7-----4-2---4---", "8---5-3-1-----3-", "6-----4-1---z---"},
         "8---6-4-6---z---"},
        // Match 1: bright four-on-the-floor in C, steel pan lead.
        {120.0f,
         60,
         true,
         Lead::SteelPan,
         {{0, 4, 5, 3},
          "..d...d...d...d.",
          {{0, 2, 0}, {3, 1, 0}, {4, 2, 3}, {6, 2, 0}, {8, 2, 0}, {10, 2, 2}, {12, 2, 3}, {14, 2, 2}}},
         {{5, 3, 1, 4}, "d...d.d.d...d.d.", {{0, 4, 0}, {4, 4, 2}, {8, 4, 3}, {12, 2, 2}, {14, 2, 1}}},
         {"x...x...x...x...", "....x.......x...", "oxoxoxoxoxoxoxox", "..o...o...o..o.o", ""},
         {"x...x...x...x...", "....x.......x...", "oxoxoxoxoxoxoxox", "o.o...o.o.o..o.o", ""},
         {"x...x...x...x...", "....x.......x.x.", "xoxoxoxoxoxoxoxo", "..o.o.o...o.oo.o", ""},
         {"x...x...x...x...", "....x.......x...", "oxoxoxoxoxoxo...", "..o...o.........", "............xxoo"},
         {"x...x...x.......", "....x...........", "oxoxoxox........", "................", "........x.x.xoxo"},
         {"4--57-9-8---7-5-", "8--76-4-8-----9-", "9--87-5-7---9-b-", "a--98-7-5---4-2-"},
         {"9--a9-7-5---7-9-", "a---9-7-5-----4-"},
         {"9-------7---5---", "a-------9---7---", "8---a---c---a---", "b-----8-6---4---"},
         "a---9-7-5---4---"},
        // Match 2: calypso 3-3-2 in G.
        {125.0f,
         67,
         false,
         Lead::SteelPan,
         {{0, 5, 1, 4},
          "d..d..d.d..d..d.",
          {{0, 3, 0}, {3, 3, 2}, {6, 2, 3}, {8, 3, 0}, {11, 3, 2}, {14, 2, 1}}},
         {{3, 0, 3, 4},
          "d..s..d.d..s..s.",
          {{0, 2, 0}, {2, 2, 3}, {4, 2, 2}, {6, 2, 0}, {8, 3, 0}, {11, 3, 2}, {14, 2, 3}}},
         {"x..x....x..x....", "....x..x....x...", "xoxoxoxoxoxoxoxo", "o.o..o.oo.o..o.o", ""},
         {"x..x....x..x....", "....x..x....x...", "xoxoxoxoxoxoxoxo", "o.o..o.oo.oo.oo.", ""},
         {"x..x..x.x..x..x.", "....x.......x...", "xoxoxoxoxoxoxoxo", "oo.o.o.oo.o.oo.o", ""},
         {"x..x....x..x....", "....x..x........", "xoxoxoxoxoxo....", "o.o..o.o........", "............xoxo"},
         {"x..x....x.......", "....x...........", "xoxoxoxo........", "o.o..o.o........", "........xoxoxxxx"},
         {"4-4-5-4-2--4--7-", "7--5--4-5---4-2-", "1-2-5-4-3--2--1-", "1--4--6-8---6-4-"},
         {"8--5--3-1---3-5-", "4--6--8-6-----4-"},
         {"3--5--7-5--3--0-", "4--2--0-2-------", "3--7--5-3--2--0-", "8--6--4-1---4---"},
         "8--6--4-6-----4-"},
        // Match 3: driving surf in D.
        {128.0f,
         62,
         true,
         Lead::SteelPan,
         {{0, 3, 0, 4},
          "s.s.s.s.s.s.s.s.",
          {{0, 2, 0}, {2, 2, 0}, {4, 2, 0}, {6, 2, 0}, {8, 2, 2}, {10, 2, 2}, {12, 2, 3}, {14, 2, 2}}},
         {{5, 3, 5, 4}, "d.......d.......", {{0, 6, 0}, {6, 2, 0}, {8, 6, 2}, {14, 2, 1}}},
         {"x.......x.x.....", "....x.......x...", "xoxoxoxoxoxoxoxo", "...o..o....o.o..", ""},
         {"x.......x.x.....", "....x.......x...", "xoxoxoxoxoxoxoxo", "...o..o..o.o.oo.", ""},
         {"x.x.....x.x.....", "....x.......x..x", "xoxxxoxxxoxxxoxx", "o..o..o.o..o.o..", ""},
         {"x.......x.x.....", "....x.......x...", "xoxoxoxoxoxo....", "...o..o.........", "............xxxx"},
         {"x.......x.......", "....x...x.x.x.x.", "xoxoxoxo........", "................", "........x.x.xoxo"},
         {"7---5-4-2---4-5-", "7---8-7-5-----4-", "2-4-7-9-8---7---", "6---8-6-4---1-2-"},
         {"9---7-4-2---4-7-", "1---4-6-8-------"},
         {"5---2---0-2-5---", "3---5---7-5-3---", "2---5---7-9-7---", "8---6---4-1-4---"},
         "8---6-4-1---6---"},
    }};
    return songs;
}

// What plays in one bar of the song.
struct Bar {
    int Chord;
    const Section* section;
    const std::initializer_list<BassNote>* Bass;
    const Groove* Drums;
    bool Crash;
    std::string_view tune;
    bool Thirds; // the tune doubled a third below
};

Bar BarOf(const Song& song, int bar) {
    const int section = bar / 4;
    const int inSection = bar % 4;
    const Section& chords = section == 2 ? song.Bridge : song.Verse;
    Bar b{chords.Chord[static_cast<std::size_t>(inSection)],
          &chords,
          &chords.Bass,
          &song.groove,
          bar == 0 || bar == 8,
          song.tune[static_cast<std::size_t>(inSection)],
          section == 3};
    switch (section) {
    case 1:
        // The second verse: the bass takes the bridge's rhythm, the congas a new part.
        b.Bass = &song.Bridge.Bass;
        b.Drums = inSection == 3 ? &song.Fill : &song.Groove2;
        if (inSection >= 2) {
            b.tune = song.Answer[static_cast<std::size_t>(inSection - 2)];
        }
        break;
    case 2:
        b.Drums = &song.BridgeGroove;
        b.tune = song.BridgeTune[static_cast<std::size_t>(inSection)];
        break;
    case 3:
        b.Drums = inSection == 3 ? &song.BigFill : &song.Groove2;
        if (inSection == 2) {
            b.tune = song.Answer[0];
        } else if (inSection == 3) {
            b.tune = song.Turnaround;
        }
        break;
    default:
        break;
    }
    return b;
}

// Semitones above the root of a major-scale step (any integer).
int Semitones(int degree) {
    static constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return 12 * octave + kMajor[static_cast<std::size_t>(degree - 7 * octave)];
}

float Velocity(std::string_view line, int step) {
    const char c = static_cast<std::size_t>(step) < line.size() ? line[static_cast<std::size_t>(step)] : '.';
    return c == 'x' ? 1.0f : c == 'o' ? 0.55f : 0.0f;
}

void DrumBar(const Song& song, const Groove& groove, bool crash, Buffer& bar, int stepFrames,
             long long offset) {
    for (int s = 0; s < kSteps; ++s) {
        long long at = offset + static_cast<long long>(s) * stepFrames;
        auto seed = static_cast<std::uint32_t>(500 + s);
        if (float v = Velocity(groove.Kick, s); v > 0) {
            Thump(bar, at, 140.0f, 48.0f, 0.025f, 0.13f, 1.0f * v);
            NoiseBurst(bar, at, 3000.0f, 0.8f, 0.002f, 0.3f * v, seed);
        }
        if (float v = Velocity(groove.Snare, s); v > 0) {
            if (song.Clap) {
                Clap(bar, at, 0.9f * v, seed + 100);
            } else {
                NoiseBurst(bar, at, 2200.0f, 2.0f, 0.012f, 1.0f * v, seed + 100);
                Thump(bar, at, 420.0f, 380.0f, 0.01f, 0.012f, 0.35f * v);
            }
        }
        if (float v = Velocity(groove.Shaker, s); v > 0) {
            Shaker(bar, at, 0.025f, 0.35f * v, seed + 200);
        }
        if (float v = Velocity(groove.Conga, s); v > 0) {
            // High and low drum alternate through the bar.
            float hz = s % 4 < 2 ? 330.0f : 250.0f;
            Thump(bar, at, hz * 1.15f, hz, 0.01f, 0.07f, 0.4f * v);
        }
        if (float v = Velocity(groove.Tom, s); v > 0) {
            // A roll down the kit: an octave from the first step of the bar to past its last.
            float hz = 240.0f * std::exp2(-static_cast<float>(s) / kSteps);
            Thump(bar, at, hz * 1.25f, hz, 0.015f, 0.14f, 0.75f * v);
            NoiseBurst(bar, at, 1800.0f, 1.2f, 0.006f, 0.35f * v, seed + 300);
        }
    }
    if (crash) {
        Shaker(bar, offset, 0.45f, 0.3f, 777);
        NoiseBurst(bar, offset, 5200.0f, 0.7f, 0.3f, 0.2f, 778);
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

void AddAt(Buffer& out, std::size_t at, const Buffer& piece) {
    const std::size_t n = at < out.size() ? std::min(piece.size(), out.size() - at) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        out[at + i] += piece[i];
    }
}

// The same few strums come back all through a song: each chord's strum of
// each kind is plucked once and mixed in wherever it plays.
void Chords(const Song& song, Buffer& out, int stepFrames, std::size_t offset) {
    float step = static_cast<float>(stepFrames) / kRate;
    std::map<std::pair<int, int>, Buffer> made; // (chord root, ringing/short x down/up)
    for (int b = 0; b < kBars; ++b) {
        const Bar bar = BarOf(song, b);
        // Triad tones folded into the ukulele's octave, plus the root on top.
        std::array<int, 4> notes{};
        for (int k = 0; k < 3; ++k) {
            int n = song.KeyRoot + Semitones(bar.Chord + 2 * k);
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
        for (int s = 0; s < kSteps; ++s) {
            char c = bar.section->Strum[static_cast<std::size_t>(s)];
            if (c == '.') {
                continue;
            }
            bool ringing = c == 'd';
            bool down = (s / 2) % 2 == 0;
            Buffer& strum = made[{bar.Chord, (ringing ? 2 : 0) + (down ? 1 : 0)}];
            if (strum.empty()) {
                strum = Strum(notes, down, (ringing ? 3.5f : 1.2f) * step,
                              static_cast<std::uint32_t>(900 + bar.Chord * 64 + s * 4));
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
        AddAt(out, static_cast<std::size_t>(at), it->second);
    }

private:
    std::map<std::pair<int, int>, Buffer> notes;
};

void BassLine(const Song& song, Buffer& out, int stepFrames, long long offset) {
    float step = static_cast<float>(stepFrames) / kRate;
    NoteCache cache;
    for (int b = 0; b < kBars; ++b) {
        const Bar bar = BarOf(song, b);
        for (const BassNote& n : *bar.Bass) {
            int semis = n.Tone == 3 ? Semitones(bar.Chord) + 12 : Semitones(bar.Chord + 2 * n.Tone);
            int midi = song.KeyRoot - 24 + semis;
            float seconds = 0.95f * step * static_cast<float>(n.Length);
            cache.Play(
                out, offset + static_cast<long long>(b * kSteps + n.Step) * stepFrames, midi, seconds,
                [&](Buffer& note) { Bass(note, 0, MidiToHz(static_cast<float>(midi)), seconds, 0.8f); });
        }
    }
}

// The scale step a melody character stands for.
int Degree(char c) {
    static constexpr std::string_view kDegrees = "wxyz0123456789abcde";
    return static_cast<int>(kDegrees.find(c)) - 4;
}

void Melody(const Song& song, Buffer& out, int stepFrames, long long offset) {
    float step = static_cast<float>(stepFrames) / kRate;
    NoteCache lead, thirds;
    for (int b = 0; b < kBars; ++b) {
        const Bar bar = BarOf(song, b);
        for (int s = 0; s < kSteps; ++s) {
            const char c = bar.tune[static_cast<std::size_t>(s)];
            if (c == '-' || c == '.') {
                continue;
            }
            int length = 1;
            while (s + length < kSteps && bar.tune[static_cast<std::size_t>(s + length)] == '-') {
                ++length;
            }
            long long at = offset + static_cast<long long>(b * kSteps + s) * stepFrames;
            float seconds = std::max(0.25f, step * static_cast<float>(length) + 0.15f);
            auto play = [&](NoteCache& cache, int degree, float gain) {
                int midi = song.KeyRoot + 12 + Semitones(degree);
                float hz = MidiToHz(static_cast<float>(midi));
                cache.Play(out, at, midi, seconds, [&](Buffer& note) {
                    if (song.lead == Lead::SteelPan) {
                        SteelPan(note, 0, hz, seconds, gain);
                    } else {
                        Marimba(note, 0, hz, seconds, gain);
                    }
                });
            };
            play(lead, Degree(c), bar.Thirds ? 0.42f : 0.5f);
            if (bar.Thirds) {
                play(thirds, Degree(c) - 2, 0.3f);
            }
        }
    }
}

int StepFrames(const Song& song) {
    return static_cast<int>(std::lround(kRate * 60.0f / song.Bpm / 4.0f));
}

const Song& SongAt(int index) {
    return Songs()[static_cast<std::size_t>(std::clamp(index, 0, kMatchLoopCount))];
}

// The whole song once from `at`, tails running on past its end.
void Perform(const Song& song, Buffer& out, std::size_t at, bool drumsByBar) {
    const int stepFrames = StepFrames(song);
    const auto barFrames = static_cast<std::size_t>(kSteps * stepFrames);
    if (drumsByBar) {
        for (int b = 0; b < kBars; ++b) {
            const Bar bar = BarOf(song, b);
            DrumBar(song, *bar.Drums, bar.Crash, out, stepFrames,
                    static_cast<long long>(at + static_cast<std::size_t>(b) * barFrames));
        }
    } else {
        // A song has a handful of distinct drum bars: each is rendered once
        // with its tail and mixed in wherever it plays.
        const auto tail = static_cast<std::size_t>(Frames(1.5f));
        std::map<std::pair<const Groove*, bool>, Buffer> bars;
        for (int b = 0; b < kBars; ++b) {
            const Bar bar = BarOf(song, b);
            Buffer& drums = bars[{bar.Drums, bar.Crash}];
            if (drums.empty()) {
                drums.assign(barFrames + tail, 0.0f);
                DrumBar(song, *bar.Drums, bar.Crash, drums, stepFrames, 0);
            }
            AddAt(out, at + static_cast<std::size_t>(b) * barFrames, drums);
        }
    }
    BassLine(song, out, stepFrames, static_cast<long long>(at));
    Chords(song, out, stepFrames, at);
    Melody(song, out, stepFrames, static_cast<long long>(at));
}

} // namespace

float MusicLoopTempo(int index) {
    return SongAt(index).Bpm;
}

int MusicLoopBars(int /*index*/) {
    return kBars;
}

std::vector<float> MusicLoop(int index) {
    const Song& song = SongAt(index);
    const auto loopFrames = static_cast<std::size_t>(kBars * kSteps * StepFrames(song));
    Buffer out(loopFrames + static_cast<std::size_t>(Frames(1.5f)), 0.0f);
    Perform(song, out, 0, false);
    FoldTail(out, loopFrames);
    Normalize(out, 0.7f);
    return out;
}

std::vector<float> MusicPerformance(int index, int passes) {
    const Song& song = SongAt(index);
    const auto loopFrames = static_cast<std::size_t>(kBars * kSteps * StepFrames(song));
    Buffer out(static_cast<std::size_t>(passes) * loopFrames + static_cast<std::size_t>(Frames(1.5f)), 0.0f);
    for (int p = 0; p < passes; ++p) {
        Perform(song, out, static_cast<std::size_t>(p) * loopFrames, true);
    }
    return out;
}

} // namespace Vond::Content::Audio::detail
