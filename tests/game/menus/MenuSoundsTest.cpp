// The interface sounds a player expects: a click on every button tap, the till
// on a purchase that goes through, and nothing for one that does not.

#include "MenuFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/menus/Mainmenu.hpp"

using Vond::AudioID;
using Vond::Managers::Menu::Mainmenu;

namespace MenusTest {

using MenuSounds = MenuFixture;

namespace {
// Nobody renders the mixer in these tests, so a sound once played reads as
// playing until it is stopped: each check stops it first.
Engine::AudioSource& SourceOf(Vond::Managers::MainManager& hub, AudioID id) {
    return *hub.GetAudioManager()->Entry(id)->Source.Get();
}
} // namespace

TEST_F(MenuSounds, EveryButtonTapClicks) {
    Boot();
    Engine::AudioSource& click = SourceOf(Hub(), AudioID::Click);
    EXPECT_FALSE(click.IsPlaying()) << "nothing clicks by itself";
    for (const char* button : {"SettingsButton", "PlayButton"}) {
        click.Stop();
        Click(button);
        EXPECT_TRUE(click.IsPlaying()) << button;
    }
    EXPECT_FALSE(SourceOf(Hub(), AudioID::Buy).IsPlaying()) << "a tap is not a purchase";
}

TEST_F(MenuSounds, OnlyAPurchaseThatGoesThroughRingsTheTill) {
    Store().SetInt("Currency0", 500);
    Boot();
    Engine::AudioSource& till = SourceOf(Hub(), AudioID::Buy);
    Mainmenu* menu = Mainmenu::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->Buy(501));
    EXPECT_FALSE(menu->Buy(-100));
    EXPECT_FALSE(till.IsPlaying()) << "a refused purchase is silent";
    EXPECT_TRUE(menu->Buy(500));
    EXPECT_TRUE(till.IsPlaying());
}

} // namespace MenusTest
