#pragma once
// Assets by key. The tables are filled by the content at start-up; so far the
// maps are empty and Initialize only marks them ready.

namespace Vond::Managers {

class AssetManager {
public:
    void Initialize() { initialized = true; }
    bool IsInitialized() const { return initialized; }

private:
    bool initialized = false;
};

} // namespace Vond::Managers
