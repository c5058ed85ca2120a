#pragma once
// Values that remote tuning may override. With no remote source, refreshing a
// variable keeps its current value.

#include <string>

namespace Vond::Utility {

class ScriptableVariable {
public:
    virtual ~ScriptableVariable() = default;
    std::string Name; // the remote key
    virtual void GetFromRemote() {}
};

class BoolVariable : public ScriptableVariable {
public:
    bool Value = false;
    void GetFromRemote() override;
};

class FloatVariable : public ScriptableVariable {
public:
    float Value = 0.0f;
    void GetFromRemote() override;
};

class IntVariable : public ScriptableVariable {
public:
    std::string Name; // its own key, used instead of the base's
    int Value = 0;
    void GetFromRemote() override;
};

} // namespace Vond::Utility
