#pragma once
// Pre-order walk of a canvas's active objects with each one's frame and
// inherited group state: the draw order the UI system uses.

#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/detail/Frame.hpp"

namespace Engine::Ui::detail {

template <typename F> void WalkObject(const Object& o, const Frame& frame, GroupState group, F& visit) {
    group = ApplyGroup(group, o);
    visit(o, frame, group);
    for (const auto& child : o.Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed()) {
            WalkObject(*child, ChildFrame(frame, *child), group, visit);
        }
    }
}

// visit(const Object&, const Frame&, const GroupState&) for the canvas object and every
// active object below it.
template <typename F> void WalkCanvas(const Canvas& canvas, F&& visit) {
    const Object& root = canvas.Owner();
    if (!root.ActiveInHierarchy()) {
        return;
    }
    GroupState above = root.Parent() ? GroupStateOf(*root.Parent()) : GroupState{};
    WalkObject(root, RootFrame(canvas), above, visit);
}

} // namespace Engine::Ui::detail
