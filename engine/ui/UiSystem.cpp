/*
 * Turns touches into pointer events, decides which graphic lies under a point, and produces the
 * draw list. Canvases are sorted back to front by FillDrawOrder(); drawing follows that order and
 * Raycast() walks it in reverse, so what is seen on top is also what is hit first. A press fixes
 * its down, drag, up and click targets when the touch lands, and later events look them up by
 * touch id. Handlers may change the scene or the press map while they run, so state is stored or
 * copied before they are called.
 */
#include "engine/ui/UiSystem.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputModule.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/detail/CanvasWalk.hpp"

#include <algorithm>
#include <array>

namespace Engine::Ui {
namespace {

// Calls call(h) for each handler of kind H on the object that is an active and
// enabled behaviour (false from call stops), without building a list.
template <typename H, typename Call> void ForEachHandlerOn(const Object& o, Call call) {
    for (const auto& c : o.Components()) {
        if (c->IsDestroyed()) {
            continue;
        }
        H* h = dynamic_cast<H*>(c.get());
        if (!h) {
            continue;
        }
        // The handler interfaces are not derived from Behaviour, so this casts sideways through
        // the whole object. A handler that is not a Behaviour gives null and is skipped.
        auto* b = dynamic_cast<Behaviour*>(h);
        if (b && b->IsActiveAndEnabled() && !call(*h)) {
            return;
        }
    }
}

template <typename H> bool HasHandler(const Object& o) {
    bool found = false;
    ForEachHandlerOn<H>(o, [&](H&) {
        found = true;
        // One match is enough, so the walk stops here.
        return false;
    });
    return found;
}

// The hit object or the nearest parent with a handler of kind H.
template <typename H> Object* Bubble(Object* from) {
    // Only active and enabled handlers count, so a disabled control lets the touch pass on to its
    // parents. A Selectable that is merely not interactable still stops it.
    for (Object* o = from; o; o = o->Parent()) {
        if (HasHandler<H>(*o)) {
            return o;
        }
    }
    return nullptr;
}

template <typename H, typename Call> void Execute(Object* target, Call call) {
    // The target was chosen at touch-down and may have been destroyed or switched off since then.
    if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) {
        return;
    }
    // The handlers are taken before any runs: a handler may add components.
    // Eight fit without the heap; more spill into a vector.
    std::array<H*, 8> few{};
    std::size_t count = 0;
    std::vector<H*> many;
    ForEachHandlerOn<H>(*target, [&](H& h) {
        if (count < few.size()) {
            few[count++] = &h;
        } else {
            // The ninth handler moves the first eight over, after which many holds the complete
            // list in order. That is why only one of the two lists is run below.
            if (many.empty()) {
                many.assign(few.begin(), few.end());
            }
            many.push_back(&h);
        }
        return true;
    });
    // The cast cannot give null here, because ForEachHandlerOn() passes on only handlers that are
    // Behaviours.
    auto run = [&](H* h) {
        // An earlier handler may have switched this one off.
        auto* b = dynamic_cast<Behaviour*>(h);
        if (b->IsActiveAndEnabled()) {
            call(*h);
        }
    };
    if (many.empty()) {
        for (std::size_t i = 0; i < count; ++i) {
            run(few[i]);
        }
    } else {
        for (H* h : many) {
            run(h);
        }
    }
}

// Every active object of the canvas in walk order, without frames or groups.
template <typename F> void VisitActive(const Object& o, F& visit) {
    // The starting object is visited without a check, so the caller has to make sure that it is
    // active.
    visit(o);
    for (const auto& child : o.Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed()) {
            VisitActive(*child, visit);
        }
    }
}

} // namespace

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) {
        canvases.push_back(&canvas);
        rootsValid = false;
    }
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases, &canvas);
    // The cached roots are raw pointers and may include this canvas, so they must be rebuilt
    // before the next use.
    rootsValid = false;
}

