/*
 * Holds plain pointers without owning them, so a camera must remove itself before it goes away.
 */
#include "engine/camera/VirtualCameras.hpp"

#include "engine/core/PointerList.hpp"

namespace Engine {

void VirtualCameras::Add(VirtualCamera& camera) {
    PointerList::AddOnce(enabled, camera);
}

void VirtualCameras::Remove(VirtualCamera& camera) {
    PointerList::Remove(enabled, camera);
}

} // namespace Engine
