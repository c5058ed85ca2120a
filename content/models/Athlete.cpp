/*
 * Builds a beach athlete as a tree of named, empty joints with meshes of simple solids hung on
 * them, then poses and scales it. BuildAthlete makes the skeleton and skin, and either fixes one
 * look's hair, top and pads in place or, when `dressed` is set, leaves them out. In the second
 * case BuildWardrobe hangs the alternatives on the same joints as hidden parts whose meshes are
 * made when first shown. It finds the joints by name, so the athlete must be built first and the
 * names must agree. Both routes share the mesh functions and offsets, so an item looks the same
 * either way.
 */
#include "content/models/Athlete.hpp"

#include "content/models/AthletePoser.hpp"
#include "content/models/Parts.hpp"
#include "engine/core/VMath.hpp"
#include "engine/render/BlobShadow.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/RigidBatch.hpp"
#include "game/customisation/skins/SkinPieces.hpp"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vond::Content {
namespace MB = Engine::MeshBuilder;
using Engine::Object;

namespace {

// Lengths in this file are taken before the templates scale the root by the look's Height, which
// is a factor and not a measure: at 1.1 these hips stand at 1.045.
constexpr float kHipHeight = 0.95f;
constexpr float kThigh = kAthleteThigh;
constexpr float kShin = kAthleteShin;

// Alpha is kept, so only the brightness changes. Nothing is clamped; the factors used here all lie
// below 1.
glm::vec4 Shade(glm::vec4 c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// A joint has no mesh of its own. Parts and further joints hang from it, so turning it swings
// everything below, which is how a pose reaches the limbs.
Object& Joint(Object& parent, const char* name, glm::vec3 at) {
    Object& j = parent.CreateChild(name);
    j.SetLocalPosition(at);
    return j;
}

// The cap and the darker back are common to all styles; the switch only adds to them, and a style
// without a case keeps that short cut. Everything is merged into one mesh, placed relative to
// kHairAt.
Engine::Mesh HairMesh(const AthleteLook& look) {
    const glm::vec4 c = look.HairColour;
    const glm::vec4 dark = Shade(c, 0.85f);
    Engine::Mesh hair = MB::Ellipsoid({0.228f, 0.17f, 0.228f}, 20, 14, c);
    hair.Append(MB::Ellipsoid({0.2f, 0.14f, 0.12f}, 16, 10, dark), MB::At({0.0f, -0.06f, -0.13f}));
    switch (look.Hair) {
    case HairStyle::Ponytail:
        hair.Append(MB::Sphere(0.05f, 10, 8, dark), MB::At({0.0f, 0.02f, -0.22f}));
        hair.Append(MB::Ellipsoid({0.065f, 0.17f, 0.065f}, 12, 10, c),
                    MB::At({0.0f, -0.13f, -0.27f}, {-15, 0, 0}));
        break;
    case HairStyle::Bun:
        hair.Append(MB::Sphere(0.095f, 14, 10, c), MB::At({0.0f, 0.17f, -0.07f}));
        break;
    case HairStyle::Spiky:
        for (int i = 0; i < 7; ++i) {
            const float a = static_cast<float>(i) / 7.0f * 6.2832f;
            // Seven spikes fan out round the crown, and the -0.2 tips the whole ring backwards.
            // For i = 0 the vector is (0, 1, 0.4), about (0, 0.93, 0.37) once normalised, leaning
            // towards the face by some 22 degrees.
            const glm::vec3 dir =
                glm::normalize(glm::vec3(std::sin(a) * 0.6f, 1.0f, std::cos(a) * 0.6f - 0.2f));
            // The same direction places the cone and tilts it, so its tip points away from the
            // head. The angle about z is negated because a positive turn there carries +y towards
            // -x.
            hair.Append(MB::Cone(0.06f, 0.16f, 8, c),
                        MB::At(dir * 0.17f, glm::degrees(glm::vec3(std::atan2(dir.z, dir.y), 0.0f,
                                                                   -std::atan2(dir.x, dir.y)))));
        }
        break;
    case HairStyle::Long:
        hair.Append(MB::Ellipsoid({0.2f, 0.3f, 0.11f}, 16, 12, c), MB::At({0.0f, -0.15f, -0.12f}));
        break;
    default:
        break;
    }
    return hair;
}

// Any style other than Cap and Visor falls through to the headband with its hanging tail, None
// included, which is why BuildHair tests for None before calling.
Engine::Mesh HatMesh(HatStyle style, glm::vec4 h) {
    Engine::Mesh hat;
    if (style == HatStyle::Cap) {
        hat.Append(MB::Ellipsoid({0.235f, 0.15f, 0.235f}, 20, 12, h), MB::At({0.0f, 0.05f, 0.0f}));
        hat.Append(MB::Ellipsoid({0.17f, 0.018f, 0.16f}, 16, 6, Shade(h, 0.8f)),
                   MB::At({0.0f, -0.04f, 0.2f}));
    } else if (style == HatStyle::Visor) {
        hat.Append(MB::Torus(0.215f, 0.025f, 24, 8, h), MB::At({0.0f, -0.02f, 0.0f}));
        hat.Append(MB::Ellipsoid({0.17f, 0.016f, 0.15f}, 16, 6, Shade(h, 0.8f)),
                   MB::At({0.0f, -0.03f, 0.2f}));
    } else {
        hat.Append(MB::Torus(0.215f, 0.03f, 24, 8, h), MB::At({0.0f, 0.0f, 0.0f}, {-8, 0, 0}));
        hat.Append(MB::Ellipsoid({0.05f, 0.09f, 0.03f}, 8, 6, h),
                   MB::At({0.05f, -0.08f, -0.23f}, {20, 0, 20}));
    }
    return hat;
}

Engine::Mesh ClipMesh(glm::vec4 colour) {
    Engine::Mesh clip = MB::Sphere(0.038f, 8, 6, colour);
    clip.Append(MB::Sphere(0.03f, 8, 6, colour), MB::At({0.0f, 0.045f, -0.03f}));
    return clip;
}

// These offsets are in the Head joint's space and serve both the fixed look and the wardrobe, so
// change them here alone. The skull's top is at 0.42, and the hair, centred at 0.31 with a
// half-height of 0.17, reaches 0.48 and covers it.
constexpr glm::vec3 kHairAt{0.0f, 0.31f, -0.03f};
constexpr glm::vec3 kHatAt{0.0f, 0.34f, -0.02f};
constexpr glm::vec3 kClipAt{0.19f, 0.3f, 0.03f};

void BuildHair(Object& head, const AthleteLook& look) {
    AddPart(head, "Hair", HairMesh(look), kHairAt);
    if (look.Hat != HatStyle::None) {
        AddPart(head, "Hat", HatMesh(look.Hat, look.HatColour), kHatAt);
    }
    if (look.HairClip) {
        AddPart(head, "HairClip", ClipMesh(look.ClipColour), kClipAt);
    }
}

// A part shown now, or hidden and made when first shown.
Object& Piece(bool hidden, Object& parent, const std::string& name, std::function<Engine::Mesh()> make,
              glm::vec3 at = glm::vec3(0.0f)) {
    // The hidden branch keeps `make` until the part is first shown, long after the caller has
    // returned, so the lambdas passed in must capture by value. The other branch runs it at once.
    return hidden ? AddHiddenPart(parent, name, std::move(make), at) : AddPart(parent, name, make(), at);
}

// Limb capsules keep 14 sides for a round silhouette but only 3 rings per cap: their ends sit
// inside the shoulder, hand, hip or foot, where nobody sees them.
// The clothed pieces of one arm: the shoulder ball, a sleeve and a cuff as the top needs.
std::vector<Object*> BuildTopArm(Object& shoulder, Object& elbow, const AthleteLook& look,
                                 const std::string& tag, bool hidden = false) {
    // The list lets BuildWardrobe tie the pieces to their shirt. BuildArm ignores it, since a
    // fixed top is never switched.
    std::vector<Object*> pieces;
    const glm::vec4 colour = look.ShirtColour;
    pieces.push_back(
        &Piece(hidden, shoulder, tag + "Shoulder", [colour] { return MB::Sphere(0.085f, 14, 10, colour); }));
    // A tank top ends at the shoulder ball, so it gets no sleeve.
    if (look.Clothes != ClothesStyle::Tank) {
        // Sleeves: short on tees and jerseys (with a hem band on jerseys), to the elbow on rash guards.
        const float length = look.Clothes == ClothesStyle::RashGuard ? 0.36f : 0.2f;
        const bool hem = look.Clothes == ClothesStyle::Jersey;
        auto sleeve = [colour, length, hem] {
            Engine::Mesh m = MB::Capsule(0.082f, length, 14, 3, colour);
            if (hem) {
                // The band is slightly wider than the sleeve, 0.085 against 0.082, so that it
                // shows. On the 0.2 long jersey sleeve it sits at -0.07, just above the lower end.
                m.Append(MB::Cylinder(0.085f, 0.035f, 14, Shade(colour, 0.7f)),
                         MB::At({0.0f, -length * 0.5f + 0.03f, 0.0f}));
            }
            return m;
        };
        // Lowering the centre by half the length keeps the upper end at the same height for both
        // lengths: a 0.2 sleeve is centred at -0.08 and a 0.36 one at -0.16.
        pieces.push_back(
            &Piece(hidden, shoulder, tag + "Sleeve", sleeve, {0.0f, -length * 0.5f + 0.02f, 0.0f}));
    }
    // The cuff hangs from the elbow and not the shoulder, so it follows the forearm when the arm
    // bends.
    if (look.Clothes == ClothesStyle::RashGuard) {
        pieces.push_back(&Piece(hidden, elbow, tag + "Cuff",
                                [colour] { return MB::Capsule(0.07f, 0.2f, 14, 3, colour); },
                                {0.0f, -0.07f, 0.0f}));
    }
    return pieces;
}

// The radius of 0.072 clears both the bare forearm at 0.062 and a rash guard's cuff at 0.07; a
// smaller pad would vanish inside the sleeve.
Object& AddArmPad(Object& elbow, const std::string& name, glm::vec4 colour, bool hidden = false) {
    return Piece(hidden, elbow, name, [colour] { return MB::Cylinder(0.072f, 0.14f, 14, colour); },
                 {0.0f, -0.14f, 0.0f});
}

// The pad turns with the shin. Its radius of 0.09 is just enough to enclose the shin at 0.078 and
// the thigh's end at 0.088.
Object& AddKneePad(Object& knee, const std::string& name, glm::vec4 colour, bool hidden = false) {
    return Piece(hidden, knee, name, [colour] { return MB::Cylinder(0.09f, 0.13f, 14, colour); },
                 {0.0f, -0.03f, 0.0f});
}

// `side` is -1 for left and 1 for right; it mirrors the x offset and picks the joint names that
// BuildWardrobe later looks up. With `dressed` set, the arm stays bare skin, because a fixed
// sleeve or pad would show through whichever outfit is chosen.
void BuildArm(Object& torso, const AthleteLook& look, float side, bool dressed) {
    Object& shoulder = Joint(torso, side < 0 ? "ShoulderL" : "ShoulderR", {side * 0.285f, 0.46f, 0.0f});
    AddPart(shoulder, "UpperArm", MB::Capsule(0.068f, 0.38f, 14, 3, look.Skin), {0.0f, -0.17f, 0.0f});
    Object& elbow = Joint(shoulder, side < 0 ? "ElbowL" : "ElbowR", {0.0f, -0.33f, 0.0f});
    if (!dressed) {
        BuildTopArm(shoulder, elbow, look, "");
    }
    // The hand is merged into the forearm's mesh, as there is no wrist joint to move it
    // separately.
    Engine::Mesh forearm = MB::Capsule(0.062f, 0.36f, 14, 3, look.Skin);
    forearm.Append(MB::Sphere(0.07f, 12, 8, look.Skin), MB::At({0.0f, -0.2f, 0.01f}));
    AddPart(elbow, "Forearm", std::move(forearm), {0.0f, -0.16f, 0.0f});
    if (look.ArmPads && !dressed) {
        AddArmPad(elbow, "ArmPad", look.PadColour);
    }
}

void BuildLeg(Object& hips, const AthleteLook& look, float side, bool dressed) {
    Object& hip = Joint(hips, side < 0 ? "HipL" : "HipR", {side * 0.11f, -0.02f, 0.0f});
    // The capsule is 0.1 longer than the bone and centred on its middle, so its rounded ends run
    // past the hip and knee and fill the gap when the leg bends.
    AddPart(hip, "Thigh", MB::Capsule(0.088f, kThigh + 0.1f, 14, 3, look.Skin), {0.0f, -kThigh * 0.5f, 0.0f});
    // The shorts' leg hangs from the hip joint, so it swings with the thigh, and at 0.1 against
    // 0.088 it stays outside the skin.
    AddPart(hip, "ShortsLeg", MB::Capsule(0.1f, 0.26f, 14, 3, look.ShortsColour), {0.0f, -0.08f, 0.0f});
    Object& knee = Joint(hip, side < 0 ? "KneeL" : "KneeR", {0.0f, -kThigh, 0.0f});
    Engine::Mesh shin = MB::Capsule(0.078f, kShin + 0.06f, 14, 3, look.Skin);
    AddPart(knee, "Shin", std::move(shin), {0.0f, -kShin * 0.5f, 0.0f});
    // The foot is a child of the knee, so it keeps its angle to the shin. It is set 0.05 forward,
    // which puts more of it in front of the leg than behind.
    AddPart(knee, "Foot", MB::RoundedBox({0.12f, 0.07f, 0.24f}, 0.035f, 4, Shade(look.Skin, 0.95f)),
            {0.0f, -kShin + 0.0f, 0.05f});
    if (look.LegPads && !dressed) {
        AddKneePad(knee, "KneePad", look.PadColour);
    }
}

Engine::Mesh ShirtMesh(const AthleteLook& look) {
    Engine::Mesh shirt = MB::RoundedBox({0.48f, 0.56f, 0.3f}, 0.14f, 6, look.ShirtColour);
    // A darker hem and side panels keep the torso readable against bright sand.
    shirt.Append(MB::RoundedBox({0.46f, 0.06f, 0.29f}, 0.03f, 3, Shade(look.ShirtColour, 0.78f)),
                 MB::At({0.0f, -0.25f, 0.0f}));
    if (look.Clothes == ClothesStyle::Jersey) {
        // A collar and side stripes in a darker shade.
        const glm::vec4 trim = Shade(look.ShirtColour, 0.62f);
        shirt.Append(MB::Torus(0.1f, 0.025f, 16, 6, trim), MB::At({0.0f, 0.27f, 0.0f}));
        for (float s : {-1.0f, 1.0f}) {
            // The stripes are 0.305 deep against the shirt's 0.3, so they stand out by 0.0025
            // front and back instead of sharing a surface with it and flickering.
            shirt.Append(MB::RoundedBox({0.04f, 0.44f, 0.305f}, 0.02f, 3, trim),
                         MB::At({s * 0.22f, -0.02f, 0.0f}));
        }
    }
    return shirt;
}

constexpr glm::vec3 kShirtAt{0.0f, 0.28f, 0.0f};

// The legs and the torso are both children of the hips, so moving the hips carries the whole
// figure, while turning the torso leaves the legs alone. `dressed` skips the shirt, sleeves, pads,
// hair, hat and clip, but the shorts are always built.
void BuildAthlete(Object& root, const AthleteLook& look, bool dressed) {
    Object& body = Joint(root, "Body", {0.0f, 0.0f, 0.0f});
    Object& hips = Joint(body, "Hips", {0.0f, kHipHeight, 0.0f});
    AddPart(hips, "Shorts", MB::RoundedBox({0.42f, 0.26f, 0.28f}, 0.1f, 5, look.ShortsColour),
            {0.0f, -0.03f, 0.0f});
    BuildLeg(hips, look, -1.0f, dressed);
    BuildLeg(hips, look, 1.0f, dressed);

    Object& torso = Joint(hips, "Torso", {0.0f, 0.08f, 0.0f});
    if (!dressed) {
        AddPart(torso, "Shirt", ShirtMesh(look), kShirtAt);
    }
    AddPart(torso, "Neck", MB::Cylinder(0.075f, 0.14f, 12, Shade(look.Skin, 0.92f)), {0.0f, 0.6f, 0.0f});
    BuildArm(torso, look, -1.0f, dressed);
    BuildArm(torso, look, 1.0f, dressed);

    Object& head = Joint(torso, "Head", {0.0f, 0.64f, 0.0f});
    Engine::Mesh face;
    face.Append(MB::Sphere(0.21f, 18, 12, look.Skin), MB::At({0.0f, 0.21f, 0.0f}));
    face.Append(MB::Sphere(0.04f, 8, 6, Shade(look.Skin, 0.93f)), MB::At({0.0f, 0.17f, 0.205f}));
    // One pass per side adds an eye and an ear. The eyes are turned 20 degrees outwards and tipped
    // back by 10 to lie along the curve of the skull.
    for (float s : {-1.0f, 1.0f}) {
        face.Append(MB::Ellipsoid({0.024f, 0.036f, 0.014f}, 8, 6, glm::vec4(0.12f, 0.1f, 0.12f, 1.0f)),
                    MB::At({s * 0.075f, 0.235f, 0.19f}, {-10, s * 20, 0}));
        face.Append(MB::Sphere(0.045f, 8, 6, look.Skin), MB::At({s * 0.205f, 0.2f, 0.0f}));
    }
    // The head sits on the neck joint, its centre one radius above it.
    AddPart(head, "Face", std::move(face), {0.0f, 0.0f, 0.0f});
    if (!dressed) {
        BuildHair(head, look);
    }

    root.AddComponent<Engine::BlobShadow>(0.48f, 0.42f);
    // Two dozen posed parts, one draw. The near pair stands 12 to 15 m from the match camera (some
    // 300 px tall at 1080 × 1920), the far pair 18 to 25 m: both draw coarse copies, the far one coarser.
    root.AddComponent<Engine::RigidBatch>().lowDetailDistance = 10.0f;
    root.AddComponent<AthletePoser>();
}

// A joint anywhere below `root`; the builder above made every one of them.
Object* FindDeep(Object& root, const std::string& name) {
    // The search goes depth first and the first match wins, the root included, so a joint's name
    // must not be reused by a part. Whole names are compared: the part "Shoulder" is not taken for
    // "ShoulderL".
    if (root.Name() == name) {
        return &root;
    }
    for (const auto& child : root.Children()) {
        if (Object* found = FindDeep(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

Object& Find(Object& root, const char* name) {
    Object* o = FindDeep(root, name);
    if (!o) {
        // A missing joint means a name here and one in the builder disagree, or the object is no
        // athlete; throwing stops the build before a part is hung in the wrong place.
        throw std::logic_error(std::string("the athlete has no joint ") + name);
    }
    return *o;
}

// One outfit model: the part on `main`, with its pieces on other joints hidden and shown with it.
Object& Model(Object& main, std::vector<Object*> pieces) {
    // The link is added only when there is something to link. The wardrobe's tops and pads always
    // have pieces: even a tank top brings two shoulder balls.
    if (!pieces.empty()) {
        auto& links = main.AddComponent<Vond::Customisation::SkinPieces>();
        for (Object* p : pieces) {
            links.Pieces.emplace_back(p);
        }
    }
    return main;
}

} // namespace

void PoseReady(Object& athlete, float crouch) {
    AthletePoser::Apply(athlete, ReadyPose(crouch));
}

Engine::ObjectTemplate MakeAthleteTemplate(const AthleteLook& look, const std::string& name) {
    // The look is captured by value because the template runs this each time it makes an athlete,
    // possibly after the caller's look is gone. Posing comes after building, since it needs the
    // joints.
    return Engine::ObjectTemplate{name, [look](Object& root) {
                                      BuildAthlete(root, look, false);
                                      PoseReady(root, 0.5f);
                                      root.SetLocalScale(glm::vec3(look.Height));
                                  }};
}

} // namespace Vond::Content

namespace Vond::Content {

// Expects an athlete built with `dressed` set; on a plain one the items would lie over the fixed
// clothes. Each list in the result keeps its slot's order, so entry i belongs to choice i.
// Everything starts hidden, and the caller decides what to show.
Wardrobe BuildWardrobe(Engine::Object& root, const AthleteLook& base, const WardrobeSlots& slots) {
    Wardrobe out;
    Object& head = Find(root, "Head");
    Object& torso = Find(root, "Torso");
    Object* shoulders[2] = {&Find(root, "ShoulderL"), &Find(root, "ShoulderR")};
    Object* elbows[2] = {&Find(root, "ElbowL"), &Find(root, "ElbowR")};
    Object* knees[2] = {&Find(root, "KneeL"), &Find(root, "KneeR")};
    for (const OutfitChoices& hair : slots.Hairs) {
        AthleteLook look = base;
        const AthleteLook chosen = LookFromChoices(hair);
        look.Hair = chosen.Hair;
        look.HairColour = chosen.HairColour;
        // The size is read before the new entry goes in, so the names count from zero with the
        // list: "Hair0" is entry 0.
        out.Hairs.push_back(&AddHiddenPart(
            head, "Hair" + std::to_string(out.Hairs.size()), [look] { return HairMesh(look); }, kHairAt));
    }
    for (int i = 0; i < slots.HairClips; ++i) {
        // The other choices stay at their defaults, and only the clip's colour is read from the
        // result.
        OutfitChoices c;
        c.HairClip = i;
        const glm::vec4 colour = LookFromChoices(c).ClipColour;
        out.HairClips.push_back(&AddHiddenPart(
            head, "HairClip" + std::to_string(i), [colour] { return ClipMesh(colour); }, kClipAt));
    }
    for (int i = 0; i < slots.Hats; ++i) {
        OutfitChoices c;
        c.Hat = i;
        const HatStyle style = LookFromChoices(c).Hat;
        // Hats differ by style alone and all take the base look's colour, whereas the clips above
        // differ by colour alone.
        const glm::vec4 colour = base.HatColour;
        out.Hats.push_back(&AddHiddenPart(
            head, "Hat" + std::to_string(i), [style, colour] { return HatMesh(style, colour); }, kHatAt));
    }
    for (const OutfitChoices& clothes : slots.Clothes) {
        AthleteLook look = base;
        const AthleteLook chosen = LookFromChoices(clothes);
        // Only the cut and the shirt's colour come from the choice; ShirtMesh and BuildTopArm read
        // nothing else from the look.
        look.Clothes = chosen.Clothes;
        look.ShirtColour = chosen.ShirtColour;
        const std::string tag = "Clothes" + std::to_string(out.Clothes.size());
        std::vector<Object*> pieces;
        for (int s = 0; s < 2; ++s) {
            // The tag keeps the names of different outfits apart: the first outfit's left sleeve
            // is "Clothes0LSleeve".
            for (Object* p : BuildTopArm(*shoulders[s], *elbows[s], look, tag + (s ? "R" : "L"), true)) {
                pieces.push_back(p);
            }
        }
        // The shirt on the torso stands for the whole outfit, and the arm pieces are tied to it
        // because they hang from other joints: two for a tank top, six for a rash guard.
        out.Clothes.push_back(&Model(AddHiddenPart(
                                         torso, tag, [look] { return ShirtMesh(look); }, kShirtAt),
                                     pieces));
    }
    // Makes one linked pair per choice for either kind of pad. Only the left pad enters the list;
    // the right one, named with a final "R", is shown and hidden through it.
    auto pads = [&](int count, bool arms, std::vector<Object*>& into) {
        for (int i = 0; i < count; ++i) {
            OutfitChoices c;
            (arms ? c.ArmPads : c.LegPads) = i;
            const glm::vec4 colour = LookFromChoices(c).PadColour;
            const std::string tag = (arms ? "ArmPad" : "KneePad") + std::to_string(i);
            Object& left =
                arms ? AddArmPad(*elbows[0], tag, colour, true) : AddKneePad(*knees[0], tag, colour, true);
            Object& right = arms ? AddArmPad(*elbows[1], tag + "R", colour, true)
                                 : AddKneePad(*knees[1], tag + "R", colour, true);
            into.push_back(&Model(left, {&right}));
        }
    };
    pads(slots.ArmPads, true, out.ArmPads);
    pads(slots.LegPads, false, out.LegPads);
    return out;
}

// The same as MakeAthleteTemplate but without hair, top or pads, so an athlete made from it looks
// unfinished until BuildWardrobe has run and an item has been shown for each slot.
Engine::ObjectTemplate MakeDressableAthleteTemplate(const AthleteLook& look, const std::string& name) {
    return Engine::ObjectTemplate{name, [look](Object& root) {
                                      BuildAthlete(root, look, true);
                                      PoseReady(root, 0.5f);
                                      root.SetLocalScale(glm::vec3(look.Height));
                                  }};
}

// Lists every style in every colour, with the colour changing fastest, so an entry's index is item
// * colour count + colour. With five colours, item 2 in colour 1 would be entry 11. A count of
// zero leaves that list empty.
WardrobeSlots WardrobeSlots::Full(int hairStyles, int clothesStyles) {
    WardrobeSlots slots;
    for (int item = 0; item < hairStyles; ++item) {
        for (int colour = 0; colour < kHairColourCount; ++colour) {
            OutfitChoices c;
            c.Hair = item;
            c.HairColour = colour;
            slots.Hairs.push_back(c);
        }
    }
    for (int item = 0; item < clothesStyles; ++item) {
        for (int colour = 0; colour < kClothesColourCount; ++colour) {
            OutfitChoices c;
            c.Clothes = item;
            c.ClothesColour = colour;
            slots.Clothes.push_back(c);
        }
    }
    // These slots have a single index each, so a count is enough; arm and knee pads share one.
    slots.HairClips = kHairClipCount;
    slots.Hats = kHatCount;
    slots.ArmPads = kPadCount;
    slots.LegPads = kPadCount;
    return slots;
}

} // namespace Vond::Content