void UiSystem::FillDrawOrder(std::vector<Canvas*>& out) const {
    // Which canvases are roots only changes with the hierarchy; which are live is read each time.
    if (!rootsValid || rootsVersion != runtime.HierarchyVersion()) {
        roots.clear();
        for (Canvas* c : canvases) {
            if (c->IsRootCanvas()) {
                roots.push_back(c);
            }
        }
        rootsVersion = runtime.HierarchyVersion();
        rootsValid = true;
    }
    out.clear();
    for (Canvas* c : roots) {
        if (c->IsActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    // Stable insertion sort: a handful of canvases, and std::stable_sort takes a heap buffer.
    auto before = [](const Canvas* a, const Canvas* b) {
        bool aOverlay = a->renderMode == RenderMode::ScreenSpaceOverlay;
        bool bOverlay = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (aOverlay != bOverlay) {
            return bOverlay; // world-space canvases first, overlays over them
        }
        // Strictly less, so that canvases with equal sortOrder keep the order in which they were
        // added. A world-space canvas at 5 still comes before two overlays at 0, and the overlay
        // added first stays below the other.
        return a->sortOrder < b->sortOrder;
    };
    for (std::size_t i = 1; i < out.size(); ++i) {
        // Lifts the canvas out and shifts the ones that belong after it up by one slot until its
        // place is free.
        Canvas* c = out[i];
        std::size_t j = i;
        for (; j > 0 && before(c, out[j - 1]); --j) {
            out[j] = out[j - 1];
        }
        out[j] = c;
    }
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    FillDrawOrder(out);
    return out;
}

std::vector<UiDrawItem> UiSystem::DrawList() const {
    std::vector<UiDrawItem> out;
    for (const Canvas* canvas : CanvasesInDrawOrder()) {
        float ppu = canvas->ScaleFactor();
        detail::WalkCanvas(
            *canvas, [&](const Object& o, const detail::Frame& f, const detail::GroupState& g) {
                for (const Graphic* graphic : o.GetComponents<Graphic>()) {
                    if (!graphic->IsActiveAndEnabled()) {
                        continue;
                    }
                    UiDrawItem item;
                    item.graphic = graphic;
                    item.canvas = canvas;
                    glm::vec2 lo = f.localRect.min;
                    glm::vec2 hi = f.localRect.Max();
                    std::array<glm::vec2, 4> local{lo, glm::vec2(lo.x, hi.y), hi, glm::vec2(hi.x, lo.y)};
                    // Both corner sets are filled for either render mode.
                    for (std::size_t i = 0; i < 4; ++i) {
                        glm::vec2 c = detail::Apply(f.localToCanvas, local[i]);
                        item.screenCorners[i] = canvas->CanvasToScreenPoint(c);
                        item.worldCorners[i] = canvas->CanvasToWorldPoint(c);
                    }
                    item.color = graphic->TintedColor();
                    // Group alpha fades only the opacity; the colour channels stay as tinted.
                    item.color.a *= g.alpha;
                    item.pixelsPerUnit = ppu;
                    out.push_back(item);
                }
            });
    }
    return out;
}

bool UiSystem::IsFrontmostAt(const Object& target, glm::vec2 screen) const {
    const Graphic* hit = Raycast(screen);
    // A hit on a descendant counts as the target, so a button covered by its own icon is still
    // frontmost.
    return hit && (&hit->Owner() == &target || hit->Owner().IsChildOf(target));
}

Graphic* UiSystem::Raycast(glm::vec2 screen) const {
    // This scratch list is shared between calls to save allocations, so nothing run inside the
    // loop below may call Raycast() again.
    std::vector<Canvas*>& order = raycastOrder;
    FillDrawOrder(order);
    // Goes from the front canvas to the back and returns at the first one with a hit; canvases
    // further back are not looked at.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Canvas& canvas = **it;
        glm::vec2 point;
        if (!canvas.ScreenToCanvasPoint(screen, point)) {
            continue;
        }
        Graphic* top = nullptr;
        // Later in the walk is drawn later, so the last hit is the topmost.
        detail::WalkCanvas(canvas, [&](const Object& o, const detail::Frame& f, const detail::GroupState& g) {
            if (!g.blocksRaycasts) {
                return;
            }
            for (const auto& comp : o.Components()) {
                auto* graphic = dynamic_cast<Graphic*>(comp.get());
                if (!graphic || graphic->IsDestroyed() || !graphic->raycastTarget ||
                    !graphic->IsActiveAndEnabled()) {
                    continue;
                }
                if (std::abs(glm::determinant(f.localToCanvas)) < 1e-12f) {
                    continue; // scaled to nothing
                }
                // Testing in the graphic's own space keeps the check exact for rotated elements,
                // where canvas bounds would be too large.
                glm::vec2 local = detail::Apply(glm::inverse(f.localToCanvas), point);
                if (f.localRect.Contains(local)) {
                    top = graphic;
                }
            }
        });
        if (top) {
            return top;
        }
    }
    return nullptr;
}

Object* UiSystem::PressedObject(int pointerId) const {
    auto it = presses.find(pointerId);
    // Null both for an unknown touch and for one that went down on no graphic.
    return it == presses.end() ? nullptr : it->second.hit.Get();
}

void UiSystem::Down(int id, glm::vec2 position) {
    Press p;
    p.pressPosition = p.lastPosition = position;
    Graphic* hit = Raycast(position);
    if (hit) {
        Object* o = &hit->Owner();
        p.hit = o;
        // Each kind of handler is searched for separately, so a touch on a button inside a
        // draggable panel can press the button and drag the panel.
        p.down = Bubble<IPointerDownHandler>(o);
        p.drag = Bubble<IDragHandler>(o);
        p.up = Bubble<IPointerUpHandler>(o);
        p.click = Bubble<IPointerClickHandler>(o);
        p.canvas = detail::RootCanvasOf(*o);
    }
    // A press is stored even when it hit nothing. Otherwise RouteTouches() would take its end for
    // an unseen tap, and a finger sliding from empty space onto a button would click it.
    if (auto it = presses.find(id); it != presses.end()) {
        it->second = p;
    } else if (!spareNodes.empty()) {
        // Reuses a released press's map node: a tap in a warm match allocates nothing.
        std::map<int, Press>::node_type node = std::move(spareNodes.back());
        spareNodes.pop_back();
        // A map key can only be changed while its node is outside the map, so this comes before
        // the insert.
        node.key() = id;
        node.mapped() = p;
        presses.insert(std::move(node));
    } else {
        presses.emplace(id, p);
    }
    if (!hit) {
        return;
    }
    PointerEventData e;
    e.pointerId = id;
    e.position = e.pressPosition = position;
    e.hitObject = p.hit.Get();
    e.canvas = p.canvas.Get();
    e.eventCamera = e.canvas ? e.canvas->EventCamera() : nullptr;
    // Runs last, when the press is already in the map, so a handler that calls PressedObject()
    // finds it.
    Execute<IPointerDownHandler>(p.down.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

PointerEventData UiSystem::MovedEvent(const Press& p, int id, glm::vec2 position) {
    PointerEventData e;
    e.pointerId = id;
    e.position = position;
    // Measured from the last stored position, so the caller must build the event before it updates
    // lastPosition.
    e.delta = position - p.lastPosition;
    e.pressPosition = p.pressPosition;
    e.hitObject = p.hit.Get();
    e.canvas = p.canvas.Get();
    e.eventCamera = e.canvas ? e.canvas->EventCamera() : nullptr;
    return e;
}

void UiSystem::Drag(int id, glm::vec2 position) {
    auto it = presses.find(id);
    // An unmoved touch raises no drag, which lets RouteTouches() call this at touch-up without
    // checking for movement.
    if (it == presses.end() || position == it->second.lastPosition) {
        return;
    }
    Press& p = it->second;
    PointerEventData e = MovedEvent(p, id, position);
    p.lastPosition = position;
    Object* target = p.drag.Get(); // copy: the handler may start another press and rehash the map
    Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(e); });
}

void UiSystem::Up(int id, glm::vec2 position, bool cancelled) {
    auto it = presses.find(id);
    if (it == presses.end()) {
        return;
    }
    // The press is copied and taken out of the map before any handler runs, so a handler may start
    // a new press with the same id without having it erased afterwards.
    Press p = it->second;
    if (spareNodes.size() < kSpareNodes) {
        spareNodes.push_back(presses.extract(it));
        // Clears the parked node so that it keeps no references to the released press's objects.
        spareNodes.back().mapped() = Press{};
    } else {
        presses.erase(it);
    }
    PointerEventData e = MovedEvent(p, id, position);
    Execute<IPointerUpHandler>(p.up.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });

    Object* click = p.click.Get();
    // A cancelled touch has still sent its pointer-up above, so controls let go of their pressed
    // state, but it must not click.
    if (!click || cancelled) {
        return;
    }
    Graphic* releaseHit = Raycast(position);
    // Compares the click handlers' objects, not the graphics: going down on a button's label and
    // up on its icon is still a click. The raycast comes after the up handlers, so a graphic they
    // brought to the front can prevent it.
    if (releaseHit && Bubble<IPointerClickHandler>(&releaseHit->Owner()) == click) {
        e.hitObject = &releaseHit->Owner();
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
}

void UiSystem::AddInputModule(InputModule& module) {
    // Removing first avoids duplicates and moves a module that is added again to the end, where it
    // takes precedence.
    RemoveInputModule(module);
    inputModules.emplace_back(&module);
}

void UiSystem::RemoveInputModule(InputModule& module) {
    // Empty references are dropped in the same pass.
    std::erase_if(inputModules, [&](const Ref<InputModule>& m) { return !m || m.Get() == &module; });
}

InputModule* UiSystem::ActiveInputModule() const {
    for (auto it = inputModules.rbegin(); it != inputModules.rend(); ++it) {
        if (InputModule* m = it->Get()) {
            return m;
        }
    }
    return nullptr;
}

void UiSystem::OnInput() {
    if (InputModule* module = ActiveInputModule()) {
        module->Process(*this);
        return;
    }
    RouteTouches();
}

void UiSystem::RouteTouches() {
    // Copy: handlers may feed input or create canvases while we route.
    std::vector<Touch>& touches = touchScratch;
    // Assigning into the kept vector reuses its capacity from earlier frames.
    touches.assign(runtime.GetInput().Touches().begin(), runtime.GetInput().Touches().end());
    for (const Touch& t : touches) {
        switch (t.phase) {
        case TouchPhase::Began:
            if (presses.count(t.id)) {
                Up(t.id, t.position, true); // a press we never saw end
            }
            Down(t.id, t.position);
            break;
        case TouchPhase::Moved:
            Drag(t.id, t.position);
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
            if (!presses.count(t.id)) {
                Down(t.id, t.position); // down and up inside one frame: still a tap
            } else {
                // Delivers the last stretch of movement before the release; the pointer-up that
                // follows then has a delta of zero.
                Drag(t.id, t.position);
            }
            Up(t.id, t.position);
            break;
        }
    }
    // Touches that vanished without ending (input cleared, focus lost) release their targets.
    std::vector<int>& gone = goneScratch;
    gone.clear();
    for (const auto& [id, press] : presses) {
        bool present =
            std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == id; });
        if (!present) {
            // Ids are gathered first because Up() removes entries from the map, which would break
            // this iteration.
            gone.push_back(id);
        }
    }
    for (int id : gone) {
        // A vanished touch reports no position, so the last known one is used.
        Up(id, presses[id].lastPosition, true);
    }
}

