#pragma once
// Routes touches to UI elements and gives the renderer the draw list.
//
// Draw order: overlay canvases over world-space ones; within each kind by sort
// order, ties by the order the canvases were enabled; inside a canvas, the
// hierarchy order (a parent before its children, earlier siblings first), so
// later elements draw over earlier ones. Inactive objects and disabled
// graphics are skipped with their subtrees' effects.
//
// Touches, in the input phase after the frame's input events are applied (see
// PointerEvents.hpp for the handler rules): the topmost raycast-target graphic
// under a touch is hit, except under a canvas group that does not block
// raycasts, through which touches pass to what is below. An enabled
// InputModule takes the input phase over from this routing (InputModule.hpp).

#include "engine/core/Ref.hpp"
#include "engine/core/System.hpp"
#include "engine/ui/UiDrawItem.hpp"

#include "engine/core/Input.hpp"

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <vector>

namespace Engine {
class Object;
class Runtime;
} // namespace Engine

namespace Engine::Ui {

class Canvas;
class Graphic;
class InputModule;
class Selectable;
struct PointerEventData;

class UiSystem : public System {
public:
    explicit UiSystem(Runtime& runtime) : runtime(runtime) {}
    SystemOrder Order() const override { return SystemOrder::Ui; }
    void OnInput() override;
    // Camera-facing canvases turn, then controls refresh their state tint.
    void OnLateFrame() override;

    // Canvases join while active and enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    std::vector<UiDrawItem> DrawList() const;

    // Modules join while enabled; the last one to join runs the input phase.
    void AddInputModule(InputModule& module);
    void RemoveInputModule(InputModule& module);
    // The module that runs the input phase, or null while the system routes touches itself.
    InputModule* ActiveInputModule() const;
    // The system's own touch routing, for a module that wants it as well.
    void RouteTouches();

    // The topmost graphic that takes touches at a screen point (pixels), or null.
    Graphic* Raycast(glm::vec2 screen) const;
    bool IsPointerOverUi(glm::vec2 screen) const { return Raycast(screen) != nullptr; }
    // Whether a touch at the point would reach `target`: the topmost graphic
    // that takes touches there is the target or lies inside it.
    bool IsFrontmostAt(const Object& target, glm::vec2 screen) const;
    // The graphic's object a held touch went down on, or null.
    Object* PressedObject(int pointerId) const;

private:
    struct Press {
        Ref<Object> hit;
        Ref<Object> down;
        Ref<Object> drag;
        Ref<Object> up;
        Ref<Object> click;
        Ref<Canvas> canvas;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
    };
    void Down(int id, glm::vec2 position);
    // What a drag or release of the held press `p` reports at `position` (screen pixels).
    static PointerEventData MovedEvent(const Press& p, int id, glm::vec2 position);
    void Drag(int id, glm::vec2 position);
    // A cancelled touch (it vanished without ending) releases but never clicks.
    void Up(int id, glm::vec2 position, bool cancelled = false);
    // Live root canvases in draw order, into `out` (kept, so a warm frame does not allocate).
    void FillDrawOrder(std::vector<Canvas*>& out) const;

    Runtime& runtime;
    std::vector<Canvas*> canvases; // enable order
    std::map<int, Press> presses;  // by touch id
    static constexpr std::size_t kSpareNodes = 10;
    std::vector<std::map<int, Press>::node_type> spareNodes; // released presses' nodes, for the next
    // The root canvases among them, in enable order, as of a hierarchy version.
    mutable std::vector<Canvas*> roots;
    mutable std::uint64_t rootsVersion = 0;
    mutable bool rootsValid = false;

    // After-frame tinting walks every object under every canvas; the controls it
    // finds only change with the hierarchy, so the walk is redone only when the
    // runtime's hierarchy version or the live canvases in draw order change.
    std::vector<Canvas*> live;
    std::vector<Canvas*> tintCanvases;
    std::vector<Selectable*> tintControls;
    std::uint64_t tintVersion = 0;
    bool tintValid = false;
    // Scratch for hit tests and the input phase (hit tests call no handlers, so never nest).
    mutable std::vector<Canvas*> raycastOrder;
    std::vector<Ref<InputModule>> inputModules; // enable order
    std::vector<Touch> touchScratch;
    std::vector<int> goneScratch;
};

} // namespace Engine::Ui
