#pragma once
// Typed preference records: a store key, its default, and the cached value.
// Setting a record writes the store at once; reading returns the cache.

#include <string>

namespace Vond::Managers {

enum class PrefIntID : int { int1 = 0 };
enum class PrefFloatID : int { float1 = 0 };
enum class PrefStringID : int { string1 = 0 };

const char* PrefIDName(PrefIntID id);
const char* PrefIDName(PrefFloatID id);
const char* PrefIDName(PrefStringID id);

struct PrefIntData {
    std::string PrefName;
    int DefaultValue = 0;
    int _val = 0;
    void SetInt(int value);
    int GetIntValue() const { return _val; }
};

struct PrefFloatData {
    std::string PrefName;
    float DefaultValue = 0.0f;
    float _val = 0.0f;
    void SetFloat(float value);
    float GetFloatValue() const { return _val; }
};

struct PrefStringData {
    std::string PrefName;
    std::string DefaultValue;
    std::string _val;
    void SetString(const std::string& value);
    const std::string& GetStringValue() const { return _val; }
};

} // namespace Vond::Managers