void UiSystem::OnLateFrame() {
    // Turning canvases to the camera comes before the check below, so it also happens when nothing
    // is drawn.
    FillDrawOrder(live);
    for (Canvas* c : live) {
        if (c->faceCamera) {
            c->FaceCamera();
        }
    }
    // Tints only colour what is drawn; headless there is nobody to show them to.
    if (!runtime.GetScreen().drawn) {
        return;
    }
    if (!tintValid || tintVersion != runtime.HierarchyVersion() || tintCanvases != live) {
        // Rebuilt only when the hierarchy version or the list of live canvases has changed. The
        // entries are raw pointers, so HierarchyVersion() has to change whenever a control is
        // added, destroyed or switched with its object.
        tintControls.clear();
        for (Canvas* c : live) {
            const Object& root = c->Owner();
            // VisitActive() does not check its starting object, so that is done here.
            if (!root.ActiveInHierarchy()) {
                continue;
            }
            auto collect = [&](const Object& o) {
                for (const auto& comp : o.Components()) {
                    if (auto* s = dynamic_cast<Selectable*>(comp.get()); s && !comp->IsDestroyed()) {
                        tintControls.push_back(s);
                    }
                }
            };
            VisitActive(root, collect);
        }
        tintCanvases = live;
        tintVersion = runtime.HierarchyVersion();
        tintValid = true;
    }
    // Tinting writes colours only, so the list stays good while it runs.
    for (Selectable* s : tintControls) {
        // Applied to each control every drawn frame because interactable and the colours are plain
        // fields that announce no change.
        s->ApplyTint();
    }
}

} // namespace Engine::Ui
