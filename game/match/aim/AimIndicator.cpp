/*
 * Turns pointer and key input into an aim on the ground. The pointer handlers and ReadKeys just
 * record a position and raise pending flags; InputStep, subscribed by OpenInput, consumes them
 * once a frame and calls TouchDown, Hold and Release. Those cast the screen point onto the ground,
 * derive direction and distance from the touch-down point, move the aim marker and pass its
 * position to the Held and Released hooks. An active subscription is what counts as open, so after
 * StopInput pointer events are ignored until the next OpenInput.
 */
#include "game/match/aim/AimIndicator.hpp"

#include "engine/core/Input.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/timer/Timers.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace Vond::Dunewave {

float AimIndicator::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

glm::vec3 AimIndicator::AimPoint(glm::vec3 direction, float distancePixels, float screenHeight,
                                 float shotDistanceMultiplier, const Bounds& bounds) {
    // k is the aim distance in metres: with the default multiplier of 7, a 540 pixel drag on a
    // 1080 pixel screen gives 7 * 0.5 * 0.75 = 2.625. A screen without height gives 0 instead of a
    // division by zero.
    const float k = screenHeight > 0.0f
                        ? shotDistanceMultiplier * (distancePixels / screenHeight) * kDistanceShare
                        : 0.0f;
    // Each axis is clamped on its own, so a long diagonal drag slides along the edge of the
    // bounds. Bounds that leave out zero push even an empty drag to their nearest edge.
    return {Clamp(k * direction.x, bounds.XMin, bounds.XMax), 0.0f,
            Clamp(k * direction.z, bounds.ZMin, bounds.ZMax)};
}

float AimIndicator::ArrowFollow(float deltaTime) const {
    // At 60 frames a second this is about 0.167 of the remaining gap; frames of 0.1 s or longer
    // close it completely, and the clamp keeps the arrow from overshooting.
    return std::clamp(deltaTime * 10.0f, 0.0f, 1.0f);
}

void AimIndicator::ShowHint(bool show) {
    if (Engine::Object* hint = TutorialHint.Get()) {
        hint->SetActive(show);
    }
}

void AimIndicator::SetArrowSize(glm::vec2 size) {
    if (Engine::Ui::RectTransform* arrow = TargetImage.Get()) {
        arrow->sizeDelta = size;
    }
}

void AimIndicator::OpenInput() {
    TouchStart = false;
    held = false;
    pendingDown = pendingUp = false;
    pointerId = -1;
    closeTween.Kill();
    closeScaleTween.Kill();
    TargetSize = glm::vec2(0.0f);
    SetArrowSize(glm::vec2(0.0f));
    if (Engine::Ui::RectTransform* arrow = TargetImage.Get()) {
        // CloseArrow shrinks the arrow's x and y scale to zero, so without this a reopened arrow
        // would stay invisible.
        arrow->Owner().SetLocalScale(glm::vec3(1.0f));
    }
    if (Engine::Ui::Image* catcher = TouchCatcher.Get()) {
        catcher->raycastTarget = true;
    }
    inputStep.Cancel();
    inputStep = GetRuntime().Get<Engine::Timers>().EveryFrame([this] { InputStep(); }).EndWith(*this);
}

void AimIndicator::StopInput() {
    inputStep.Cancel();
    held = false;
    pendingDown = pendingUp = false;
    pointerId = -1;
    if (Engine::Ui::Image* catcher = TouchCatcher.Get()) {
        catcher->raycastTarget = false;
    }
}

