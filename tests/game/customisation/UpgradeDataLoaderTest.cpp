// The upgrade tables' file: a sound one reads, and each kind of damage is
// refused as a whole with one line naming the field.

#include "game/customisation/upgrades/UpgradeDataLoader.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Vond::Customisation::UpgradeDataLoader;

// One sound table; `extra` goes into its object, `levels` is its level list.
std::string Table(const char* name, const std::string& levels, const std::string& extra = "",
                  const char* valueMultiplier = "0.1") {
    // The level list is pasted in as raw text, so a case can damage it freely. The extra text
    // lands after the last field, before the closing brace, and must therefore bring its own
    // leading comma.
    return std::string("\"") + name + "\": { \"Name\": \"" + name +
           "\", \"Description\": \"d\", \"Icon\": \"IconShoe\", \"ValueMultiplier\": " + valueMultiplier +
           ", \"PriceMultiplier\": 10, \"UIMultiplier\": 10, \"Levels\": " + levels + extra + " }";
}

std::string File(const std::string& speed,
                 const std::string& power = Table("Power", "[{\"Value\": 0, \"Price\": 5}]", "", "0.01"),
                 const std::string& accuracy = Table("Accuracy", "[{\"Value\": 60, \"Price\": 5}]", "",
                                                     "0.5")) {
    // Power and accuracy default to sound tables, so a case can spoil one table and leave the
    // others alone. The first line also shows that the parser accepts comments.
    return "// comments are allowed\n{ " + speed + ", " + power + ", " + accuracy + " }";
}

// Runs from 5 to 5.5 and then gains 0.1 a level, which reaches 10.3 at level 49 and stays inside
// the allowed 1 to 20.
const std::string kSpeed =
    Table("Speed", "[{\"Value\": 5, \"Price\": 250}, {\"Value\": 5.5, \"Price\": 300}]");

TEST(UpgradeDataLoader, ReadsTheTablesUnderTheirSavedKeysWithTheGainsFilledIn) {
    std::string error;
    const auto tables = UpgradeDataLoader::Parse(File(kSpeed), "Upgrades.json", &error);
    ASSERT_TRUE(tables) << error;
    const auto& speed = *tables->Speed;
    // The text holds no saved key, so the loader supplies it for each table. Another key here
    // would leave levels already stored unread.
    EXPECT_EQ(speed.PlayerPrefCode, "UpgradeSpeed");
    EXPECT_EQ(tables->Power->PlayerPrefCode, "UpgradePower");
    EXPECT_EQ(tables->Accuracy->PlayerPrefCode, "UpgradeAccuracy");
    ASSERT_EQ(speed.Upgrade.size(), 2u);
    // The gain is not in the text either; it is the next value less this one, 5.5 - 5.
    EXPECT_FLOAT_EQ(speed.Upgrade[0].ValueIncrease, 0.5f);
    // The tolerance is wider here because subtracting two close floats can leave more error than
    // the strict comparison allows.
    EXPECT_NEAR(speed.Upgrade[1].ValueIncrease, 0.1f, 1e-5f)
        << "the last record gains what past the list adds";
    EXPECT_EQ(speed.UIMultiplier, 10);
    EXPECT_EQ(speed.Icon, "IconShoe");
}

TEST(UpgradeDataLoader, RefusesAFileItCannotUseNamingTheField) {
    // Each error is a part of the expected message. A misspelt table name is reported as the
    // missing Power. The range cases look past the written list: with a gain of -1 a single level
    // of 5 falls to 0 at level 5, and accuracy from 60 with a gain of 1 reaches 101 at level 41.
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"{", "Upgrades.json: (file): not valid JSON"},
        {File(kSpeed, Table("Powr", "[{\"Value\": 0, \"Price\": 5}]")),
         "Upgrades.json: Power: expected an object"},
        {File(Table("Speed", "[]")), "Upgrades.json: Speed.Levels: expected a list of at least one level"},
        {File(Table("Speed", "[{\"Value\": 5}]")), "Upgrades.json: Speed.Levels[0].Price: missing"},
        {File(Table("Speed", "[{\"Value\": 5, \"Price\": -1}]")),
         "Upgrades.json: Speed.Levels[0].Price: must not"},
        {File(Table("Speed", "[{\"Value\": 5, \"Price\": 1, \"Cost\": 2}]")),
         "Upgrades.json: Speed.Levels[0].Cost: unknown"},
        {File(Table("Speed", "[{\"Value\": 5, \"Price\": 1}]", ", \"MaxLevel\": 50")),
         "Upgrades.json: Speed.MaxLevel: unknown"},
        {File(Table("Speed", "[{\"Value\": 5, \"Price\": 1}]", "", "-1")),
         "Upgrades.json: Speed.Levels: level 5 comes to 0, outside 1 to 20"},
        // Power past 1 by level 49: 0 + 0.05 × 49.
        {File(kSpeed, Table("Power", "[{\"Value\": 0, \"Price\": 5}]", "", "0.05")),
         "Upgrades.json: Power.Levels: level 21 comes to 1.05, outside 0 to 1"},
        {File(kSpeed, Table("Power", "[{\"Value\": 0, \"Price\": 5}]", "", "0.01"),
              Table("Accuracy", "[{\"Value\": 60, \"Price\": 5}]", "", "1")),
         "Accuracy.Levels: level 41 comes to 101, outside 0 to 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared inside the loop so that a message from an earlier case cannot satisfy this one.
        std::string error;
        const auto tables = UpgradeDataLoader::Parse(c.text, "Upgrades.json", &error);
        // One bad field refuses the whole file, even when the other two tables are sound.
        EXPECT_FALSE(tables);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
