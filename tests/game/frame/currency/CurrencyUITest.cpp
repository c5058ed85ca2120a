/*
 * Checks the two displays that animate an amount: CurrencyUI, which sets or counts its number and
 * punches its scale, and IncrementText, which counts between two given values along an ease. The
 * tests step frames and turn the shown text back into a number, so the digits must stay readable
 * throughout a count. A count has to end exactly on its target, and a new value has to replace a
 * count that is still running.
 */
#include "CurrencyFixture.hpp"

#include "engine/core/Time.hpp"
#include "engine/ui/Text.hpp"
#include "game/frame/currency/IncrementText.hpp"

#include <limits>
#include <string>
#include <vector>

using Vond::Managers::IncrementText;

using Vond::Managers::Menu::CurrencyUI;

namespace {

std::string Shown(const CurrencyUI& ui) {
    return ui.CurrencyAmountText->text;
}
float PunchScale(const CurrencyUI& ui) {
    return ui.PunchAnimationParent->LocalScale().x;
}

// Runs until the count-up ends, collecting every number it showed.
std::vector<long long> CountUp(CurrencyFixture& f, CurrencyUI& ui, int to, int maxFrames = 120) {
    // The number shown before the count comes first, so a step the wrong way on the very first
    // frame is caught too.
    std::vector<long long> shown{std::stoll(Shown(ui))};
    ui.SetCurrencyIncremental(to);
    // The frame limit ends the loop if the routine never stops; the caller then sees it still
    // running.
    for (int i = 0; i < maxFrames && ui.IncrementRoutine.IsRunning(); ++i) {
        f.Frames(1);
        shown.push_back(std::stoll(Shown(ui)));
    }
    return shown;
}

} // namespace

TEST_F(CurrencyFixture, CounterPunchesOnlyWhenTheNumberChanges) {
    display->CurrencySign = " c";
    // The counter already shows 0, so only the sign is new: the text changes but no punch begins.
    display->SetCurrency(0);
    Frames(5);
    EXPECT_FLOAT_EQ(PunchScale(*display), 1.0f) << "the same amount again does not punch";
    EXPECT_EQ(Shown(*display), "0 c");

    display->SetCurrency(40);
    Frames(5);
    EXPECT_NE(PunchScale(*display), 1.0f);
    EXPECT_EQ(Shown(*display), "40 c");
    Frames(60);
    EXPECT_FLOAT_EQ(PunchScale(*display), 1.0f) << "a punch swings back to the rest scale";
}

struct CountCase {
    int from;
    int to;
};

class CountUpCases : public CurrencyFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountUpCases, MovesOneWayAndEndsExactlyOnTheTargetInAboutHalfASecond) {
    const CountCase c = GetParam();
    display->SetCurrency(c.from);
    const double start = Now();
    std::vector<long long> shown = CountUp(*this, *display, c.to);
    const double took = Now() - start;

    EXPECT_FALSE(display->IncrementRoutine.IsRunning());
    EXPECT_EQ(shown.back(), c.to);
    EXPECT_EQ(display->CurrencyAmount, c.to);
    EXPECT_NEAR(took, 0.5, 2.0 / 60.0 + 1e-6);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // Equal neighbours are allowed, since a count from 7 to 8 has far more frames than numbers
        // to show.
        if (c.to >= c.from) {
            EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
        } else {
            EXPECT_LE(shown[i], shown[i - 1]) << "frame " << i;
        }
    }
    // Half a second gives about 30 frames plus the starting entry, so around 31 values are
    // expected.
    EXPECT_GT(shown.size(), 20u) << "the number is seen passing, not jumping";
}

// The last pair lies 4294967294 apart, more than an int can hold, so the distance must not be
// worked out in int.
INSTANTIATE_TEST_SUITE_P(CurrencyUI, CountUpCases,
                         ::testing::Values(CountCase{0, 100}, CountCase{100, 40}, CountCase{7, 8},
                                           CountCase{std::numeric_limits<int>::min() + 1,
                                                     std::numeric_limits<int>::max()}));

TEST_F(CurrencyFixture, ShowingAnAmountAtOnceEndsARunningCountUp) {
    display->SetCurrency(0);
    display->SetCurrencyIncremental(500);
    Frames(10);
    display->SetCurrency(120);
    // A full second outlasts the half-second count, so a count still alive would have replaced 120
    // with 500.
    Frames(60);
    EXPECT_EQ(Shown(*display), "120");

    // A second count-up replaces the first and starts from what is shown.
    display->SetCurrencyIncremental(1000);
    Frames(5);
    const long long midway = std::stoll(Shown(*display));
    EXPECT_GT(midway, 120);
    // The new target lies between the old start and the old target, so ending on 200 shows that
    // the count to 1000 was dropped.
    display->SetCurrencyIncremental(200);
    Frames(60);
    EXPECT_EQ(Shown(*display), "200");
}

namespace {
struct LabelFixture : CurrencyFixture {
    IncrementText* label = nullptr;
    void SetUp() override {
        CurrencyFixture::SetUp();
        Engine::Object& o = runtime.CreateObject("CoinLabel");
        auto& text = o.AddComponent<Engine::Ui::Text>();
        label = &o.AddComponent<IncrementText>();
        label->MyText.Reset(&text);
        // With one second, 30 frames are about half way and 70 are past the end.
        label->Duration = 1.0f;
        label->Before = "+";
        label->After = " coins";
    }
    std::string Shown() const { return label->MyText->text; }
};
} // namespace

TEST_F(LabelFixture, CountsInRealTimeAndEndsExactlyOnTheTarget) {
    for (Engine::Ease ease : {Engine::Ease::OutQuad, Engine::Ease::OutBack, Engine::Ease::Linear}) {
        label->Ease = ease;
        label->SetValue(0, 16777217);         // the first whole number a float cannot hold
        runtime.GetTime().SetTimeScale(0.0f); // the win panel counts while the game is stopped
        Frames(30);
        // OutBack runs beyond its target before settling, so the half-way check asks only that the
        // number is neither end.
        EXPECT_NE(Shown(), "+16777217 coins");
        EXPECT_NE(Shown(), "+0 coins") << "real time moves the count while game time stands still";
        Frames(40);
        EXPECT_EQ(Shown(), "+16777217 coins") << static_cast<int>(ease);
        // Game time has to run again before the next ease, as the runtime is shared by all turns.
        runtime.GetTime().SetTimeScale(1.0f);
    }
}

TEST_F(LabelFixture, ANewCountStartsFromItsOwnStartWithoutFinishingTheOld) {
    label->Ease = Engine::Ease::Linear;
    label->SetValue(0, 170);
    Frames(20);
    label->SetValue(0, 340);
    EXPECT_EQ(Shown(), "+0 coins");
    Frames(30);
    // The leading plus is cut off and stoll stops at the space. Half a second of a linear count to
    // 340 gives about 170, well inside the bounds.
    const long long midway = std::stoll(Shown().substr(1));
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 340);
    Frames(40);
    EXPECT_EQ(Shown(), "+340 coins");
}