void AimIndicator::CloseArrow() {
    Engine::Ui::RectTransform* arrow = TargetImage.Get();
    if (!arrow) {
        return;
    }
    CloseSize = arrow->sizeDelta.y;
    closeTween.Kill();
    closeScaleTween.Kill();
    // The tween outlives this call, so its callback looks the arrow up through a reference at each
    // step instead of keeping the raw pointer.
    Engine::Ref<Engine::Ui::RectTransform> arrowRef(arrow);
    closeTween =
        Engine::Tweens::Float(GetRuntime(), CloseSize, 0.0f, kCloseTime, [this, arrowRef](float value) {
            CloseSize = value;
            TargetSize = glm::vec2(kArrowWidth, value);
            if (Engine::Ui::RectTransform* a = arrowRef.Get()) {
                a->sizeDelta = TargetSize;
            }
        }).LinkTo(arrow->Owner());
    closeScaleTween = Engine::Tweens::Scale(arrow->Owner(), glm::vec3(0.0f, 0.0f, 1.0f), kCloseTime)
                          .SetEase(Engine::Ease::InSine);
}

void AimIndicator::OnPointerDown(const Engine::Ui::PointerEventData& event) {
    if (!IsOpen() || pointerId >= 0) {
        return;
    }
    pointerId = event.pointerId;
    // A finger can take over a key aim, since pointerId is still -1 then; pendingDown starts the
    // drag afresh from the finger.
    keyAim = false;
    pointer = event.position;
    pendingDown = true;
    held = true;
}

void AimIndicator::OnDrag(const Engine::Ui::PointerEventData& event) {
    if (IsOpen() && event.pointerId == pointerId && !keyAim) {
        pointer = event.position;
    }
}

void AimIndicator::OnPointerUp(const Engine::Ui::PointerEventData& event) {
    if (!IsOpen() || event.pointerId != pointerId || keyAim) {
        return;
    }
    pointer = event.position;
    // A press and release between two frames leave both flags set with one shared position, so the
    // tap aims with zero length and gets no Hold.
    pendingUp = true;
    held = false;
    pointerId = -1;
}

void AimIndicator::ReadKeys() {
    const Engine::Input& input = GetRuntime().GetInput();
    const Engine::Screen& screen = GetRuntime().GetScreen();
    if (input.GetKeyDown(Engine::Key::Space) && pointerId < 0 && !held) {
        keyAim = true;
        held = true;
        pendingDown = true;
        pointer = glm::vec2(screen.width * 0.5f, screen.height * kKeyStartHeight);
        return;
    }
    if (!keyAim || !held) {
        return;
    }
    if (!input.GetKey(Engine::Key::Space)) {
        held = false;
        pendingUp = true;
        keyAim = false;
        return;
    }
    glm::vec2 push(0.0f);
    push.x += (input.GetKey(Engine::Key::Right) || input.GetKey(Engine::Key::D)) ? 1.0f : 0.0f;
    push.x -= (input.GetKey(Engine::Key::Left) || input.GetKey(Engine::Key::A)) ? 1.0f : 0.0f;
    push.y += (input.GetKey(Engine::Key::Up) || input.GetKey(Engine::Key::W)) ? 1.0f : 0.0f;
    push.y -= (input.GetKey(Engine::Key::Down) || input.GetKey(Engine::Key::S)) ? 1.0f : 0.0f;
    // Real time, so the virtual finger keeps its pace in the dunk's slow motion.
    const float step =
        kKeyAimSpeed * static_cast<float>(screen.height) * GetRuntime().GetTime().UnscaledDeltaTime();
    // Normalizing keeps a diagonal as fast as a straight push: on a 1080 pixel screen at 60 frames
    // a second, 0.8 * 1080 / 60 = 14.4 pixels a frame.
    pointer += Engine::Math::Normalize(push) * step;
    pointer.x = std::clamp(pointer.x, 0.0f, static_cast<float>(screen.width));
    pointer.y = std::clamp(pointer.y, 0.0f, static_cast<float>(screen.height));
}

void AimIndicator::InputStep() {
    if (readKeys) {
        ReadKeys();
    }
    if (pendingDown) {
        pendingDown = false;
        TouchDown(pointer);
    }
    if (held && TouchStart) {
        Hold(pointer);
    }
    if (pendingUp) {
        pendingUp = false;
        if (TouchStart) {
            Release(pointer);
        }
    }
}

