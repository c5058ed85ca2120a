/*
 * Runs currency drops from the first jump of the piece to the payment and checks both endings: a
 * text that grows on the counter and an icon that flies to it. The tests start a drop through the
 * fixture, step frames at 60 per second and read the outcome from the coin balance, the recorded
 * event lines and the idle counts of the pools. Expected times are the jump and wait set by the
 * constants here plus the duration of the effect. Further tests recall drops midway, hide the
 * counter or ask for amounts and currencies that must be refused.
 */
#include "CurrencyFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/currency/CurrencyDropElementController.hpp"
#include "game/frame/currency/CurrencyDropText.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/pool/PoolID.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <cmath>

using Vond::AudioID;
using Vond::CurrencyDropElement;
using Vond::PoolID;
using Vond::PoolIDName;

using namespace Vond::Managers;
using Events::EventRunner;

namespace {

constexpr float kJumpPower = 1.0f; // metres
// A piece lands after 0.5 s and hands over 0.2 s later, so the handover falls near frame 42. The
// frame counts in the tests are chosen around that point.
constexpr float kJumpTime = 0.5f;  // seconds
constexpr float kEndDelay = 0.2f;  // seconds
const glm::vec3 kStart(0.5f, 1.0f, 2.0f);

struct DropFixture : CurrencyFixture {
    void Drop(bool flyCurrency, int amount = 25, int currencyId = 0) {
        Drops().CurrencyDropElement(CurrencyDropElement::Coin, kStart, 0.75f, amount, currencyId, flyCurrency,
                                    kEndDelay, kJumpPower, kJumpTime);
    }
    template <typename T> T* ActiveUnderDisplay() { return display->Owner().GetComponentInChildren<T>(); }
    std::vector<CurrencyDropElementController*> ActivePieces() {
        return Pools().PoolParent->GetComponentsInChildren<CurrencyDropElementController>(false);
    }
    // The full event line of one credit. It fits only the default arguments of Drop, 25 of
    // currency 0, so a drop of another amount needs its own string.
    const std::string kCredit = "CurrencyEarned currencyId=0 changeAmount=25 addIncrementally=false";
};

} // namespace

TEST_F(DropFixture, PieceShowsItsOwnVisualAndLandsOnTheSandNearItsStart) {
    for (auto kind : {CurrencyDropElement::Dollar, CurrencyDropElement::Diamond, CurrencyDropElement::Coin}) {
        // The 10 s wait is far longer than the 32 frames run below, so no credit can fall among
        // the checks, and the recall ends the drop unpaid.
        Drops().CurrencyDropElement(kind, kStart, 0.75f, 5, 0, true, 10.0f, kJumpPower, kJumpTime);
        auto pieces = ActivePieces();
        // One active piece is right on later turns only because the previous turn recalled its
        // own.
        ASSERT_EQ(pieces.size(), 1u);
        CurrencyDropElementController& piece = *pieces[0];
        ASSERT_EQ(piece.DropElements.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            // The enum value doubles as the index into DropElements, so reordering either one
            // breaks the match between a kind and its visual.
            EXPECT_EQ(piece.DropElements[i]->ActiveSelf(), i == static_cast<std::size_t>(kind));
        }
        EXPECT_EQ(piece.Owner().LocalScale(), glm::vec3(0.0f)) << "pops out from nothing";

        // The jump takes 30 frames; two more let it finish before height and scale are compared
        // with their exact end values.
        Frames(static_cast<int>(kJumpTime * 60.0f) + 2);
        const glm::vec3 at = piece.Owner().Position();
        EXPECT_FLOAT_EQ(at.y, 0.0f);
        EXPECT_LE(std::abs(at.x - kStart.x), 1.5f);
        EXPECT_LE(std::abs(at.z - kStart.z), 1.5f);
        EXPECT_FLOAT_EQ(piece.Owner().LocalScale().x, 1.0f);
        const glm::vec3 up = piece.Owner().Up();
        EXPECT_NEAR(up.y, 1.0f, 1e-5f) << "turned about the vertical only";
        EventRunner::LevelFinish(); // recall before the 10 s wait ends
    }
    EXPECT_EQ(Coins(), 0);
}

