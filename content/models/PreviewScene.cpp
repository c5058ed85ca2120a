/*
 * Composes a still of the match for preview: court, camera, four athletes, ball, landing ring and
 * a HUD with fixed texts. BuildPreviewScene does the whole job and ends with BuildPreviewHud,
 * which can also be called alone on another scene. The athletes go through Place, and the HUD's
 * pieces through Element and Label. Nothing here reads game state, so scores, coins and positions
 * are literals.
 */
#include "content/models/PreviewScene.hpp"

#include "content/models/Athlete.hpp"
#include "content/models/AthletePoser.hpp"
#include "content/models/Ball.hpp"
#include "content/models/Court.hpp"
#include "content/models/MatchCamera.hpp"
#include "content/models/MatchLooks.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/VMath.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Vond::Content {
using Engine::Object;

namespace {

// Setting both anchors to the same point pins the element there, so `size` is its actual size and
// doesn't stretch with the parent. Anchors run from {0, 0} at the lower left to {1, 1} at the
// upper right, and positive y goes up.
Object& Element(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Object& o = parent.CreateChild(name);
    Engine::Ui::RectTransform& rt = Engine::Ui::RectTransform::Of(o);
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
}

// Anchored to the parent's centre, so `position` is an offset from there. The returned text can be
// adjusted further by the caller.
Engine::Ui::Text& Label(Object& parent, const char* name, const std::string& text, float size,
                        glm::vec2 position, glm::vec2 box) {
    Object& o = Element(parent, name, {0.5f, 0.5f}, position, box);
    Engine::Ui::Text& t = o.AddComponent<Engine::Ui::Text>();
    t.text = text;
    t.fontSize = size;
    t.outline = true;
    t.outlineColor = {0.06f, 0.12f, 0.25f, 1.0f};
    t.outlineWidth = 4.0f;
    return t;
}

// The template is built first and the root moved afterwards, so `at` and `yaw` replace any root
// pose the build may have set. The poser can only be found after the build too; a template without
// one is placed all the same and `phase` is ignored.
void Place(Engine::Scene& scene, const Engine::ObjectTemplate& tpl, glm::vec3 at, float yaw, float phase) {
    Object& o = scene.CreateObject(tpl.name);
    tpl.build(o);
    o.SetPosition(at);
    o.SetRotation(Engine::Math::Euler(0.0f, yaw, 0.0f));
    if (auto* poser = o.GetComponent<AthletePoser>()) {
        poser->Phase = phase;
    }
}

} // namespace

Object& BuildPreviewHud(Engine::Scene& scene) {
    Object& hud = scene.CreateObject("Hud");
    // Called for its effect: it gives the root a RectTransform before any child is anchored to it.
    Engine::Ui::RectTransform::Of(hud);
    hud.AddComponent<Engine::Ui::Canvas>().sortOrder = 10;

    // Score panel at the top centre, below where a notch would be.
    Object& panel = Element(hud, "ScorePanel", {0.5f, 1.0f}, {0.0f, -170.0f}, {430.0f, 150.0f});
    auto& panelImage = panel.AddComponent<Engine::Ui::Image>();
    panelImage.sprite = "panel";
    panelImage.color = {0.09f, 0.2f, 0.38f, 0.92f};
    // The chips mirror each other about the panel's centre. Their offsets are 260 apart and each
    // is 120 wide, which leaves a gap of 140 for the 60-wide dash.
    for (float side : {-1.0f, 1.0f}) {
        Object& chip = Element(panel, side < 0 ? "PlayerChip" : "EnemyChip", {0.5f, 0.5f},
                               {side * 130.0f, 0.0f}, {120.0f, 110.0f});
        auto& chipImage = chip.AddComponent<Engine::Ui::Image>();
        chipImage.sprite = "rounded:22";
        chipImage.color =
            side < 0 ? glm::vec4(0.99f, 0.72f, 0.15f, 1.0f) : glm::vec4(0.18f, 0.77f, 0.71f, 1.0f);
        Label(chip, "Score", side < 0 ? "2" : "1", 84.0f, {0.0f, 0.0f}, {120.0f, 110.0f});
    }
    Label(panel, "Dash", "-", 70.0f, {0.0f, 4.0f}, {60.0f, 110.0f});
    // Comes to 675 above the HUD's centre. Label anchors to the centre, so unlike the score panel
    // this line doesn't follow the top edge when the canvas height changes.
    Label(hud, "Round", "BEACH CUP  ·  SEMI-FINAL", 40.0f, {0.0f, 960.0f - 285.0f}, {900.0f, 60.0f});

    // The opponent's flag under their score, the coin purse and the upgrades at the top left.
    Object& flag = Element(panel, "EnemyFlag", {1.0f, 0.5f}, {70.0f, 0.0f}, {84.0f, 56.0f});
    flag.AddComponent<Engine::Ui::Image>().sprite = "FlagBrazil";
    Object& purse = Element(hud, "Coins", {0.0f, 1.0f}, {150.0f, -330.0f}, {230.0f, 84.0f});
    auto& purseImage = purse.AddComponent<Engine::Ui::Image>();
    purseImage.sprite = "rounded:42";
    purseImage.color = {0.06f, 0.12f, 0.25f, 0.55f};
    Element(purse, "Coin", {0.0f, 0.5f}, {42.0f, 0.0f}, {72.0f, 72.0f})
        .AddComponent<Engine::Ui::Image>()
        .sprite = "coin";
    Label(purse, "Amount", "1250", 52.0f, {30.0f, 0.0f}, {150.0f, 70.0f});
    // Each string is both the badge's object name and its glyph's sprite, so renaming one changes
    // the other.
    const char* icons[] = {"IconShoe", "IconFist", "IconTarget"};
    for (int i = 0; i < 3; ++i) {
        // The badges hang from the top right at -330, -450 and -570; at 100 high, that leaves 20
        // between them. The first is level with the coin purse.
        Object& badge = Element(hud, icons[i], {1.0f, 1.0f},
                                {-90.0f, -330.0f - 120.0f * static_cast<float>(i)}, {100.0f, 100.0f});
        auto& disc = badge.AddComponent<Engine::Ui::Image>();
        disc.sprite = "circle";
        disc.color = {0.18f, 0.77f, 0.71f, 0.95f};
        Element(badge, "Glyph", {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f})
            .AddComponent<Engine::Ui::Image>()
            .sprite = icons[i];
    }

    // The joystick zone in the lower left: a soft ring with its knob.
    Object& stick = Element(hud, "Joystick", {0.0f, 0.0f}, {230.0f, 300.0f}, {300.0f, 300.0f});
    auto& ring = stick.AddComponent<Engine::Ui::Image>();
    ring.sprite = "JoystickRing";
    ring.color = {1.0f, 1.0f, 1.0f, 0.55f};
    // A child of the ring, so it moves along with it and rests at its centre.
    Object& knob = Element(stick, "Knob", {0.5f, 0.5f}, {0.0f, 0.0f}, {130.0f, 130.0f});
    auto& knobImage = knob.AddComponent<Engine::Ui::Image>();
    knobImage.sprite = "JoystickKnob";
    knobImage.color = {1.0f, 1.0f, 1.0f, 0.8f};
    return hud;
}

