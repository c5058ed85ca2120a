#pragma once
// The argument records of the bus. A publisher makes one record per raise (on
// its stack, or one reused object on hot paths) and every listener of that raise
// sees the same record; a listener must not keep it after its call returns.

#include <glm/vec3.hpp>
#include <string>

namespace Vond::Dunewave {
class Character;
struct BallContactInfo;
} // namespace Vond::Dunewave
namespace Vond::LeagueSystem {
struct PlayerMatchResult;
}

namespace Vond::Managers::Events {

class EventArgs {
public:
    virtual ~EventArgs() = default;
    // One line of "field=value" pairs for the event trace.
    virtual std::string Describe() const { return ""; }
};

class IntArgs : public EventArgs {
public:
    explicit IntArgs(int value) : value(value) {}
    std::string Describe() const override;
    int value;
};

class BoolArgs : public EventArgs {
public:
    explicit BoolArgs(bool value) : value(value) {}
    std::string Describe() const override;
    bool value;
};

class StringArgs : public EventArgs {
public:
    explicit StringArgs(std::string value) : value(std::move(value)) {}
    std::string Describe() const override;
    std::string value;
};

class CurrencyArgs : public EventArgs {
public:
    CurrencyArgs(int currencyId, int changeAmount, bool addIncrementally)
        : currencyId(currencyId), changeAmount(changeAmount), addIncrementally(addIncrementally) {}
    std::string Describe() const override;
    int currencyId;
    int changeAmount;
    bool addIncrementally;
};

class LevelLoadedArgs : public EventArgs {
public:
    LevelLoadedArgs(int tutorialLevelCount, int totalLevelCount, bool shuffle, bool sceneMode,
                    bool useManagerSceneLightSettings)
        : tutorialLevelCount(tutorialLevelCount), totalLevelCount(totalLevelCount), shuffle(shuffle),
          sceneMode(sceneMode), useManagerSceneLightSettings(useManagerSceneLightSettings) {}
    std::string Describe() const override;
    int tutorialLevelCount;
    int totalLevelCount;
    bool shuffle;
    bool sceneMode;
    bool useManagerSceneLightSettings;
};

class Vector3Args : public EventArgs {
public:
    Vector3Args() = default;
    explicit Vector3Args(glm::vec3 v) { FromVector(v); }
    Vector3Args(float x, float y, float z) : x(x), y(y), z(z) {}
    void FromVector(glm::vec3 v) {
        x = v.x;
        y = v.y;
        z = v.z;
    }
    void Reset() { x = y = z = 0.0f; }
    glm::vec3 ToVector() {
        toVector3 = glm::vec3(x, y, z);
        return toVector3;
    }
    std::string Describe() const override;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    glm::vec3 toVector3{0.0f};
};

class CharacterArgs : public EventArgs {
public:
    explicit CharacterArgs(Vond::Dunewave::Character* value) : value(value) {}
    std::string Describe() const override;
    Vond::Dunewave::Character* value;
    // Set by the match so traces can name the athlete without the bus knowing athletes.
    static inline std::string (*describeValue)(const Vond::Dunewave::Character*) = nullptr;
};

class BallContactArgs : public EventArgs {
public:
    explicit BallContactArgs(Vond::Dunewave::BallContactInfo* value) : value(value) {}
    std::string Describe() const override;
    Vond::Dunewave::BallContactInfo* value;
    static inline std::string (*describeValue)(const Vond::Dunewave::BallContactInfo*) = nullptr;
};

class MatchResultArgs : public EventArgs {
public:
    explicit MatchResultArgs(Vond::LeagueSystem::PlayerMatchResult* value) : value(value) {}
    Vond::LeagueSystem::PlayerMatchResult* value;
};

} // namespace Vond::Managers::Events
