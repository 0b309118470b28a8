/*
 * Holds the GLSL that goes ahead of a shader's own text: one piece for both stages and one for
 * each stage alone. The vertex piece defines functions but no main, so a shader calls what it
 * needs. Position gives the place that Project and Fog take, and Normal gives what Daylight takes.
 */
#pragma once

/// What every shader begins with. Positions in a shader are relative to the eye, which keeps them exact far from the
/// origin. Colours leave a shader with their alpha premultiplied.
struct ShaderPrelude {
    // GLSL ES gives fragment shaders no default float precision, and uniforms declared in both
    // stages must agree in theirs.
    static constexpr const char* common = R"(
precision highp float;

uniform vec3 Eye;
uniform float Clock;
uniform vec3 FogColour;
uniform sampler2D _MainTex;

vec3 Greyed(vec3 colour, float amount) {
    return mix(colour, vec3(dot(colour, vec3(0.3, 0.59, 0.11))), amount);
}
)";

    // Normal divides by the squared scale of each axis, which keeps normals square to the surface
    // under uneven scale. Project bends the world by the square of the distance past BendSpan.x,
    // then goes on in a straight line once that exceeds BendSpan.y. With a span of (10, 5), a
    // distance of 13 gives 3 * 3 = 9 times BendPush, and 20 gives 5 * 15 = 75 times.
    static constexpr const char* vertex = R"(
layout(location = 0) in vec3 VertexPosition;
layout(location = 1) in vec3 VertexNormal;
layout(location = 2) in vec2 VertexUv;
layout(location = 3) in vec4 VertexColour;
layout(location = 4) in vec2 GlowAndSway;
layout(location = 5) in vec4 PlacementX;
layout(location = 6) in vec4 PlacementY;
layout(location = 7) in vec4 PlacementZ;
layout(location = 8) in vec4 Tint;

uniform vec4 ClipX, ClipY, ClipZ, ClipW;
uniform vec3 BendPush;
uniform vec2 BendSpan;
uniform vec3 ToSun, SunColour, SkyColour, GroundColour;
uniform vec2 FogSpan;
uniform vec4 _Color, _MainTex_ST;

vec3 Position() {
    vec4 local = vec4(VertexPosition, 1.0);
    return vec3(dot(PlacementX, local), dot(PlacementY, local), dot(PlacementZ, local));
}

vec3 Normal() {
    vec3 squaredScale = PlacementX.xyz * PlacementX.xyz + PlacementY.xyz * PlacementY.xyz + PlacementZ.xyz * PlacementZ.xyz;
    vec3 local = VertexNormal / (squaredScale + 1e-12);
    return normalize(vec3(dot(PlacementX.xyz, local), dot(PlacementY.xyz, local), dot(PlacementZ.xyz, local)));
}

vec2 Uv() {
    return VertexUv * _MainTex_ST.xy + _MainTex_ST.zw;
}

vec4 Colour() {
    return VertexColour * Tint * _Color;
}

vec4 ProjectStraight(vec3 position) {
    vec4 point = vec4(position, 1.0);
    return vec4(dot(ClipX, point), dot(ClipY, point), dot(ClipZ, point), dot(ClipW, point));
}

vec4 Project(vec3 position) {
    float beyond = max(length(position.xz) - BendSpan.x, 0.0);
    float curved = min(beyond, BendSpan.y);
    return ProjectStraight(position + BendPush * (curved * (2.0 * beyond - curved)));
}

// The sun wraps a little way round, which keeps round things soft.
vec3 Daylight(vec3 normal) {
    float sun = max(dot(normal, ToSun) * 0.85 + 0.15, 0.0);
    return mix(mix(GroundColour, SkyColour, normal.y * 0.5 + 0.5) + SunColour * sun, vec3(1.0), GlowAndSway.x);
}

float Fog(vec3 position) {
    return clamp((length(position) - FogSpan.x) * FogSpan.y, 0.0, 1.0);
}
)";

    static constexpr const char* fragment = R"(
out vec4 Result;
)";
};
