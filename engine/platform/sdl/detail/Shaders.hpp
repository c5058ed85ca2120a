/*
 * Holds the shader pairs as raw strings, ready for GlProgram::Build, which inserts its defines
 * after the first line; `#version` must therefore directly follow the opening bracket. MAX_BONES,
 * VERTEX_LIGHT, LIT, GRAIN, SHAPE and FILL are not defined in the sources, and GLSL ES rejects an
 * undefined name in `#if`, so the build has to supply those a pair uses. Both stages must see the
 * same values, because some outputs exist only under a macro. The lit vertex shader's locations 0
 * to 3 match the layout GlMeshCache::Upload sets up.
 */
#pragma once
// GLSL ES 3.00 sources of the renderer's programs.

namespace Engine::detail::Shaders {

// Meshes: one warm sun with wrapped diffuse, a sky/ground ambient, a soft rim and
// a faint highlight, optional sand grain, and distance fog toward the horizon colour.
inline constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
// A batched part's index into uBones; a plain mesh has no such array, reads the default 0 and
// finds the identity there.
layout(location = 4) in float aBone;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform mat4 uBones[MAX_BONES];
uniform vec3 uCameraPosition;
uniform vec3 uFog; // start (m), end (m), strength 0..1
uniform int uUseFog;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
out float vFog;
#if VERTEX_LIGHT
// The fragment program's light, evaluated at the vertices: multiplier and added glow.
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec3 vLight;
out vec3 vGlow;
#endif
void main() {
    mat4 bone = uBones[int(aBone + 0.5)];
    vec4 world = uModel * (bone * vec4(aPosition, 1.0));
    vWorld = world.xyz;
    // Parts are rotated and evenly scaled, so the bone's own 3 × 3 turns their normals.
    vNormal = uNormalMatrix * (mat3(bone) * aNormal);
    vColour = aColour;
#if VERTEX_LIGHT
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - world.xyz);
    float wrapped = clamp((dot(n, uSunDirection) + 0.3) / 1.3, 0.0, 1.0);
    float facing = 1.0 - max(dot(n, toEye), 0.0);
    float highlight = pow(max(dot(n, normalize(uSunDirection + toEye)), 0.0), 40.0) * 0.10;
    vLight = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColour * wrapped;
    vGlow = uSunColour * highlight + uSkyAmbient * (facing * facing * facing * 0.22);
#endif
    // Fog changes over tens of metres: per vertex is enough and saves every pixel the work.
    float f = clamp((length(world.xyz - uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    vFog = uUseFog == 1 ? f * f * (3.0 - 2.0 * f) * uFog.z : 0.0;
    gl_Position = uViewProj * world;
}
)";

// Built once per LIT (0/1), GRAIN (0/1) and VERTEX_LIGHT (0/1, with LIT) set: a
// software rasteriser runs both sides of a branch on every pixel, so each kind of
// surface gets a program without the code it never uses. VERTEX_LIGHT takes the
// light from the vertices, for wide flat ground whose light barely changes across
// a triangle.
inline constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
in float vFog;
uniform vec4 uColour;
uniform float uEmission;
uniform float uGrain;
uniform vec3 uSunDirection; // toward the sun
uniform vec3 uSunColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
out vec4 fragColour;
#if VERTEX_LIGHT
in vec3 vLight;
in vec3 vGlow;
#endif

#if GRAIN
// Arithmetic only: sin() of large arguments is slow on software GL.
float Hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
#endif

void main() {
    vec4 base = vColour * uColour;
#if GRAIN
    // Grain finer than a pixel only flickers, so it fades out with distance.
    float near = 1.0 - smoothstep(8.0, 30.0, length(vWorld - uCameraPosition));
    float fine = Hash(floor(vWorld.xz * 38.0)) - 0.5;
    float coarse = Hash(floor(vWorld.xz * 7.0)) - 0.5;
    base.rgb *= 1.0 + uGrain * (fine * 0.7 * near + coarse * 0.3);
#endif
    vec3 colour = base.rgb;
#if LIT && VERTEX_LIGHT
    colour = base.rgb * vLight + vGlow;
#elif LIT
    vec3 n = normalize(vNormal);
    n = gl_FrontFacing ? n : -n;
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float wrapped = clamp((dot(n, uSunDirection) + 0.3) / 1.3, 0.0, 1.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float facing = 1.0 - max(dot(n, toEye), 0.0);
    float rim = facing * facing * facing * 0.22;
    // x^40 by squaring: pow() costs a log and an exp per pixel on a CPU rasteriser.
    float h = max(dot(n, normalize(uSunDirection + toEye)), 0.0);
    float h2 = h * h;
    float h8 = h2 * h2;
    h8 *= h8;
    float h32 = h8 * h8;
    h32 *= h32;
    float highlight = h32 * h8 * 0.10;
    colour = base.rgb * (ambient + uSunColour * wrapped) + uSunColour * highlight + uSkyAmbient * rim;
#endif
    colour += base.rgb * uEmission;
    colour = mix(colour, uFogColour, vFog);
    fragColour = vec4(colour, base.a);
}
)";

// The sky: a full-screen triangle whose colour follows the view ray's elevation,
// so the horizon stays at the horizon whatever the camera's pitch.
inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProj;
uniform vec3 uEye;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    // The far-plane point in homogeneous world space is linear across the screen, and so is its
    // direction from the eye before the divide: the pixels only normalise it.
    vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
    vRay = far.xyz - uEye * far.w;
    gl_Position = vec4(p, 0.9999, 1.0);
}
)";