TEST_F(DropFixture, FloatingTextCreditsWhenFullyGrownAndBeforeItShrinks) {
    // Lines recorded while booting are dropped, so the counts below belong to this drop alone.
    raised.clear();
    const double start = Now();
    Drop(false);

    CurrencyDropText* text = nullptr;
    double creditedAt = -1.0;
    float scaleAtCredit = -1.0f;
    float smallestAfter = 1.0f;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        // The last pointer found is kept, because the text is inactive again by the end of the
        // loop and its final state is still checked.
        if (auto* t = ActiveUnderDisplay<CurrencyDropText>()) {
            text = t;
        }
        // The credit is taken on the first frame with a balance, and the smallest scale is tracked
        // only from the next frame on. Otherwise the small sizes the text grew through would pass
        // for the shrinking.
        if (creditedAt < 0.0 && Coins() != 0) {
            creditedAt = Now() - start;
            ASSERT_NE(text, nullptr);
            scaleAtCredit = text->Owner().LocalScale().x;
        } else if (creditedAt >= 0.0 && text) {
            smallestAfter = std::min(smallestAfter, text->Owner().LocalScale().x);
        }
    }
    ASSERT_NE(text, nullptr) << "the text floats on the coin counter";
    EXPECT_EQ(text->TargetText->text, "+25");
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(Raised(kCredit), 1);
    // 0.75 is the scale that Drop passes in, so the payment comes at full size.
    EXPECT_FLOAT_EQ(scaleAtCredit, 0.75f);
    // Lands at 0.5 s, waits 0.2 s, grows for 0.5 s.
    EXPECT_NEAR(creditedAt, 1.2, 2.0 / 60.0);
    EXPECT_FLOAT_EQ(smallestAfter, 0.0f) << "it shrinks away after the credit";
    EXPECT_FALSE(text->Owner().ActiveSelf());
    EXPECT_TRUE(ActivePieces().empty());
    // Both pools are back at their stocked counts, so neither the text nor the piece was kept or
    // added to.
    EXPECT_EQ(Pools().IdleCount(PoolID::CurrencyText),
              static_cast<std::size_t>(Vond::Content::kCurrencyTextCount));
    EXPECT_EQ(Pools().IdleCount(PoolID::CurrencyDropElement),
              static_cast<std::size_t>(Vond::Content::kCurrencyDropElementCount));
}

TEST_F(DropFixture, FlyingIconCreditsOnArrivalAtTheCounter) {
    display->CurrencyImage->sprite = "Gem";
    raised.clear();
    // Top left, where the match panel keeps its counters.
    auto& counter = Engine::Ui::RectTransform::Of(display->Owner());
    counter.anchorMin = counter.anchorMax = glm::vec2(0.0f, 1.0f);
    counter.anchoredPosition = glm::vec2(200.0f, -120.0f);
    const double start = Now();
    Drop(true);
    ASSERT_EQ(ActivePieces().size(), 1u);
    // Still read after the credit to learn where the piece lay, so this relies on the pool keeping
    // the object alive and leaving it in place.
    Engine::Object& piece = ActivePieces()[0]->Owner();

    Engine::Ui::Image* icon = nullptr;
    glm::vec2 lastScreen{0.0f};
    glm::vec2 firstScreen{-1.0f};
    double creditedAt = -1.0;
    for (int i = 0; i < 180 && creditedAt < 0.0; ++i) {
        Frames(1);
        for (auto* img : display->Owner().GetComponentsInChildren<Engine::Ui::Image>()) {
            // The counter's own picture is an Image under the same display and would be mistaken
            // for the flying icon.
            if (img == display->CurrencyImage.Get()) {
                continue;
            }
            icon = img;
            lastScreen = Engine::Ui::RectTransform::Of(icon->Owner()).PivotScreenPosition();
            // A negative x marks that no icon has been seen yet; the first position is stored
            // once, while lastScreen follows every later frame.
            if (firstScreen.x < 0.0f) {
                firstScreen = lastScreen;
            }
        }
        if (Coins() != 0) {
            creditedAt = Now() - start;
        }
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite, "Gem") << "the icon wears its counter's picture";
    EXPECT_NEAR(creditedAt, 1.7, 2.0 / 60.0) << "lands at 0.5 s, waits 0.2 s, flies 1 s";
    EXPECT_FALSE(icon->Owner().ActiveSelf());

    const glm::vec2 target =
        Engine::Ui::RectTransform::Of(*display->FlyCurrencyTargetTransform).PivotScreenPosition();
    EXPECT_LT(glm::distance(lastScreen, target), 40.0f) << "last seen just short of the counter";
    // Seen first one frame into the flight, a few hundredths of the way along.
    const glm::vec2 pieceOnScreen(camera->WorldToScreenPoint(piece.Position()));
    EXPECT_GT(glm::distance(pieceOnScreen, target), 500.0f);
    EXPECT_LT(glm::distance(firstScreen, pieceOnScreen), 0.06f * glm::distance(pieceOnScreen, target))
        << "it starts where the piece lies on screen";
    // One more second would bring out a second payment, so the counts of one below cover the time
    // after arrival too.
    Frames(60);
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(Raised(kCredit), 1);
    EXPECT_EQ(Raised("CurrencyUpdate"), 1);
}

