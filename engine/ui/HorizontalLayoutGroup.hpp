#pragma once
// Lines up the active children of its object from left to right inside its
// rectangle. Nothing moves until Rebuild() is called, so controls that animate
// children (a tab button growing) rebuild on each step of their animation.

#include "engine/core/Component.hpp"
#include "engine/ui/Alignment.hpp"

namespace Engine::Ui {

struct Padding {
    float left = 0.0f;   // canvas units
    float right = 0.0f;  // canvas units
    float top = 0.0f;    // canvas units
    float bottom = 0.0f; // canvas units
};

class HorizontalLayoutGroup : public Component {
public:
    float spacing = 0.0f; // canvas units between neighbours
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft; // where the row sits in the free space
    // Share the inner width equally between the children (spacing subtracted).
    bool controlChildWidth = false;
    // Give every child the inner height.
    bool controlChildHeight = false;
    // Lay children out by their scaled size (a child at scale 1.2 takes 1.2 x its width).
    bool useChildScale = true;

    // Sets every active child's anchors to the upper-left corner and its anchored
    // position (and size, where controlled). Children without a RectTransform are skipped.
    void Rebuild();
};

} // namespace Engine::Ui
