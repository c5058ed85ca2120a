#pragma once
// Values that remote tuning may override. With no remote source, refreshing a
// variable keeps its current value.

#include <string>

namespace Vond::Utility {

class ScriptableVariable {
public:
    virtual ~ScriptableVariable() = default;
    std::string name; // the remote key
    virtual void GetFromRemote() {}
};

class BoolVariable : public ScriptableVariable {
public:
    bool value = false;
    void GetFromRemote() override;
};

class FloatVariable : public ScriptableVariable {
public:
    float value = 0.0f;
    void GetFromRemote() override;
};

class IntVariable : public ScriptableVariable {
public:
    std::string name; // its own key, used instead of the base's
    int value = 0;
    void GetFromRemote() override;
};

} // namespace Vond::Utility