// Interpolation leaves vRay without unit length, so it is normalised before its y serves as
// elevation. Below -0.02 the sky is uBottom, above 0.55 it is uTop; halfway, t = 0.5 gives a mix
// of 0.65. The two exp2 terms are sun^24, a wide glow, and sun^400, a tight disc, sharing one
// logarithm. Looking straight at the sun adds 0.53 of uSunColour; at a cosine of 0.99 the disc has
// almost gone and about 0.15 remains. The floor of 1e-6 keeps log2 defined for rays facing away.
// uSunDirection must be a unit vector.
inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
out vec4 fragColour;
void main() {
    vec3 ray = normalize(vRay);
    float t = smoothstep(-0.02, 0.55, ray.y);
    vec3 colour = mix(uBottom, uTop, t * (1.6 - 0.6 * t)); // close to t^0.75, without a pow per pixel
    float sun = max(dot(ray, uSunDirection), 1e-6);
    float l = log2(sun);
    colour += uSunColour * (exp2(24.0 * l) * 0.18 + exp2(400.0 * l) * 0.35);
    fragColour = vec4(colour, 1.0);
}
)";

// Particles and line ribbons: world-space quads built on the CPU each frame.
// uShape 0 draws the colour as is, 1 a soft round dot, 2 a ribbon soft at its edges, 3 a blob shadow.
inline constexpr const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColour;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColour = aColour;
    vWorld = aPosition;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColour;
in vec3 vWorld;
uniform int uShape;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform vec3 uFog;
out vec4 fragColour;
void main() {
    float alpha = 1.0;
    if (uShape == 1) {
        float r = length(vUv * 2.0 - 1.0);
        alpha = 1.0 - smoothstep(0.55, 1.0, r);
    } else if (uShape == 2) {
        float e = abs(vUv.y * 2.0 - 1.0);
        alpha = 1.0 - smoothstep(0.7, 1.0, e);
    } else if (uShape == 3) {
        // A blob shadow: solid to 0.45 of the radius, 0.55 at 0.75, gone at the edge.
        float r = length(vUv * 2.0 - 1.0);
        alpha = r < 0.75 ? 1.0 - 0.45 * clamp((r - 0.45) / 0.3, 0.0, 1.0) : 0.55 * clamp((1.0 - r) / 0.25, 0.0, 1.0);
    }
    vec3 colour = vColour.rgb;
    float distance = length(vWorld - uCameraPosition);
    float f = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
    colour = mix(colour, uFogColour, f);
    fragColour = vec4(colour, vColour.a * alpha);
    if (fragColour.a <= 0.003) {
        discard;
    }
}
)";

