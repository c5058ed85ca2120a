#pragma once
// How much the picture may cost. Automatic lets the window back end decide from
// the machine (low on a software rasteriser, high on a GPU); the game sets Low or
// High when the player has chosen.

namespace Engine {

enum class RenderQuality {
    Automatic,
    Low,  // no multisampling; on a software rasteriser the 3D scene is drawn at a lower internal scale
    High, // multisampling where the rasteriser can afford it, the scene at full size
};

} // namespace Engine
