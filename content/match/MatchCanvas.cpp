#include "content/match/MatchCanvas.hpp"

#include "content/models/MatchLooks.hpp"
#include "content/models/Parts.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/match/aim/DunksIndicatorController.hpp"
#include "game/match/aim/ServeIndicatorController.hpp"
#include "game/match/joystick/DynamicJoystick.hpp"
#include "game/match/rally/StartScreenControl.hpp"
#include "game/menus/SafeArea.hpp"

namespace Vond::Content {

using Engine::Object;
using Engine::Ui::RectTransform;

namespace {

constexpr glm::vec4 kClear{0.0f};
constexpr glm::vec4 kSandWhite{1.0f, 0.97f, 0.9f, 1.0f};
const glm::vec4 kNavy = Engine::Rgb(0x16204A);
const glm::vec4 kInk = Engine::Rgb(0x0F1A33);
const glm::vec4 kWarm = Engine::Rgb(0xFFB627);
// The joystick in navy, see-through: white is the ball's and the court lines'
// colour, and an opaque stick over the sand competes with the ball.
const glm::vec4 kJoystickRing = Engine::Rgb(0x16204A, 0.42f);
const glm::vec4 kJoystickKnob = Engine::Rgb(0x16204A, 0.5f);

RectTransform& Stretch(Object& object) {
    auto& rect = RectTransform::Of(object);
    rect.anchorMin = glm::vec2(0.0f);
    rect.anchorMax = glm::vec2(1.0f);
    rect.sizeDelta = glm::vec2(0.0f);
    return rect;
}

// A plain element at `anchor` of its parent, centred on `position` (canvas units).
RectTransform& Place(Object& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& rect = RectTransform::Of(object);
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Engine::Ui::Image& Fill(Object& object, const char* sprite, glm::vec4 colour) {
    auto& image = object.AddComponent<Engine::Ui::Image>();
    image.sprite = sprite;
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

Engine::Ui::Text& Caption(Object& object, const char* text, float fontSize, glm::vec4 colour) {
    auto& label = object.AddComponent<Engine::Ui::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = colour;
    label.outline = true;
    label.outlineColor = kInk;
    label.outlineWidth = fontSize > 80.0f ? 5.0f : 3.0f;
    return label;
}

// The score as "3 – 1" in the top centre on a dark board, each number in its
// team's shirt colour, with the player's badge beside the player's number and
// the opponent's ("EnemyFlag") beside theirs, so the sides read without words.
void BuildScoreBoard(Object& panel) {
    const glm::vec4 player = PlayerLook().ShirtColour;
    const glm::vec4 enemy = EnemyLook(1).ShirtColour;
    Object& board = panel.CreateChild("ScoreBoard");
    auto& boardRect = Place(board, glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -40.0f), glm::vec2(440.0f, 140.0f));
    boardRect.pivot = glm::vec2(0.5f, 1.0f);
    Fill(board, "panel:56", Engine::Rgb(0x16204A, 0.88f));

    Object& mine = board.CreateChild("PlayerScoreText");
    Place(mine, glm::vec2(0.5f), glm::vec2(-110.0f, 0.0f), glm::vec2(170.0f, 130.0f));
    Caption(mine, "0", 104.0f, player);
    Object& dash = board.CreateChild("ScoreDash");
    Place(dash, glm::vec2(0.5f), glm::vec2(0.0f, 4.0f), glm::vec2(60.0f, 120.0f));
    Caption(dash, "\u2013", 88.0f, kSandWhite);
    Object& theirs = board.CreateChild("EnemyScoreText");
    Place(theirs, glm::vec2(0.5f), glm::vec2(110.0f, 0.0f), glm::vec2(170.0f, 130.0f));
    Caption(theirs, "0", 104.0f, enemy);

    // The player's badge: a chip in the pair's colour saying whose number is next to it.
    Object& you = board.CreateChild("PlayerBadge");
    Place(you, glm::vec2(0.5f), glm::vec2(-300.0f, 0.0f), glm::vec2(130.0f, 84.0f));
    Fill(you, "button:18", player);
    Object& youText = you.CreateChild("Caption");
    Place(youText, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(130.0f, 84.0f));
    Caption(youText, "YOU", 44.0f, kInk).outline = false;

    // The opponent's badge in its team colours: a field in the shirt colour
    // with a band in the shorts colour. The tournament swaps in a real flag
    // through the same image (sprite "flag:<country>", colour white, band off).
    Object& flag = board.CreateChild("EnemyFlag");
    Place(flag, glm::vec2(0.5f), glm::vec2(300.0f, 0.0f), glm::vec2(130.0f, 84.0f));
    Fill(flag, "button:18", enemy);
    Object& band = flag.CreateChild("Band");
    auto& bandRect = Place(band, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f, 24.0f));
    bandRect.anchorMin = glm::vec2(0.0f, 0.5f);
    bandRect.anchorMax = glm::vec2(1.0f, 0.5f);
    Fill(band, "", EnemyLook(1).ShortsColour);
    Object& badgeDot = flag.CreateChild("Emblem");
    Place(badgeDot, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(40.0f));
    Fill(badgeDot, "circle", kNavy);
}

Dunewave::DynamicJoystick& BuildJoystick(Object& parent) {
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
    ringImage.color = kJoystickRing;
    ringImage.raycastTarget = false;
    Object& knob = ring.CreateChild("Handle");
    RectTransform::Of(knob).sizeDelta = glm::vec2(kRing * 0.5f);
    auto& knobImage = knob.AddComponent<Engine::Ui::Image>();
    knobImage.sprite = "JoystickKnob";
    knobImage.color = kJoystickKnob;
    knobImage.raycastTarget = false;

    auto& stick = area.AddComponent<Dunewave::DynamicJoystick>();
    stick.Background.Reset(&ringRect);
    stick.Handle.Reset(&RectTransform::Of(knob));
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
    arrowImage.color = Engine::Rgb(0xFFF3D6, 0.55f); // see-through, so the athletes under it still show
    arrowImage.raycastTarget = false;

    T& indicator = catcherObject.AddComponent<T>();
    indicator.TargetImage.Reset(&arrowRect);
    indicator.Indicator.Reset(&pivotRect);
    indicator.TouchCatcher.Reset(&catcher);
    indicator.TestObject.Reset(&marker);
    indicator.TutorialHint.Reset(&hint);
    indicator.GroundLayermask = kGroundLayerMask;
    indicator.DistanceMultiplier = 0.35f; // a drag of a tenth of the height (after this) shows no arrow
    indicator.ArrowMaxLength = 420.0f;    // a long drag keeps the arrow off the athletes and the hint
    return indicator;
}

// The aim hint sits on a dark pill under the score and the dunk's timer: the
// serve view puts sea and sky there, the match view the beach beyond the
// court, clear of every athlete and of the arc's start.
Object& BuildHint(Object& parent) {
    Object& hint = parent.CreateChild("AimHint");
    Place(hint, glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -430.0f), glm::vec2(760.0f, 96.0f));
    Fill(hint, "rounded:48", Engine::Rgb(0x16204A, 0.7f));
    Object& caption = hint.CreateChild("Caption");
    Place(caption, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(760.0f, 96.0f));
    Caption(caption, "Drag and release to aim", 52.0f, kSandWhite);
    hint.SetActive(false);
    return hint;
}

// Where the dunk will land: a warm ring on the enemy sand, shown while the player aims.
void BuildDunkMarker(Object& marker) {
    AddPart(marker, "Ring",
            Engine::MeshBuilder::Ring(0.42f, 0.62f, 40, Engine::Rgb(0xFFB627), Engine::Rgb(0xFFE066, 0.6f)),
            {0.0f, 0.035f, 0.0f}, {}, Engine::Material::Transparent(glm::vec4(1.0f)));
    AddPart(marker, "Spot",
            Engine::MeshBuilder::Disc(0.16f, 24, Engine::Rgb(0xFFB627, 0.9f), Engine::Rgb(0xFFB627, 0.6f)),
            {0.0f, 0.036f, 0.0f}, {}, Engine::Material::Transparent(glm::vec4(1.0f)));
    marker.SetActive(false);
}

} // namespace

