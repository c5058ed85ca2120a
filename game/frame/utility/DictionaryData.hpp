#pragma once
// One key/value entry of the asset lists that are looked up by key.

#include <string>

namespace Vond::Data {

template <typename T> struct DictionaryData {
    std::string Key;
    T Value{};

    void Dispose() {}
};

} // namespace Vond::Data
