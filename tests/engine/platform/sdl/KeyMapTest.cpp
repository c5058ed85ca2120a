/*
 * Checks how outside input and names turn into engine values: SDL keys and controller buttons into
 * engine keys, several key sources into one held state, a stick position into held or not, and
 * sprite names into shapes, icons and flags. The tests share no state. The key lookups answer
 * Key::None for what they do not map, and KeyCombiner ignores that value, so unmapped input needs
 * no check in between. Sprite names have fall-backs too: an unknown flag or a malformed
 * description still gives a drawable flag.
 */
#include "engine/platform/sdl/detail/KeyMap.hpp"
#include "engine/platform/sdl/detail/SpriteShape.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using namespace Engine::detail;

// Different inputs may share an engine key: the Back key and the controller's Start button both
// give Escape.
TEST(KeyMap, KeyboardAndControllerButtonsMapToEngineKeys) {
    EXPECT_EQ(KeyFromSdl(SDLK_a), Key::A);
    EXPECT_EQ(KeyFromSdl(SDLK_z), Key::Z);
    EXPECT_EQ(KeyFromSdl(SDLK_7), Key::Num7);
    EXPECT_EQ(KeyFromSdl(SDLK_F11), Key::F11);
    EXPECT_EQ(KeyFromSdl(SDLK_LEFT), Key::Left);
    EXPECT_EQ(KeyFromSdl(SDLK_AC_BACK), Key::Escape);
    EXPECT_EQ(KeyFromSdl(SDLK_CAPSLOCK), Key::None);
    EXPECT_EQ(KeyFromControllerButton(SDL_CONTROLLER_BUTTON_A), Key::Space);
    EXPECT_EQ(KeyFromControllerButton(SDL_CONTROLLER_BUTTON_START), Key::Escape);
    EXPECT_EQ(KeyFromControllerButton(SDL_CONTROLLER_BUTTON_DPAD_UP), Key::Up);
    EXPECT_EQ(KeyFromControllerButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), Key::None);
}

// Set reports the change in the combined state: 1 when the first source presses, -1 when the last
// one lets go, and 0 otherwise. Here keyboard down gives 1, stick down 0, keyboard up 0 and stick
// up -1.
TEST(KeyCombiner, KeyHeldByTwoSourcesIsReleasedOnlyByTheLast) {
    KeyCombiner keys;
    EXPECT_EQ(keys.Set(Key::Left, KeySource::Keyboard, true), 1);
    EXPECT_EQ(keys.Set(Key::Left, KeySource::ControllerStick, true), 0);
    EXPECT_EQ(keys.Set(Key::Left, KeySource::Keyboard, false), 0);
    EXPECT_TRUE(keys.Held(Key::Left));
    EXPECT_EQ(keys.Set(Key::Left, KeySource::ControllerStick, false), -1);
    EXPECT_FALSE(keys.Held(Key::Left));
    // Releasing what is not held, and unmapped keys, change nothing.
    EXPECT_EQ(keys.Set(Key::Left, KeySource::Keyboard, false), 0);
    EXPECT_EQ(keys.Set(Key::None, KeySource::Keyboard, true), 0);
    keys.Set(Key::Space, KeySource::ControllerButton, true);
    keys.Set(Key::Up, KeySource::Keyboard, true);
    // Space was pressed before Up but is listed after it, so the list does not follow the order of
    // pressing.
    EXPECT_EQ(keys.HeldKeys(), (std::vector<Key>{Key::Up, Key::Space}));
}

TEST(KeyCombiner, StickHasHysteresis) {
    EXPECT_FALSE(StickHeld(0.45f, false));
    EXPECT_TRUE(StickHeld(0.55f, false));
    EXPECT_TRUE(StickHeld(0.4f, true)) << "stays held between release and press thresholds";
    EXPECT_FALSE(StickHeld(0.3f, true));
    EXPECT_FALSE(StickHeld(-1.0f, false));
}

TEST(SpriteShape, NamesPickShapesAndBadArgumentsFallBack) {
    struct Case {
        const char* name;
        ShapeKind kind;
        float radius;
        float thickness;
        bool shadow;
    };
    // The number after the colon is the radius for button and rounded, and the thickness for ring.
    // A negative, non-numeric or NaN radius gives 24, the same as a panel without a number. NaN
    // needs its own case because ordered comparisons with it are false, so a plain test for less
    // than zero would let it through. An icon is known by the start of its name: beach_icon stays
    // a rectangle.
    const Case cases[] = {
        {"", ShapeKind::Rectangle, 0, 0, false},           {"Panel", ShapeKind::Rounded, 24, 0, true},
        {"button:40", ShapeKind::Rounded, 40, 0, true},    {"rounded:10", ShapeKind::Rounded, 10, 0, false},
        {"rounded:-5", ShapeKind::Rounded, 24, 0, false},  {"rounded:abc", ShapeKind::Rounded, 24, 0, false},
        {"rounded:nan", ShapeKind::Rounded, 24, 0, false}, {"CIRCLE", ShapeKind::Ellipse, 0, 0, false},
        {"ring:6", ShapeKind::Ring, 0, 6, false},          {"beach_icon", ShapeKind::Rectangle, 0, 0, false},
        {"JoystickRing", ShapeKind::Ring, 0, 14, false},   {"JoystickKnob", ShapeKind::Ellipse, 0, 0, true},
        {"AimArrow", ShapeKind::Arrow, 0, 0, false},       {"Coin", ShapeKind::Coin, 0, 0, false},
        {"IconTarget", ShapeKind::Icon, 0, 0, false},      {"FlagBrazil", ShapeKind::Flag, 6, 0, false},
    };
    for (const Case& c : cases) {
        const SpriteShape s = ShapeForSprite(c.name);
        EXPECT_EQ(s.kind, c.kind) << c.name;
        EXPECT_FLOAT_EQ(s.radius, c.radius) << c.name;
        EXPECT_FLOAT_EQ(s.thickness, c.thickness) << c.name;
        // Only the presence of a shadow is checked, so its strength can be tuned without touching
        // this table.
        EXPECT_EQ(s.shadowAlpha > 0.0f, c.shadow) << c.name;
    }
}