// UI elements: screen pixels for overlays, metres for world-space canvases. The fragment shader draws the
// element's shape as a signed distance so edges stay smooth at any scale: SHAPE 0 rectangle, 1 rounded
// rectangle (radius), ellipse or ring (thickness), as the vertices say, 4 texture (text), 5 flag, 6 coin,
// 7 glyph, 8 arrow, where a softness > 0 blurs the edge for drop shadows. SHAPE and FILL (-1 none,
// 0 horizontal, 1 vertical, 2 radial) are defined per program: a software rasteriser runs every branch on
// every pixel, so each shape gets a program holding only its own code (the three outlines of SHAPE 1 are
// alike enough to share one). Everything else about an element comes with its
// vertices (see UiVertex), the same at its four corners and so not interpolated, so that a run of
// elements of one program is one draw.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aShape; // size x, y (canvas units), corner radius, ring width
layout(location = 4) in vec4 aEdge;  // softness, inset, pattern, stripes
uniform mat4 uMatrix;
out vec2 vUv;
flat out vec4 vColour;
flat out vec4 vShape;
flat out vec4 vEdge;
#if FILL >= 0
layout(location = 5) in vec4 aFill; // amount, origin, clockwise
flat out vec4 vFill;
#endif
#if SHAPE == 5
layout(location = 6) in vec4 aFlagA;
layout(location = 7) in vec4 aFlagB;
layout(location = 8) in vec4 aFlagC;
layout(location = 9) in vec4 aEmblem;
layout(location = 10) in vec4 aParam;
flat out vec4 vFlagA;
flat out vec4 vFlagB;
flat out vec4 vFlagC;
flat out vec4 vEmblem;
flat out vec4 vParam;
#endif
void main() {
    vUv = aUv;
    vColour = aColour;
    vShape = aShape;
    vEdge = aEdge;
#if FILL >= 0
    vFill = aFill;
#endif
#if SHAPE == 5
    vFlagA = aFlagA;
    vFlagB = aFlagB;
    vFlagC = aFlagC;
    vEmblem = aEmblem;
    vParam = aParam;
#endif
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// main fills the globals first, because the helpers read them. Partial fills then discard pixels:
// a radial, clockwise fill of 0.25 keeps the quarter right of the top. Distances are negative
// inside and in canvas units, so shapes worked out in q are scaled back by half_. With fwidth as
// one pixel's step, alpha is 0.5 on the edge and 1 half a pixel inside. A ring of thickness 4
// covers distances -4 to 0, so it grows inward. FlagColour's call needs its own `#if`, since a
// plain `if` on SHAPE must still compile in programs without that function.
inline constexpr const char* kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
flat in vec4 vColour;
flat in vec4 vShape;
flat in vec4 vEdge;
#if FILL >= 0
flat in vec4 vFill;
#endif
#if SHAPE == 5
flat in vec4 vFlagA; // flag colours
flat in vec4 vFlagB;
flat in vec4 vFlagC;
flat in vec4 vEmblem;
flat in vec4 vParam;
#endif
uniform sampler2D uTexture;
out vec4 fragColour;

// The element's values, read from its vertices at the start of main.
vec2 size;       // element size in canvas units (the shape's own units)
float radius;    // corner radius, canvas units
float thickness; // ring width, canvas units
float softness;  // edge blur, canvas units
float inset;     // the shape is this much smaller than the quad on every side (room for blur)
int pattern;     // flags: FlagPattern; icons: IconGlyph; SHAPE 1: the ShapeKind
int stripes;

float RoundBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

float Segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}

// Five-pointed star of outer radius r (a stylised leaf or a star).
float Star(vec2 p, float r) {
    float a = atan(p.x, p.y);
    float k = 6.2831853 / 5.0;
    float m = mod(a + k * 0.5, k) - k * 0.5;
    float spike = mix(0.45, 1.0, pow(abs(cos(m * 2.5)), 6.0));
    return length(p) - r * spike;
}

