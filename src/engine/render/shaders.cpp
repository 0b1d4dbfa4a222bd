/*
 * Puts the scene's OpenGL programs together from GLSL texts and keeps one in `_programs` for each
 * variant asked for. On the first `Use` of a variant, `SourcesOf` picks its texts, and `Use` turns
 * its fields into #defines by which the `#if` lines drop what it doesn't need. Later calls find
 * the program and just make it current. `WarmUp` takes the same path ahead of time.
 */
#include "engine/render/shaders.h"

#include "engine/render/shadow_map.h"

namespace engine {
namespace {

// `MODEL` hides whether the mesh has bones. With `SKINNED` a vertex follows the single matrix that
// `shineAndBone.y` names, without blending; otherwise it follows `uModel[0]`, whatever index it
// carries.
constexpr std::string_view kMeshInput = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec4 colorAndGlow;
layout(location = 4) in vec2 shineAndBone;
uniform mat4 uViewProjection;
#if SKINNED
uniform mat4 uModel[MAX_BONES + 1];
#define MODEL uModel[int(shineAndBone.y)]
#else
uniform mat4 uModel[1];
#define MODEL uModel[0]
#endif
)";

// Light falls off to 0 at the range, so a lamp ends without a visible edge. With a range of 10, w
// is 0.01: at distance 5 `reach` is 0.75, and squared leaves 0.56 of the light. The 1e-4 keeps the
// inverse root finite at the lamp itself.
constexpr std::string_view kPointLights = R"(
uniform vec4 uLightPlaces[MAX_LIGHTS];  // Position, and one over the range squared.
uniform vec4 uLightColors[MAX_LIGHTS];

vec3 PointLights(vec3 point, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = uLightPlaces[i].xyz - point;
        float squared = dot(toLight, toLight) + 1e-4;
        float reach = max(1.0 - squared * uLightPlaces[i].w, 0.0);
        float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.8 + 0.2, 0.0);
        sum += uLightColors[i].rgb * (reach * reach * facing);
    }
    return sum;
}
)";

// Sunlight goes into `vColor` and again into `vSun`, so that the fragment shader can take it off
// in shadow. For skinned meshes `vSun` is cut to 0.45 after the full amount was added, so full
// shadow removes less than half of it. Fog and shadow fade leave unclamped, since clamping at the
// vertices would shift where they start inside a large triangle: with fog from 20 over a depth of
// 50, depth 45 gives 0.5 and depth 10 gives -0.2.
constexpr std::string_view kSurfaceVertex = R"(
uniform vec3 uEye, uToSun;
uniform vec4 uSunColor, uAmbientSky, uAmbientEquator, uAmbientGround;
uniform vec2 uFog, uShadowFade;  // Each the distance at which it starts, and one over its depth.
uniform mat4 uShadowMatrix;
uniform vec4 uColor, uRimColor, uEmission;
uniform float uVertexColors, uUnlit, uTiling, uOutlineWidth, uShadowOffset;

out vec3 vColor, vSun, vAlbedo, vPosition, vNormal;
out vec4 vShadow;
out vec2 vUv;
out float vFog;

void main() {
    mat4 model = MODEL;
    vec3 n = normalize(mat3(model) * normal + 1e-9);
    vec3 world = (model * vec4(position, 1.0)).xyz;
    world += n * uOutlineWidth * distance(world, uEye);
    gl_Position = uViewProjection * vec4(world, 1.0);

    vec3 albedo = mix(vec3(1.0), colorAndGlow.rgb, uVertexColors) * uColor.rgb;
    float glow = max(colorAndGlow.a, uUnlit);
    float shine = shineAndBone.x / 255.0;
    vec3 toEye = normalize(uEye - world);
    float grazing = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);

    vec3 ambient = mix(uAmbientEquator.rgb, n.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb, abs(n.y));
    ambient *= 1.0 + 0.09 * (n.x * uToSun.z - n.z * uToSun.x);  // Tells walls apart in the shade.
    vec3 sheen = (uRimColor.rgb + uAmbientSky.rgb * shine * 0.22) * grazing * grazing;
    float facing = max(dot(n, uToSun), 0.0);
    float highlight = pow(max(dot(n, normalize(uToSun + toEye)), 0.0), 24.0) * shine;
    vec3 sun = (albedo * facing * (2.0 - facing) + highlight * 1.3) * uSunColor.rgb * (1.0 - glow);

    vColor = albedo * mix(ambient, vec3(1.0), glow) + sheen + sun + uEmission.rgb;