MatchCanvas BuildMatchCanvas(Engine::Scene& scene) {
    Object& canvasObject = scene.CreateObject("MatchCanvas");
    RectTransform::Of(canvasObject);
    canvasObject.AddComponent<Engine::Ui::Canvas>().sortOrder = kMatchCanvasSortOrder;
    Object& panel = canvasObject.CreateChild("GamePanel");
    Stretch(panel);

    // The score keeps below a notch, as the menus' top bars do.
    Object& safe = panel.CreateChild("SafeArea");
    Stretch(safe);
    safe.AddComponent<Vond::Managers::Menu::SafeArea>();
    BuildScoreBoard(safe);

    MatchCanvas built;
    built.Joystick = &BuildJoystick(panel);

    Object& serveMarker = scene.CreateObject("ServeAimMarker");
    Object& dunkMarker = scene.CreateObject("DunkAimMarker");
    BuildDunkMarker(dunkMarker);
    Object& hint = BuildHint(panel);
    auto& serve = BuildAim<Vond::Dunewave::ServeIndicatorController>(panel, "ServeAim", serveMarker, hint);
    // A comfortable drag of a third of the screen serves to mid-court (about 3 m
    // past the net); a drag of three quarters reaches the far line and beyond.
    serve.ShotDistanceMultiplier = 12.0f;
    built.ServeIndicator = &serve;

    auto& dunk = BuildAim<Vond::Dunewave::DunksIndicatorController>(panel, "DunkAim", dunkMarker, hint);
    dunk.ShotDistanceMultiplier = 7.0f; // the dunk's short box (z 1.5..3.9) needs no more
    // The dunk's timer: a warm fill on a dark rounded track, below the score.
    Object& barParent = panel.CreateChild("ProgressBarParent");
    Place(barParent, glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -330.0f), glm::vec2(560.0f, 52.0f));
    Fill(barParent, "panel:26", Engine::Rgb(0x16204A, 0.9f));
    Object& bar = barParent.CreateChild("ProgressBar");
    Stretch(bar).sizeDelta = glm::vec2(-14.0f);
    auto& barImage = Fill(bar, "rounded:19", kWarm);
    barImage.type = Engine::Ui::ImageType::Filled;
    barImage.fillMethod = Engine::Ui::FillMethod::Horizontal;
    barImage.SetFillAmount(0.0f);
    barParent.SetActive(false);
    dunk.ProgressBarParent.Reset(&barParent);
    dunk.ProgressBar.Reset(&barImage);
    built.DunkIndicator = &dunk;

    // Last, so it lies over the joystick and the aim areas while it is shown.
    Object& start = panel.CreateChild("StartScreen");
    Stretch(start);
    start.AddComponent<Engine::Ui::Image>().color = kClear; // the hint is drawn by the menus
    built.StartScreen = &start.AddComponent<Vond::Dunewave::StartScreenControl>();
    start.SetActive(false);
    return built;
}

} // namespace Vond::Content