TEST_F(DropFixture, RecallBeforeTheCreditVoidsTheDropAndItsObjectsServeTheNext) {
    struct Case {
        bool fly;
        int recallFrame; // frames after the drop starts
    };
    // In the air, waiting on the sand, and while the icon flies or the text grows.
    for (Case c : {Case{true, 20}, Case{false, 36}, Case{true, 70}, Case{false, 60}}) {
        // The balance carries over, since each case ends with a paid drop of 25, so results are
        // compared with this value and not with 0.
        const int before = Coins();
        Drop(c.fly);
        // The four cases stop at about 0.33 s, 0.6 s, 1.17 s and 1.0 s, each ahead of its credit
        // at 1.7 s for the icon or 1.2 s for the text.
        Frames(c.recallFrame);
        EventRunner::LevelRestart();
        // 150 frames are 2.5 s, past the latest credit, so a timer left from the recalled drop
        // would have paid by now.
        Frames(150);
        EXPECT_EQ(Coins(), before) << "recalled at frame " << c.recallFrame;
        EXPECT_TRUE(ActivePieces().empty());

        // The recalled objects are handed out again; old tweens or timers must not touch them.
        Drop(c.fly);
        Frames(150);
        EXPECT_EQ(Coins(), before + 25) << "next drop after the recall at frame " << c.recallFrame;
    }
}

TEST_F(DropFixture, NoCounterOnScreenCreditsWithoutTheEffect) {
    display->Owner().SetActive(false);
    Drop(true);
    // 45 frames are 0.75 s: past the handover at 0.7 s, but too early for a credit that waited for
    // the text or the icon.
    Frames(45);
    EXPECT_EQ(Coins(), 25) << "credited when the piece hands over, 0.7 s in";
    Drop(false);
    Frames(45);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Pools().IdleCount(PoolID::Currency),
              static_cast<std::size_t>(Vond::Content::kCurrencyIconCount));
}

TEST_F(DropFixture, BadAmountsAndUnknownCurrenciesChangeNothing) {
    TestSupport::ExpectLog expectWarning(Engine::LogLevel::Warning, "ignored");
    TestSupport::ExpectLog expectError(Engine::LogLevel::Error, "unknown currency ignored");
    Engine::LogCapture log;
    raised.clear();
    Drop(true, 0);
    Drop(false, -40);
    EXPECT_TRUE(ActivePieces().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Currency drop of -40 ignored"), 1);

    Drop(true, 25, 3); // the panel has no counter for it and the table no currency
    // Two seconds cover the handover and either effect, so the single error and the unchanged
    // balance hold for the whole drop.
    Frames(120);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "CurrencyEarned for an unknown currency ignored"), 1);
    EXPECT_EQ(Raised("CurrencyUpdate"), 0);
}

TEST(CurrencyPoolTable, EntriesFollowPoolIdOrderWithTheMatchHookLast) {
    Vond::Managers::Pool::ScriptablePooling table;
    table.PoolObjects.resize(7); // whatever was there before is replaced
    Vond::Content::FillPoolTable(table);
    ASSERT_EQ(table.PoolObjects.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // A PoolID is used as a position in the table, so a new pool has to be entered at the
        // place its enum value gives.
        EXPECT_EQ(table.PoolObjects[i].PoolName, PoolIDName(static_cast<PoolID>(i)));
        EXPECT_TRUE(table.PoolObjects[i].ObjectTemplate) << "entry " << i;
        EXPECT_TRUE(table.PoolObjects[i].GoBackOnDisable);
        EXPECT_GT(table.PoolObjects[i].ObjectCount, 0);
    }
    Vond::Content::FillPoolTable(table, {"Sparks", [](Engine::Object&) {}});
    EXPECT_EQ(table.PoolObjects[3].ObjectTemplate.name, "Sparks");
}

TEST_F(DropFixture, CoinsAreHeardAsTheyReachTheCounter) {
    // Nobody renders the mixer here, so a sound once played reads as playing
    // until it is stopped.
    Engine::AudioSource& collect = *Hub().GetAudioManager()->Entry(AudioID::Collect)->Source.Get();
    for (bool fly : {true, false}) {
        // The sound of the previous turn would still read as playing and fail the first check.
        collect.Stop();
        const int before = Coins();
        Drop(fly);
        // The sound is checked before each step, so it may start no earlier than the frame in
        // which the balance changes.
        for (int i = 0; i < 180 && Coins() == before; ++i) {
            EXPECT_FALSE(collect.IsPlaying()) << "heard before the coins arrive, fly " << fly;
            Frames(1);
        }
        EXPECT_EQ(Coins(), before + 25);
        EXPECT_TRUE(collect.IsPlaying()) << "fly " << fly;
    }
}