#if SKINNED
    // Figures must stand out wherever they are: they take little shade, and some light from the eye.
    vColor += albedo * 0.1 * (1.0 - grazing) * (1.0 - facing);
    sun *= 0.45;
#endif
    vSun = sun;
    vAlbedo = albedo * (1.0 - glow);
#if !LIGHTS_EACH_PIXEL
    vColor += vAlbedo * PointLights(world, n);
#endif
    vPosition = world;
    vNormal = n;
    vShadow = vec4((uShadowMatrix * vec4(world + n * uShadowOffset, 1.0)).xyz, (gl_Position.w - uShadowFade.x) * uShadowFade.y);
    vUv = uv * uTiling;
    vFog = (gl_Position.w - uFog.x) * uFog.y * (1.0 - 0.6 * colorAndGlow.a);  // Lamps shine through.
}
)";

// Shadow comes off before the texture multiplies, because `vSun` is light on the untextured
// colour. An all-zero texel gives a factor of 1 and so shows the plain surface, unless `uBlended`
// is 1, which brings the weight to 0.
constexpr std::string_view kSurfaceFragment = R"(
uniform highp sampler2DShadow uShadowMap;
uniform sampler2D uTexture;
uniform float uTime, uBlended;
uniform vec4 uFogColor, uSunColor;
uniform vec4 uWeight;  // Of its own colour, and of how much it covers what is behind it.
uniform vec3 uEye, uToSun;

in vec3 vColor, vSun, vAlbedo, vPosition, vNormal;
in vec4 vShadow;
in vec2 vUv;
in float vFog;
out vec4 pixel;

float Shade() {
    const vec3 apart = vec3(0.55, 0.35, 0.0) / SHADOW_SIZE;
    float lit = 0.5 * (texture(uShadowMap, vShadow.xyz + apart) + texture(uShadowMap, vShadow.xyz - apart));
    return (1.0 - lit) * clamp(1.0 - vShadow.w, 0.0, 1.0);
}

vec3 Rippled(vec3 color) {
    vec2 p = vPosition.xz;
    vec2 slope = vec2(sin(p.x * 1.1 + uTime * 0.9 + 1.7 * sin(p.y * 0.8)),
                      sin(p.y * 2.3 - uTime * 1.4 + 1.9 * sin(p.x * 0.7 + uTime * 0.6)));
    vec3 mirrored = reflect(normalize(vPosition - uEye), normalize(vec3(slope * 0.06, 1.0).xzy));
    float grazing = 1.0 - clamp(mirrored.y * 2.5, 0.0, 1.0);
    return mix(color, uFogColor.rgb, 0.55 * grazing * grazing) + smoothstep(1.55, 1.9, slope.x + slope.y) * 0.12 +
           uSunColor.rgb * smoothstep(0.96, 0.995, dot(mirrored, uToSun));
}

void main() {
    vec3 color = vColor;
    vec4 weight = uWeight;
#if SHADOWED
    color -= vSun * Shade();
#endif
#if LIGHTS_EACH_PIXEL
    color += vAlbedo * PointLights(vPosition, vNormal);
#endif
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    color *= texel.rgb + (1.0 - texel.a);
    weight *= mix(1.0, texel.a, uBlended);
#endif
#ifdef WATER
    color = Rippled(color);
#endif
    pixel = vec4(mix(color, uFogColor.rgb, clamp(vFog, 0.0, 1.0)), 1.0) * weight;
}
)";

constexpr std::string_view kDepthVertex =
    "void main() { gl_Position = uViewProjection * (MODEL * vec4(position, 1.0)); }";
constexpr std::string_view kDepthFragment = "void main() {}";

constexpr std::string_view kQuadInput = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
)";

// With z equal to w the sky lies on the far plane. The direction keeps its length so that it
// interpolates linearly; the fragment shader normalises it.
constexpr std::string_view kSkyVertex = R"(
uniform mat4 uClipToDirection;
out vec3 vDirection;

void main() {
    vDirection = (uClipToDirection * vec4(position.xy, 1.0, 0.0)).xyz;
    gl_Position = vec4(position.xy, 1.0, 1.0);
}
)";

// `low` is 1 at the horizon and below, and 0 from a height of about 0.69; at 0.345 it is 0.5,
// which cubed leaves 0.125 of the horizon's colour. A star's spot ends 0.22 of a cell from the
// middle, so cell borders don't cut it.
constexpr std::string_view kSkyFragment = R"(
uniform vec4 uTopColor, uHorizonColor, uSunColor;
uniform vec3 uToSun;
uniform float uStars;
in vec3 vDirection;
out vec4 pixel;

