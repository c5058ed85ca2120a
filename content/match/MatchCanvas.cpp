#include "content/match/MatchCanvas.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/match/DunksIndicatorController.hpp"
#include "game/match/ServicesIndicatorController.hpp"
#include "game/match/StartScreenControl.hpp"
#include "game/match/joystick/DynamicJoystick.hpp"

namespace Dunewave::Content {

using Engine::Object;
using Engine::Ui::RectTransform;

namespace {

constexpr glm::vec4 kClear{0.0f};
constexpr glm::vec4 kSandWhite{1.0f, 0.97f, 0.9f, 1.0f};

RectTransform& Stretch(Object& object) {
    auto& rect = RectTransform::Of(object);
    rect.anchorMin = glm::vec2(0.0f);
    rect.anchorMax = glm::vec2(1.0f);
    rect.sizeDelta = glm::vec2(0.0f);
    return rect;
}

// A label pinned to the top edge at `anchorX` (fraction of the width).
Engine::Ui::Text& ScoreLabel(Object& parent, const char* name, float anchorX) {
    Object& label = parent.CreateChild(name);
    auto& rect = RectTransform::Of(label);
    rect.anchorMin = rect.anchorMax = glm::vec2(anchorX, 1.0f);
    rect.pivot = glm::vec2(0.5f, 1.0f);
    rect.anchoredPosition = glm::vec2(0.0f, -60.0f);
    rect.sizeDelta = glm::vec2(200.0f, 120.0f);
    auto& text = label.AddComponent<Engine::Ui::Text>();
    text.text = "0";
    text.fontSize = 96.0f;
    text.color = kSandWhite;
    text.outline = true;
    return text;
}

DynamicJoystick& BuildJoystick(Object& parent) {
    constexpr float kRing = 256.0f; // canvas units across the ring
    Object& area = parent.CreateChild("Joystick");
    Stretch(area);
    area.AddComponent<Engine::Ui::Image>().color = kClear; // takes touches anywhere, draws nothing
    area.AddComponent<Engine::Ui::CanvasGroup>().alpha = 0.0f;

    Object& ring = area.CreateChild("Background");
    auto& ringRect = ring.AddComponent<RectTransform>();
    ringRect.anchorMin = ringRect.anchorMax = glm::vec2(0.0f);
    ringRect.sizeDelta = glm::vec2(kRing);
    auto& ringImage = ring.AddComponent<Engine::Ui::Image>();
    ringImage.sprite = "JoystickRing";
    ringImage.raycastTarget = false;
    Object& knob = ring.CreateChild("Handle");
    RectTransform::Of(knob).sizeDelta = glm::vec2(kRing * 0.5f);
    auto& knobImage = knob.AddComponent<Engine::Ui::Image>();
    knobImage.sprite = "JoystickKnob";
    knobImage.raycastTarget = false;

    auto& stick = area.AddComponent<DynamicJoystick>();
    stick.background.Reset(&ringRect);
    stick.handle.Reset(&RectTransform::Of(knob));
    stick.Initialize();
    return stick;
}

// A full-screen catcher holding `T`, with the arrow under a pivot that moves to the finger.
template <typename T> T& BuildAim(Object& parent, const char* name, Object& marker, Object& hint) {
    Object& catcherObject = parent.CreateChild(name);
    Stretch(catcherObject);
    auto& catcher = catcherObject.AddComponent<Engine::Ui::Image>();
    catcher.color = kClear;
    catcher.raycastTarget = false; // opened by the indicator

    Object& pivot = catcherObject.CreateChild("Indicator");
    auto& pivotRect = RectTransform::Of(pivot);
    pivotRect.anchorMin = pivotRect.anchorMax = glm::vec2(0.0f);
    pivotRect.sizeDelta = glm::vec2(0.0f);
    Object& arrow = pivot.CreateChild("Arrow");
    auto& arrowRect = RectTransform::Of(arrow);
    arrowRect.pivot = glm::vec2(0.5f, 0.0f); // grows from the touch-down point toward the finger
    arrowRect.sizeDelta = glm::vec2(0.0f);
    auto& arrowImage = arrow.AddComponent<Engine::Ui::Image>();
    arrowImage.sprite = "AimArrow";
    arrowImage.raycastTarget = false;

    T& indicator = catcherObject.AddComponent<T>();
    indicator.targetImage.Reset(&arrowRect);
    indicator.indicator.Reset(&pivotRect);
    indicator.touchCatcher.Reset(&catcher);
    indicator.testObject.Reset(&marker);
    indicator.tutorialHint.Reset(&hint);
    indicator.groundLayermask = kGroundLayerMask;
    indicator.distanceMultiplier = 0.35f; // a drag of a tenth of the height (after this) shows no arrow
    return indicator;
}

Object& BuildHint(Object& parent) {
    Object& hint = parent.CreateChild("AimHint");
    auto& rect = RectTransform::Of(hint);
    rect.anchorMin = rect.anchorMax = glm::vec2(0.5f, 0.0f);
    rect.anchoredPosition = glm::vec2(0.0f, 520.0f);
    rect.sizeDelta = glm::vec2(900.0f, 100.0f);
    auto& text = hint.AddComponent<Engine::Ui::Text>();
    text.text = "Drag and release to aim";
    text.fontSize = 56.0f;
    text.color = kSandWhite;
    text.outline = true;
    hint.SetActive(false);
    return hint;
}

} // namespace

MatchCanvas BuildMatchCanvas(Engine::Scene& scene) {
    Object& canvasObject = scene.CreateObject("MatchCanvas");
    RectTransform::Of(canvasObject);
    canvasObject.AddComponent<Engine::Ui::Canvas>().sortOrder = kMatchCanvasSortOrder;
    Object& panel = canvasObject.CreateChild("GamePanel");
    Stretch(panel);

    ScoreLabel(panel, "PlayerScoreText", 0.2f);
    ScoreLabel(panel, "EnemyScoreText", 0.8f);
    Object& flag = panel.CreateChild("EnemyFlag");
    auto& flagRect = RectTransform::Of(flag);
    flagRect.anchorMin = flagRect.anchorMax = glm::vec2(0.8f, 1.0f);
    flagRect.pivot = glm::vec2(0.5f, 1.0f);
    flagRect.anchoredPosition = glm::vec2(0.0f, -190.0f);
    flagRect.sizeDelta = glm::vec2(120.0f, 80.0f);
    auto& flagImage = flag.AddComponent<Engine::Ui::Image>();
    flagImage.sprite = "FlagUnknown"; // the tournament screen names the opponent's flag once it exists
    flagImage.raycastTarget = false;

    MatchCanvas built;
    built.joystick = &BuildJoystick(panel);

    Object& serveMarker = scene.CreateObject("ServeAimMarker");
    Object& dunkMarker = scene.CreateObject("DunkAimMarker");
    Object& hint = BuildHint(panel);
    auto& serve = BuildAim<Vond::Dunewave::ServicesIndicatorController>(panel, "ServeAim", serveMarker, hint);
    // A comfortable drag of a third of the screen serves to mid-court (about 3 m
    // past the net); a drag of three quarters reaches the far line and beyond.
    serve.shotDistanceMultiplier = 12.0f;
    built.serveIndicator = &serve;

    auto& dunk = BuildAim<Vond::Dunewave::DunksIndicatorController>(panel, "DunkAim", dunkMarker, hint);
    dunk.shotDistanceMultiplier = 7.0f; // the dunk's short box (z 1.5..3.9) needs no more
    Object& barParent = panel.CreateChild("ProgressBarParent");
    auto& barRect = RectTransform::Of(barParent);
    barRect.anchorMin = barRect.anchorMax = glm::vec2(0.5f, 1.0f);
    barRect.anchoredPosition = glm::vec2(0.0f, -340.0f);
    barRect.sizeDelta = glm::vec2(600.0f, 40.0f);
    barParent.AddComponent<Engine::Ui::Image>().raycastTarget = false;
    Object& bar = barParent.CreateChild("ProgressBar");
    Stretch(bar);
    auto& barImage = bar.AddComponent<Engine::Ui::Image>();
    barImage.type = Engine::Ui::ImageType::Filled;
    barImage.fillMethod = Engine::Ui::FillMethod::Horizontal;
    barImage.SetFillAmount(0.0f);
    barImage.raycastTarget = false;
    barParent.SetActive(false);
    dunk.ProgressBarParent.Reset(&barParent);
    dunk.ProgressBar.Reset(&barImage);
    built.dunkIndicator = &dunk;

    // Last, so it lies over the joystick and the aim areas while it is shown.
    Object& start = panel.CreateChild("StartScreen");
    Stretch(start);
    start.AddComponent<Engine::Ui::Image>().color = kClear; // the hint is drawn by the menus
    built.startScreen = &start.AddComponent<Vond::Dunewave::StartScreenControl>();
    start.SetActive(false);
    return built;
}

} // namespace Dunewave::Content
