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
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColour = aColour;
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
uniform vec4 uColour;
uniform int uLit;
uniform int uUseFog;
uniform float uEmission;
uniform float uGrain;
uniform vec3 uSunDirection; // toward the sun
uniform vec3 uSunColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform vec3 uFog; // start (m), end (m), strength 0..1
out vec4 fragColour;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

void main() {
    vec4 base = vColour * uColour;
    if (uGrain > 0.0) {
        // Grain finer than a pixel only flickers, so it fades out with distance.
        float near = 1.0 - smoothstep(8.0, 30.0, length(vWorld - uCameraPosition));
        float fine = Hash(floor(vWorld.xz * 38.0)) - 0.5;
        float coarse = Hash(floor(vWorld.xz * 7.0)) - 0.5;
        base.rgb *= 1.0 + uGrain * (fine * 0.7 * near + coarse * 0.3);
    }
    vec3 colour = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) {
            n = -n;
        }
        vec3 toEye = normalize(uCameraPosition - vWorld);
        float wrapped = clamp((dot(n, uSunDirection) + 0.3) / 1.3, 0.0, 1.0);
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.22;
        float highlight = pow(max(dot(n, normalize(uSunDirection + toEye)), 0.0), 40.0) * 0.10;
        colour = base.rgb * (ambient + uSunColour * wrapped) + uSunColour * highlight + uSkyAmbient * rim;
    }
    colour += base.rgb * uEmission;
    if (uUseFog == 1) {
        float distance = length(vWorld - uCameraPosition);
        float f = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
        colour = mix(colour, uFogColour, f * f * (3.0 - 2.0 * f));
    }
    fragColour = vec4(colour, base.a);
}
)";

// The sky: a full-screen triangle whose colour follows the view ray's elevation,
// so the horizon stays at the horizon whatever the camera's pitch.
inline constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.9999, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
out vec4 fragColour;
void main() {
    vec4 a = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(b.xyz / b.w - a.xyz / a.w);
    float t = smoothstep(-0.02, 0.55, ray.y);
    vec3 colour = mix(uBottom, uTop, pow(t, 0.75));
    float sun = max(dot(ray, uSunDirection), 0.0);
    colour += uSunColour * (pow(sun, 24.0) * 0.18 + pow(sun, 400.0) * 0.35);
    fragColour = vec4(colour, 1.0);
}
)";

// Particles and line ribbons: world-space quads built on the CPU each frame.
// uShape 0 draws the colour as is, 1 a soft round dot, 2 a ribbon soft at its edges.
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
// element's shape as a signed distance so edges stay smooth at any scale: uShape 0 rectangle, 1 rounded
// rectangle (uRadius), 2 ellipse, 3 ring (uThickness), 4 texture (text), where uSoftness > 0 blurs the edge
// for drop shadows.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uMatrix;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform vec4 uColour;
uniform int uShape;
uniform vec2 uSize;       // element size in canvas units (the shape's own units)
uniform float uRadius;    // corner radius, canvas units
uniform float uThickness; // ring width, canvas units
uniform float uSoftness;  // edge blur, canvas units
uniform float uInset;     // the shape is this much smaller than the quad on every side (room for blur)
uniform int uFillMethod;  // -1 none, 0 horizontal, 1 vertical, 2 radial
uniform float uFillAmount;
uniform int uFillOrigin;
uniform int uFillClockwise;
uniform sampler2D uTexture;
out vec4 fragColour;

float RoundBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    if (uFillMethod == 0 && (uFillOrigin == 0 ? vUv.x > uFillAmount : vUv.x < 1.0 - uFillAmount)) discard;
    if (uFillMethod == 1 && (uFillOrigin == 0 ? vUv.y > uFillAmount : vUv.y < 1.0 - uFillAmount)) discard;
    if (uFillMethod == 2) {
        vec2 d = vUv - 0.5;
        float turn = atan(d.x, d.y) / 6.2831853; // 0 at the top, growing clockwise
        turn = turn < 0.0 ? turn + 1.0 : turn;
        if (uFillClockwise == 1 ? turn > uFillAmount : turn < 1.0 - uFillAmount) discard;
    }
    vec4 colour = uColour;
    if (uShape == 4) {
        colour.a *= texture(uTexture, vUv).a;
    } else if (uShape != 0 || uSoftness > 0.0) {
        vec2 p = (vUv - 0.5) * uSize;
        vec2 halfSize = max(uSize * 0.5 - uInset, vec2(0.001));
        float d;
        if (uShape == 2 || uShape == 3) {
            // Distance to an ellipse, good enough near its edge.
            float k = length(p / halfSize);
            d = (k - 1.0) * min(halfSize.x, halfSize.y);
            if (uShape == 3) {
                d = abs(d + uThickness * 0.5) - uThickness * 0.5;
            }
        } else {
            d = RoundBox(p, halfSize, uShape == 1 ? min(uRadius, min(halfSize.x, halfSize.y)) : 0.0);
        }
        float aa = max(fwidth(d), 1e-4);
        float edge = uSoftness > 0.0 ? 1.0 - smoothstep(-uSoftness, uSoftness, d)
                                     : clamp(0.5 - d / aa, 0.0, 1.0);
        colour.a *= edge;
    }
    if (colour.a <= 0.002) discard;
    fragColour = colour;
}
)";

} // namespace Engine::detail::Shaders
