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
    explicit IntArgs(int value) : Value(value) {}
    std::string Describe() const override;
    int Value;
};

class BoolArgs : public EventArgs {
public:
    explicit BoolArgs(bool value) : Value(value) {}
    std::string Describe() const override;
    bool Value;
};

class StringArgs : public EventArgs {
public:
    explicit StringArgs(std::string value) : Value(std::move(value)) {}
    std::string Describe() const override;
    std::string Value;
};

class CurrencyArgs : public EventArgs {
public:
    CurrencyArgs(int currencyId, int changeAmount, bool addIncrementally)
        : CurrencyId(currencyId), ChangeAmount(changeAmount), AddIncrementally(addIncrementally) {}
    std::string Describe() const override;
    int CurrencyId;
    int ChangeAmount;
    bool AddIncrementally;
};

class LevelLoadedArgs : public EventArgs {
public:
    LevelLoadedArgs(int tutorialLevelCount, int totalLevelCount, bool shuffle, bool sceneMode,
                    bool useManagerSceneLightSettings)
        : TutorialLevelCount(tutorialLevelCount), TotalLevelCount(totalLevelCount), Shuffle(shuffle),
          SceneMode(sceneMode), UseManagerSceneLightSettings(useManagerSceneLightSettings) {}
    std::string Describe() const override;
    int TutorialLevelCount;
    int TotalLevelCount;
    bool Shuffle;
    bool SceneMode;
    bool UseManagerSceneLightSettings;
};

class Vector3Args : public EventArgs {
public:
    Vector3Args() = default;
    explicit Vector3Args(glm::vec3 v) { FromVector(v); }
    Vector3Args(float x, float y, float z) : X(x), Y(y), Z(z) {}
    void FromVector(glm::vec3 v) {
        X = v.x;
        Y = v.y;
        Z = v.z;
    }
    void Reset() { X = Y = Z = 0.0f; }
    glm::vec3 ToVector() {
        ToVector3 = glm::vec3(X, Y, Z);
        return ToVector3;
    }
    std::string Describe() const override;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    glm::vec3 ToVector3{0.0f};
};

class CharacterArgs : public EventArgs {
public:
    explicit CharacterArgs(Vond::Dunewave::Character* value) : Value(value) {}
    std::string Describe() const override;
    Vond::Dunewave::Character* Value;
    // Set by the match so traces can name the athlete without the bus knowing athletes.
    static inline std::string (*describeValue)(const Vond::Dunewave::Character*) = nullptr;
};

class BallContactArgs : public EventArgs {
public:
    explicit BallContactArgs(Vond::Dunewave::BallContactInfo* value) : Value(value) {}
    std::string Describe() const override;
    Vond::Dunewave::BallContactInfo* Value;
    static inline std::string (*describeValue)(const Vond::Dunewave::BallContactInfo*) = nullptr;
};

class MatchResultArgs : public EventArgs {
public:
    explicit MatchResultArgs(Vond::LeagueSystem::PlayerMatchResult* value) : Value(value) {}
    Vond::LeagueSystem::PlayerMatchResult* Value;
};

} // namespace Vond::Managers::Events
