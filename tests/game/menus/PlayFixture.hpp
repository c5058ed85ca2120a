#pragma once
// The menus over the real match scene, and a player who plays it as a person
// does, through the pointer only: a tap on the start screen starts the level,
// the autopilot at full skill steers the joystick and drags every serve and
// dunk to win a match, and a player who never steers and serves wide of the
// side line loses one. Nothing is raised on the bus or set in the match.

#include "MenuFixture.hpp"

#include "game/devtools/Autopilot.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/rally/MatchStreamManager.hpp"
#include "game/match/aim/ServeIndicatorController.hpp"
#include "game/menus/FailPanel.hpp"

#include <optional>

namespace MenusTest {

enum class MatchEnd { None, Won, Lost };

struct PlayFixture : MenuFixture {
    static constexpr double kMatchCap = 600.0; // game s: far beyond any seeded match
    static constexpr int kWinAttempts = 8;     // matches tried before a win counts as out of reach

    PlayFixture() { tinyMatch = false; }

    // The first tap on the loaded level's start screen, which must start it.
    void TapToStart() {
        const int before = CountPrefix("LevelStart");
        Tap(Centre());
        ASSERT_EQ(CountPrefix("LevelStart"), before + 1) << "the start screen did not take the tap";
    }

    MatchEnd EndSince(std::size_t mark) const {
        for (std::size_t i = mark; i < raised.size(); ++i) {
            if (raised[i].rfind("LevelSuccess", 0) == 0) {
                return MatchEnd::Won;
            }
            if (raised[i].rfind("LevelFail", 0) == 0) {
                return MatchEnd::Lost;
            }
        }
        return MatchEnd::None;
    }

    // Plays the started match until it ends, to win or to lose, and lifts the
    // finger; returns the end the match raised (None when capped).
    MatchEnd PlayOut(bool toWin, std::uint32_t seed = 17u) {
        const std::size_t mark = raised.size();
        std::optional<Vond::DevTools::Autopilot> pilot;
        if (toWin) {
            pilot.emplace(runtime, 1.0f, seed); // made after the start: it taps no start screen
        }
        int aimFrame = -1;
        for (int frame = 0; frame < static_cast<int>(kMatchCap * 60.0) && EndSince(mark) == MatchEnd::None;
             ++frame) {
            if (pilot) {
                pilot->BeforeFrame();
            } else {
                LoserFrame(aimFrame);
            }
            Frames(1);
        }
        Engine::Input& input = runtime.GetInput();
        if (input.PointerHeld()) {
            input.PointerUp(input.PointerPosition());
            Frames(1);
        }
        return EndSince(mark);
    }

    // From the loaded level's start screen to a won match. A lost one is
    // retried from its fail panel, as a player would, so the outcome does not
    // hang on the match's tuning; the level counter is the same either way.
    void WinFromTheStartScreen() {
        for (int attempt = 0; attempt < kWinAttempts; ++attempt) {
            TapToStart();
            const MatchEnd end = PlayOut(true, 17u + static_cast<std::uint32_t>(attempt));
            ASSERT_NE(end, MatchEnd::None) << "the match was capped";
            if (end == MatchEnd::Won) {
                return;
            }
            ASSERT_TRUE(SecondsUntil([&] { return Settled(Menus().FailPanel()); }, 4.0));
            const int loads = CountPrefix("LevelLoaded");
            Click("RetryButton");
            ASSERT_TRUE(SecondsUntil([&] { return CountPrefix("LevelLoaded") > loads; }, 4.0));
            Seconds(1.0); // past the loader's life
        }
        FAIL() << "no win in " << kWinAttempts << " matches";
    }

    void LoseFromTheStartScreen() {
        TapToStart();
        ASSERT_EQ(PlayOut(false), MatchEnd::Lost);
    }

    Vond::Dunewave::MatchStreamManager& Stream() {
        return *Vond::Dunewave::MatchClassesReferences::Instance()->MatchStreamManager.Get();
    }

private:
    // One frame of the losing player: it leaves the stick alone and drags each
    // of its serves across the whole screen, which aims wide of the side line.
    void LoserFrame(int& aimFrame) {
        auto* registry = Vond::Dunewave::MatchClassesReferences::Instance();
        auto* aim = registry ? registry->ServeIndicatorController.Get() : nullptr;
        Engine::Input& input = runtime.GetInput();
        constexpr int kSlideFrames = 10;
        const glm::vec2 from(40.0f, 800.0f);
        const glm::vec2 step(100.0f, 0.0f);
        if (aimFrame < 0) {
            if (aim && aim->IsOpen()) {
                input.PointerDown(from);
                aimFrame = 0;
            }
            return;
        }
        if (++aimFrame <= kSlideFrames) {
            input.PointerMove(from + step * static_cast<float>(aimFrame));
            return;
        }
        input.PointerUp(from + step * static_cast<float>(kSlideFrames));
        aimFrame = -1;
    }
};

} // namespace MenusTest