void main() {
    vec3 direction = normalize(vDirection);
    float low = 1.0 - clamp(direction.y * 1.45, 0.0, 1.0);
    vec3 color = mix(uTopColor.rgb, uHorizonColor.rgb, low * low * low);
#ifdef STARS
    vec3 cell = floor(direction * 70.0);
    float chance = fract(sin(dot(cell, vec3(12.99, 78.23, 37.72))) * 4375.85);
    float spot = max(1.0 - 4.5 * length(direction * 70.0 - cell - 0.5), 0.0);
    color += spot * max(chance - 0.8, 0.0) * 11.0 * uStars * (1.0 - low * low);
#endif
    float away = 1.0 - dot(direction, uToSun);
    color += uSunColor.rgb * (0.3 / (1.0 + 45.0 * away) + clamp((0.0011 - away) * 9000.0, 0.0, 1.0));
    pixel = vec4(color, 1.0);
}
)";

constexpr std::string_view kQuadVertex = R"(
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = uv;
    vColor = color;
    gl_Position = uViewProjection * vec4(position, 1.0);
}
)";

constexpr std::string_view kQuadFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 pixel;

void main() { pixel = texture(uTexture, vUv) * vColor; }
)";

struct Sources {
    std::string_view input, vertex, fragment, feature = "PLAIN";
};

// Surface, Textured and Water share their texts and differ only in the feature defined. Quads
// leaves the switch for the last return.
Sources SourcesOf(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Surface:
            return {kMeshInput, kSurfaceVertex, kSurfaceFragment};
        case ShaderKind::Textured:
            return {kMeshInput, kSurfaceVertex, kSurfaceFragment, "TEXTURED"};
        case ShaderKind::Water:
            return {kMeshInput, kSurfaceVertex, kSurfaceFragment, "WATER"};
        case ShaderKind::Depth:
            return {kMeshInput, kDepthVertex, kDepthFragment};
        case ShaderKind::Sky:
            return {kQuadInput, kSkyVertex, kSkyFragment};
        case ShaderKind::StarrySky:
            return {kQuadInput, kSkyVertex, kSkyFragment, "STARS"};
        case ShaderKind::Quads:
            break;
    }
    return {kQuadInput, kQuadVertex, kQuadFragment};
}

}  // namespace

// Every field counts in the key, even one the shader ignores: a Depth variant with 2 `pointLights`
// would be built apart from one with 0. Returned references stay valid as programs are added,
// since a std::map doesn't move its elements.
gl::Program& ShaderLibrary::Use(ShaderVariant variant) {
    if (const auto built = _programs.find(variant); built != _programs.end()) {
        built->second.Use();
        return built->second;
    }

    const Sources sources = SourcesOf(variant.kind);
    std::string defines = fmt::format("#define {}\n#define SHADOW_SIZE {}.0\n", sources.feature, ShadowMap::kSize);
    // As int, the flags are written as 0 or 1, which `#if` can test; fmt would write a bool as
    // true or false.
    const std::pair<const char*, int> numbers[] = {
        {"MAX_BONES", MeshData::kMaxBones}, {"MAX_LIGHTS", kMaxPointLights},
        {"SKINNED", variant.skinned},       {"SHADOWED", variant.shadowed},
        {"LIGHTS", variant.pointLights},    {"LIGHTS_EACH_PIXEL", variant.lightsEachPixel}};
    for (const auto& [name, value] : numbers) defines += fmt::format("#define {} {}\n", name, value);
    // After the numbers, which its arrays and loop use. Either stage may call it, depending on
    // `LIGHTS_EACH_PIXEL`.
    defines += kPointLights;

    const std::string vertex = fmt::format("{}{}", sources.input, sources.vertex);
    gl::Program& program = _programs.try_emplace(variant, vertex, sources.fragment, defines).first->second;
    program.Use();
    // A program keeps its uniforms, so the texture units are set just once, when it is built.
    program.Set("uTexture", kMainTextureUnit);
    program.Set("uShadowMap", kShadowTextureUnit);
    return program;
}

// Makes 20 Surface programs, for 0 to 4 lights, and the one for quads; other kinds wait for their
// first use. The last one stays in use, so call `Use` again before drawing.
void ShaderLibrary::WarmUp() {
    Use({ShaderKind::Quads});
    for (int lights = 0; lights <= kMaxPointLights; ++lights) {
        for (const bool skinned : {false, true}) {
            Use({ShaderKind::Surface, skinned, false, lights});
            Use({ShaderKind::Surface, skinned, true, lights, lights > 0 && !skinned});
        }
    }
}

}  // namespace engine