// Writes point only on a hit; TouchDown and Aim ignore the result and rely on the old value
// surviving a miss.
bool AimIndicator::GroundPoint(glm::vec2 screen, glm::vec3& point) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return false;
    }
    Ray = camera->ScreenPointToRay(screen);
    auto hit = GetRuntime().Get<Engine::PhysicsSystem>().Raycast(Ray.origin, Ray.direction, kRayLength,
                                                                 GroundLayermask);
    if (!hit) {
        return false;
    }
    RaycastHit = *hit;
    point = hit->point;
    return true;
}

void AimIndicator::TouchDown(glm::vec2 screen) {
    TouchStart = true;
    downScreen = screen;
    if (Engine::Ui::RectTransform* pivot = Indicator.Get()) {
        pivot->SetPivotScreenPosition(screen);
    }
    // A miss keeps the previous start point.
    GroundPoint(screen, StartTouchPointWorldPosition);
    // Starting both points equal keeps the direction zero until a later cast finds different
    // ground.
    LastTouchPointWorldPosition = StartTouchPointWorldPosition;
}

void AimIndicator::Hold(glm::vec2 screen) {
    if (Engine::Ui::RectTransform* pivot = Indicator.Get(); pivot && screen.x != downScreen.x) {
        // Point the arrow's length (its up axis) from the touch-down point at the finger.
        const glm::vec2 d = screen - downScreen;
        // Zero degrees points up and positive turns counter-clockwise, hence the negated x: a drag
        // of 100 right and 100 up gives -45, a turn to the right.
        const float degrees = std::atan2(-d.x, d.y) * 57.29578f;
        pivot->Owner().SetLocalRotation(Engine::Math::Euler(0.0f, 0.0f, degrees));
    }
    Distance = glm::length(screen - downScreen);
    const float scaled = Distance * DistanceMultiplier;
    // Short drags show no arrow though they still aim: on a 1080 pixel screen the limit is 108
    // scaled units, about 309 pixels at the default 0.35. A 400 pixel drag scales to 140 and gives
    // a height of 238.
    TargetSize = scaled < static_cast<float>(GetRuntime().GetScreen().height / 10)
                     ? glm::vec2(0.0f)
                     : glm::vec2(kArrowWidth, std::min(scaled * kArrowStretch, ArrowMaxLength));
    if (Engine::Ui::RectTransform* arrow = TargetImage.Get()) {
        const float follow = ArrowFollow(GetRuntime().GetTime().DeltaTime());
        arrow->sizeDelta += (TargetSize - arrow->sizeDelta) * follow;
    }
    Aim(screen);
    Held(TestObject ? TestObject->Position() : glm::vec3(0.0f));
}

void AimIndicator::Aim(glm::vec2 screen) {
    // A miss keeps the last ground point.
    GroundPoint(screen, LastTouchPointWorldPosition);
    Direction = Engine::Math::Normalize(
        glm::vec3(LastTouchPointWorldPosition.x - StartTouchPointWorldPosition.x, 0.0f,
                  LastTouchPointWorldPosition.z - StartTouchPointWorldPosition.z));
    const glm::vec3 aim = AimPoint(Direction, Distance, static_cast<float>(GetRuntime().GetScreen().height),
                                   ShotDistanceMultiplier, AimBounds());
    if (Engine::Object* marker = TestObject.Get()) {
        marker->SetPosition(aim);
    }
}

void AimIndicator::Release(glm::vec2 screen) {
    // The release point counts: a tap, or a last move in the release frame,
    // would otherwise play the aim of an earlier frame (or of the last serve).
    Distance = glm::length(screen - downScreen);
    Aim(screen);
    Released(TestObject ? TestObject->Position() : glm::vec3(0.0f));
}

} // namespace Vond::Dunewave
