/*
 * Assembles touch controls from engine objects at run time and returns the control component. Both
 * builders start from TouchArea, which makes a canvas with one stretched child; the joystick also
 * gets two Disc objects, the ring under the area and the knob under the ring.
 */
#include "game/input/TouchControlBuilder.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/input/SwerveInput.hpp"
#include "game/input/TouchJoystick.hpp"

namespace Vond::InputSystem {

namespace {

using Engine::Ui::RectTransform;

Engine::Object& TouchArea(Engine::Object& parent, const char* name) {
    Engine::Object& canvasObject = parent.CreateChild(std::string(name) + "Canvas");
    RectTransform::Of(canvasObject);
    canvasObject.AddComponent<Engine::Ui::Canvas>().sortOrder = TouchControlBuilder::kSortOrder;

    Engine::Object& area = canvasObject.CreateChild(name);
    auto& rect = area.AddComponent<RectTransform>();
    // Anchors at 0 and 1 with a size delta of 0 make the area fill its parent canvas, whatever its
    // size.
    rect.anchorMin = glm::vec2(0.0f);
    rect.anchorMax = glm::vec2(1.0f);
    rect.sizeDelta = glm::vec2(0.0f);
    area.AddComponent<Engine::Ui::Image>().color = glm::vec4(0.0f); // takes touches, draws nothing
    return area;
}

Engine::Object& Disc(Engine::Object& parent, const char* name, const char* sprite, float size) {
    Engine::Object& disc = parent.CreateChild(name);
    auto& rect = disc.AddComponent<RectTransform>();
    rect.sizeDelta = glm::vec2(size);
    auto& image = disc.AddComponent<Engine::Ui::Image>();
    image.sprite = sprite;
    image.raycastTarget = false; // the area under it takes the touch
    return disc;
}

} // namespace

TouchJoystick& TouchControlBuilder::BuildTouchJoystick(Engine::Object& parent) {
    Engine::Object& area = TouchArea(parent, "TouchJoystick");
    Engine::Object& ring = Disc(area, "Background", "JoystickRing", kRingSize);
    auto& group = ring.AddComponent<Engine::Ui::CanvasGroup>();
    // Together with raycastTarget = false on the discs, this leaves touches to the area beneath.
    group.blocksRaycasts = false;
    Engine::Object& knob = Disc(ring, "Handler", "JoystickKnob", kKnobSize);

    // Added to the area object itself, since Initialize looks for the Image and RectTransform on
    // the control's owner.
    auto& joystick = area.AddComponent<TouchJoystick>();
    joystick.Background.Reset(&group);
    joystick.Handler.Reset(&knob);
    return joystick;
}

SwerveInput& TouchControlBuilder::BuildSwerveInput(Engine::Object& parent) {
    return TouchArea(parent, "SwerveInput").AddComponent<SwerveInput>();
}

} // namespace Vond::InputSystem