#if SHAPE == 5
// u across 0..1 left to right, v 0..1 bottom to top.
vec3 FlagColour(vec2 uv) {
    vec2 c = uv - 0.5;
    vec2 px = vec2(c.x * size.x / size.y, c.y); // units of the height
    vec3 col = vFlagA.rgb;
    if (pattern == 0 || pattern == 1) {
        float x = pattern == 0 ? 1.0 - uv.y : uv.x;
        float n = float(stripes);
        float i;
        if (vParam.x > 0.0 && stripes == 3) {
            i = x < 0.25 ? 0.0 : (x < 0.75 ? 1.0 : 2.0);
        } else {
            i = min(floor(x * n), n - 1.0);
        }
        col = i < 0.5 ? vFlagA.rgb : (i < 1.5 ? vFlagB.rgb : vFlagC.rgb);
        if (vParam.y > 0.0) {
            float d = vParam.w > 0.5 ? Star(px - vec2(0.0, 0.02), vParam.y) : length(px) - vParam.y;
            col = d < 0.0 ? vEmblem.rgb : col;
        }
    } else if (pattern == 2) {
        col = length(px) < vParam.x ? vFlagB.rgb : vFlagA.rgb;
    } else if (pattern == 3) {
        vec2 q = px;
        if (vParam.x > 0.0) {
            q.x += 0.5 * size.x / size.y - 0.42; // the nordic cross sits toward the hoist
            float outer = min(abs(q.x), abs(q.y));
            col = outer < 0.11 ? vFlagB.rgb : col;
            col = outer < 0.06 ? vFlagC.rgb : col;
        } else {
            vec2 a = abs(q);
            bool cross = (a.x < 0.09 && a.y < 0.3) || (a.y < 0.09 && a.x < 0.3);
            col = cross ? vFlagB.rgb : col;
        }
    } else if (pattern == 4) {
        float i = floor((1.0 - uv.y) * float(stripes));
        col = mod(i, 2.0) < 0.5 ? vFlagA.rgb : vFlagB.rgb;
        if (uv.x < 0.42 && uv.y > 1.0 - 7.0 / 13.0) {
            col = vFlagC.rgb;
            vec2 g = vec2(uv.x / 0.42 * 6.0, (uv.y - (1.0 - 7.0 / 13.0)) / (7.0 / 13.0) * 5.0);
            vec2 f = fract(g) - 0.5;
            col = length(f * vec2(size.x * 0.42 / 6.0, size.y * 7.0 / 13.0 / 5.0)) < size.y * 0.025 ? vec3(1.0) : col;
        }
    } else if (pattern == 5) {
        vec2 a = abs(c);
        col = a.x / 0.44 + a.y / 0.4 < 1.0 ? vFlagB.rgb : col;
        col = length(px) < 0.2 ? vFlagC.rgb : col;
    } else if (pattern == 6) {
        if (uv.x < 0.5 && uv.y > 0.5) {
            vec2 q = vec2(uv.x - 0.25, uv.y - 0.75);
            float diag = min(abs(q.x * size.x - q.y * size.y), abs(q.x * size.x + q.y * size.y)) / size.y;
            col = diag < 0.035 ? vFlagB.rgb : col;
            float straight = min(abs(q.x) * size.x, abs(q.y) * size.y) / size.y;
            col = straight < 0.06 ? vFlagB.rgb : col;
            col = straight < 0.035 ? vFlagC.rgb : col;
        }
        vec2 stars[5] = vec2[5](vec2(0.25, 0.25), vec2(0.75, 0.2), vec2(0.68, 0.55), vec2(0.86, 0.45), vec2(0.75, 0.8));
        for (int i = 0; i < 5; ++i) {
            vec2 q = (uv - stars[i]) * size / size.y;
            col = Star(q, i == 0 ? 0.11 : 0.06) < 0.0 ? vFlagB.rgb : col;
        }
    } else {
        col = uv.x + uv.y * 0.6 < 0.8 ? vFlagA.rgb : vFlagB.rgb;
    }
    // A soft light across the cloth so the flag does not look like a paint chip.
    return col * (0.93 + 0.1 * uv.y);
}
#endif

// Signed distance of an upgrade glyph in units of half the smaller side (-1..1 across).
float Glyph(vec2 q) {
    if (pattern == 0) { // a running shoe, toe to the right
        float sole = RoundBox(q - vec2(0.0, -0.42), vec2(0.8, 0.1), 0.1);
        float upper = RoundBox(q - vec2(-0.22, -0.08), vec2(0.5, 0.3), 0.25);
        float toe = length((q - vec2(0.45, -0.22)) / vec2(1.0, 0.7)) - 0.33;
        float heel = RoundBox(q - vec2(-0.55, 0.15), vec2(0.16, 0.38), 0.14);
        float d = min(min(sole, upper), min(toe, heel));
        float laces = Segment(q, vec2(-0.15, 0.18), vec2(0.2, -0.05)) - 0.035;
        return max(d, -laces);
    }
    if (pattern == 1) { // a fist: four knuckles over the palm and a thumb across
        float palm = RoundBox(q - vec2(0.0, -0.15), vec2(0.55, 0.5), 0.22);
        float d = palm;
        for (int i = 0; i < 4; ++i) {
            float x = -0.42 + 0.28 * float(i);
            d = min(d, RoundBox(q - vec2(x, 0.38), vec2(0.13, 0.2), 0.12));
        }
        float thumb = Segment(q, vec2(-0.45, -0.05), vec2(0.25, 0.05)) - 0.12;
        float gap = Segment(q, vec2(-0.55, 0.2), vec2(0.55, 0.2)) - 0.02;
        return max(min(d, thumb), -max(gap, -thumb));
    }
    // A target: bull's-eye rings and a centre dot.
    float r = length(q);
    float rings = abs(abs(r - 0.55) - 0.27) - 0.1;
    return min(rings, r - 0.14);
}