TEST(SpriteShape, IconsAndFlagsPickTheirDesign) {
    EXPECT_EQ(ShapeForSprite("IconShoe").glyph, static_cast<int>(IconGlyph::Shoe));
    EXPECT_EQ(ShapeForSprite("iconfist").glyph, static_cast<int>(IconGlyph::Fist));
    EXPECT_EQ(ShapeForSprite("ICONTARGET").glyph, static_cast<int>(IconGlyph::Target));

    // Sixteen countries, the player's first, each with its own design.
    const auto& countries = FlagCountries();
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(countries.size(), 16u);
    EXPECT_EQ(countries.front(), "USA");
    for (std::size_t i = 0; i < countries.size(); ++i) {
        const FlagDesign a = FlagFor(countries[i]);
        // The pennant is what unknown names get, so this catches a listed country that has no
        // design.
        EXPECT_NE(a.pattern, FlagPattern::Pennant) << countries[i];
        // Comparing only with earlier entries takes each pair once, 16 × 15 / 2 = 120 pairs.
        for (std::size_t j = 0; j < i; ++j) {
            const FlagDesign b = FlagFor(countries[j]);
            // The emblem colour is not compared, so two flags that differ in that alone count as
            // the same.
            const bool same = a.pattern == b.pattern && a.colours[0] == b.colours[0] &&
                              a.colours[1] == b.colours[1] && a.colours[2] == b.colours[2] &&
                              a.param == b.param && a.stripes == b.stripes;
            EXPECT_FALSE(same) << countries[i] << " looks like " << countries[j];
        }
    }
    // Sprite names: prefix with or without a colon, case and spaces ignored; unknowns get the pennant.
    EXPECT_EQ(ShapeForSprite("flag:Brazil").flag.colours[0], FlagFor("Brazil").colours[0]);
    EXPECT_EQ(ShapeForSprite("FLAGUNITED STATES").flag.pattern, FlagPattern::Stars);
    EXPECT_EQ(ShapeForSprite("FlagUnknown").flag.pattern, FlagPattern::Pennant);
    EXPECT_EQ(ShapeForSprite("Flag").flag.pattern, FlagPattern::Pennant);
}

// The nine fields are pattern number, stripe count, three hex colours, three numbers and the
// emblem colour. The numbers go to param.x, param.y and param.w, so the eighth field skips
// param.z. Colour bytes are scaled to 0..1: B7 is 183 / 255, about 0.72.
TEST(SpriteShape, ADescribedFlagDrawsWhatItsNameSpellsOut) {
    const SpriteShape shape = ShapeForSprite("flagdesign:1/3/0057B7/FFFFFF/FFD700/0.5/0.12/1/8C5A2B");
    EXPECT_EQ(shape.kind, ShapeKind::Flag);
    EXPECT_EQ(shape.flag.pattern, FlagPattern::Vertical);
    EXPECT_EQ(shape.flag.stripes, 3);
    EXPECT_FLOAT_EQ(shape.flag.colours[0].b, 0xB7 / 255.0f);
    EXPECT_FLOAT_EQ(shape.flag.colours[2].g, 0xD7 / 255.0f);
    EXPECT_FLOAT_EQ(shape.flag.param.x, 0.5f);
    EXPECT_FLOAT_EQ(shape.flag.param.y, 0.12f);
    EXPECT_FLOAT_EQ(shape.flag.param.w, 1.0f);
    EXPECT_FLOAT_EQ(shape.flag.emblem.r, 0x8C / 255.0f);
    // Anything short of the whole description is the pennant, never a half-read flag.
    for (const char* bad : {"flagdesign:", "flagdesign:1/3/0057B7/FFFFFF/FFD700/0/0/0",
                            "flagdesign:9/3/0057B7/FFFFFF/FFD700/0/0/0/FFFFFF",
                            "flagdesign:1/0/0057B7/FFFFFF/FFD700/0/0/0/FFFFFF",
                            "flagdesign:1/3/0057B7/FFFFFF/FFD7/0/0/0/FFFFFF",
                            "flagdesign:1/3/0057B7/FFFFFF/FFD700/x/0/0/FFFFFF",
                            "flagdesign:1.5/3/0057B7/FFFFFF/FFD700/0/0/0/FFFFFF"}) {
        // In turn the names have no fields, lack the emblem, use an unknown pattern 9, ask for
        // zero stripes, shorten a colour to four digits, put a letter where a number belongs, and
        // give a fractional pattern number.
        EXPECT_EQ(ShapeForSprite(bad).flag.pattern, FlagPattern::Pennant) << bad;
        // The kind must stay Flag, since other unknown names become a plain rectangle.
        EXPECT_EQ(ShapeForSprite(bad).kind, ShapeKind::Flag) << bad;
    }
}

} // namespace