// Adds to `scene` without clearing it, so a second call on the same scene would double everything.
void BuildPreviewScene(Engine::Scene& scene) {
    BuildCourt(scene);
    AddMatchCamera(scene);

    // The match's pair, in jerseys.
    AthleteLook player = PlayerLook();
    player.Clothes = ClothesStyle::Jersey;
    AthleteLook partner = PartnerLook();
    partner.Clothes = ClothesStyle::Jersey;
    AthleteLook enemy = EnemyLook(1);
    enemy.Clothes = ClothesStyle::Tee;
    AthleteLook enemy2 = EnemyLook(2);
    enemy2.Clothes = ClothesStyle::RashGuard;
    enemy2.HairClip = true; // the preview dresses both enemies with clips

    // The player's pair stands at negative z with a yaw near 0, the enemies at positive z with a
    // yaw near 180, so the two sides face each other across the net. Each athlete gets a different
    // phase.
    Place(scene, MakeAthleteTemplate(player, "PlayerCharacter"), {-1.25f, 0.0f, -3.6f}, 8.0f, 0.0f);
    Place(scene, MakeAthleteTemplate(partner, "PlayerPartner"), {1.4f, 0.0f, -2.2f}, -6.0f, 1.7f);
    Place(scene, MakeAthleteTemplate(enemy, "Enemy1"), {-1.2f, 0.0f, 4.4f}, 185.0f, 0.8f);
    Place(scene, MakeAthleteTemplate(enemy2, "Enemy2"), {1.3f, 0.0f, 2.6f}, 172.0f, 2.6f);

    const Engine::ObjectTemplate ball = MakeBallTemplate();
    Object& b = scene.CreateObject(ball.name);
    ball.build(b);
    // On the player's side, about 2 m above the net's top of 2.24 m.
    b.SetPosition({0.5f, 4.3f, -2.4f});

    // Where the ball will come down: the reaction ring, white core on a yellow-orange edge.
    Object& ring = scene.CreateObject("ReactionRing");
    // Lies just above the ground: the court's lines reach up to 0.012, so at 0.015 the ring would
    // still clear them.
    ring.SetPosition({-0.6f, 0.015f, -4.6f});
    Engine::Mesh rings =
        Engine::MeshBuilder::Ring(0.5f, 0.74f, 48, Engine::Rgb(0xFFD23F), Engine::Rgb(0xFF8C1A));
    // The white band is narrower than the coloured one, leaving 0.06 of colour inside and 0.08
    // outside. Raising it by 0.004 keeps the two surfaces from flickering through each other.
    rings.Append(Engine::MeshBuilder::Ring(0.56f, 0.66f, 48, Engine::Rgb(0xFFFFFF), Engine::Rgb(0xFFFFFF)),
                 Engine::MeshBuilder::At({0.0f, 0.004f, 0.0f}));
    // Unlit and free of fog, so the ring keeps its vertex colours whatever the scene's light and
    // distance.
    auto glow = Engine::Material::Unlit(glm::vec4(1.0f));
    glow->fog = false;
    ring.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Mesh>(std::move(rings)), glow);

    BuildPreviewHud(scene);
}

void RegisterPreviewScene(Engine::Runtime& runtime) {
    // Passes the builder's address only; nothing is built by this call itself.
    runtime.Scenes().Register(kPreviewSceneName, kPreviewScenePath, &BuildPreviewScene);
}

} // namespace Vond::Content