vec4 CoinColour(vec2 q, float r) {
    vec3 gold = vec3(1.0, 0.78, 0.16);
    vec3 deep = vec3(0.85, 0.52, 0.05);
    vec3 col = mix(gold, deep, smoothstep(-0.8, 0.9, -q.y + q.x * 0.3));
    float rim = smoothstep(0.78, 0.8, r);
    col = mix(col, deep * 0.9, rim);
    float inner = abs(r - 0.6) < 0.04 ? 1.0 : 0.0;
    col = mix(col, deep, inner * 0.7);
    // The shine: a soft diagonal band and a sparkle at the upper left.
    float band = exp(-pow((q.x + q.y + 0.35) * 4.0, 2.0));
    col += vec3(0.35, 0.3, 0.2) * band * (1.0 - rim);
    col += vec3(0.6) * exp(-dot(q - vec2(-0.35, 0.4), q - vec2(-0.35, 0.4)) * 60.0);
    return vec4(col, 1.0);
}

void main() {
    size = vShape.xy;
    radius = vShape.z;
    thickness = vShape.w;
    softness = vEdge.x;
    inset = vEdge.y;
    pattern = int(vEdge.z + 0.5);
    stripes = int(vEdge.w + 0.5);
#if FILL >= 0
    float fillAmount = vFill.x;
    bool fromStart = abs(vFill.y) < 0.5; // origin 0
    bool clockwise = vFill.z > 0.5;
#endif
#if FILL == 0
    if (fromStart ? vUv.x > fillAmount : vUv.x < 1.0 - fillAmount) discard;
#elif FILL == 1
    if (fromStart ? vUv.y > fillAmount : vUv.y < 1.0 - fillAmount) discard;
#elif FILL == 2
    vec2 centre = vUv - 0.5;
    float turn = atan(centre.x, centre.y) / 6.2831853; // 0 at the top, growing clockwise
    turn = turn < 0.0 ? turn + 1.0 : turn;
    if (clockwise ? turn > fillAmount : turn < 1.0 - fillAmount) discard;
#endif
    vec4 colour = vColour;
    if (SHAPE == 4) {
        colour.a *= texture(uTexture, vUv).r;
    } else if (SHAPE >= 5) {
        vec2 p = (vUv - 0.5) * size;
        float half_ = 0.5 * min(size.x, size.y);
        vec2 q = p / half_;
        float d;
        if (SHAPE == 5) {
#if SHAPE == 5
            colour.rgb *= FlagColour(vUv);
#endif
            d = RoundBox(p, size * 0.5, min(radius, half_));
        } else if (SHAPE == 6) {
            float r = length(q);
            colour *= CoinColour(q, r);
            d = (r - 1.0) * half_;
        } else if (SHAPE == 7) {
            d = Glyph(q) * half_;
        } else {
            // An arrow up the rectangle: a head of fixed proportions at the top over a
            // shaft that fades toward the finger's start.
            float w = size.x * 0.5;
            float head = min(size.x * 1.1, size.y);
            vec2 t = vec2(abs(p.x), p.y - (size.y * 0.5 - head));
            float tri = max(-t.y, (t.x * head + t.y * w - w * head) / length(vec2(head, w)));
            float shaft = RoundBox(p - vec2(0.0, -head * 0.5), vec2(w * 0.32, max(size.y * 0.5 - head * 0.5, 0.0)), w * 0.3);
            d = min(tri, shaft);
            colour.a *= 0.35 + 0.65 * smoothstep(-size.y * 0.5, -size.y * 0.1, p.y);
        }
        float aa = max(fwidth(d), 1e-4);
        colour.a *= clamp(0.5 - d / aa, 0.0, 1.0);
    } else if (SHAPE != 0 || softness > 0.0) {
        vec2 p = (vUv - 0.5) * size;
        vec2 halfSize = max(size * 0.5 - inset, vec2(0.001));
        // SHAPE 1 draws the kind its vertices name (pattern): 1 rounded rectangle, 2 ellipse, 3 ring.
        // Both distances are worked out and one kept: a software rasteriser may run both sides of
        // a branch anyway.
        int kind = SHAPE == 1 ? pattern : 0;
        // Distance to an ellipse, good enough near its edge.
        float ellipse = (length(p / halfSize) - 1.0) * min(halfSize.x, halfSize.y);
        ellipse = kind == 3 ? abs(ellipse + thickness * 0.5) - thickness * 0.5 : ellipse;
        float box = RoundBox(p, halfSize, kind == 1 ? min(radius, min(halfSize.x, halfSize.y)) : 0.0);
        float d = kind >= 2 ? ellipse : box;
        float aa = max(fwidth(d), 1e-4);
        float edge = softness > 0.0 ? 1.0 - smoothstep(-softness, softness, d)
                                     : clamp(0.5 - d / aa, 0.0, 1.0);
        colour.a *= edge;
    }
    if (colour.a <= 0.002) discard;
    fragColour = colour;
}
)";

} // namespace Engine::detail::Shaders
