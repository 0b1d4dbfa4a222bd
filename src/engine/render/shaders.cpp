#include "engine/render/shaders.h"

#include "engine/render/mesh_data.h"

namespace engine {
namespace {

constexpr std::string_view kMeshInput = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec4 colorAndGlow;
layout(location = 4) in vec2 shineAndBone;
uniform mat4 uViewProjection;
#ifdef SKINNED
uniform mat4 uModel[MAX_BONES + 1];
#define MODEL uModel[int(shineAndBone.y)]
#else
uniform mat4 uModel[1];
#define MODEL uModel[0]
#endif
)";

constexpr std::string_view kSurfaceVertex = R"(
uniform vec3 uEye, uToSun;
uniform vec4 uSunColor, uAmbientSky, uAmbientEquator, uAmbientGround;
uniform vec2 uFog;  // Its start, and one over its depth.
uniform mat4 uShadowMatrix;
uniform vec4 uColor, uRimColor;
uniform float uVertexColors, uUnlit, uTiling, uOutlineWidth, uShadowOffset;

out vec3 vAmbient, vSun, vAlbedo, vPosition, vNormal, vShadow;
out vec2 vUv, vFog;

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

    vAmbient = albedo * mix(ambient, vec3(1.0), glow) + sheen;
    vSun = (albedo * facing * (2.0 - facing) + highlight * 1.3) * uSunColor.rgb * (1.0 - glow);
    vAlbedo = albedo * (1.0 - glow);
    vPosition = world;
    vNormal = n;
    vShadow = (uShadowMatrix * vec4(world + n * uShadowOffset, 1.0)).xyz;
    vUv = uv * uTiling;
    vFog = vec2((gl_Position.w - uFog.x) * uFog.y, 1.0 - 0.6 * colorAndGlow.a);  // Lamps shine through.
}
)";

constexpr std::string_view kSurfaceFragment = R"(
uniform highp sampler2DShadow uShadowMap;
uniform sampler2D uTexture;
uniform float uShadowStrength, uShadowTexel, uTime;
uniform vec4 uFogColor, uEmission, uSunColor;
uniform vec3 uEye, uToSun;
uniform vec2 uAlphaAndCover;
uniform int uLightCount;
uniform vec4 uLightPlaces[MAX_LIGHTS];  // Position, and one over the range squared.
uniform vec4 uLightColors[MAX_LIGHTS];

in vec3 vAmbient, vSun, vAlbedo, vPosition, vNormal, vShadow;
in vec2 vUv, vFog;
out vec4 pixel;

float Sunlit() {
    vec3 apart = vec3(0.5, 0.5, 0.0) * uShadowTexel;
    float lit = 0.5 * (texture(uShadowMap, vShadow + apart) + texture(uShadowMap, vShadow - apart));
    vec3 fromCentre = abs(vShadow - 0.5);
    float inside = clamp((0.5 - max(fromCentre.x, max(fromCentre.y, fromCentre.z))) * 14.0, 0.0, 1.0);
    return mix(1.0, lit, inside * uShadowStrength);
}

vec3 PointLight(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPlaces[i].xyz - vPosition;
        float squared = dot(toLight, toLight) + 1e-4;
        float reach = max(1.0 - squared * uLightPlaces[i].w, 0.0);
        float facing = max(dot(n, toLight) * inversesqrt(squared) * 0.8 + 0.2, 0.0);
        sum += uLightColors[i].rgb * reach * reach * facing;
    }
    return sum;
}

void main() {
    vec3 color = vAmbient + vSun * Sunlit() + vAlbedo * PointLight(vNormal);
    float alpha = uAlphaAndCover.x;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    color *= texel.rgb + (1.0 - texel.a);
    alpha *= texel.a;
#endif
#ifdef WATER
    vec2 p = vPosition.xz;
    vec2 slope = vec2(sin(p.x * 1.1 + uTime * 0.9 + 1.7 * sin(p.y * 0.8)),
                      sin(p.y * 2.3 - uTime * 1.4 + 1.9 * sin(p.x * 0.7 + uTime * 0.6)));
    vec3 mirrored = reflect(normalize(vPosition - uEye), normalize(vec3(slope * 0.06, 1.0).xzy));
    float grazing = 1.0 - clamp(mirrored.y * 2.5, 0.0, 1.0);
    color = mix(color, uFogColor.rgb, 0.55 * grazing * grazing);
    color += smoothstep(1.55, 1.9, slope.x + slope.y) * 0.09;
    color += uSunColor.rgb * smoothstep(0.96, 0.995, dot(mirrored, uToSun));
#endif
    color = mix(color + uEmission.rgb, uFogColor.rgb, clamp(vFog.x, 0.0, 1.0) * vFog.y);
    pixel = uAlphaAndCover.y < 0.0 ? vec4(color, 1.0) : vec4(color, uAlphaAndCover.y) * alpha;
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

constexpr std::string_view kSkyVertex = R"(
uniform mat4 uClipToDirection;
out vec3 vDirection;

void main() {
    vDirection = (uClipToDirection * vec4(position.xy, 1.0, 0.0)).xyz;
    gl_Position = vec4(position.xy, 1.0, 1.0);
}
)";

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

gl::Program& ShaderLibrary::Use(ShaderKind kind, bool skinned) {
    std::optional<gl::Program>& program = _programs[static_cast<size_t>(kind)][skinned];
    if (!program) {
        const Sources sources = SourcesOf(kind);
        program.emplace(
            fmt::format("{}{}", sources.input, sources.vertex), sources.fragment,
            fmt::format("#define MAX_BONES {}\n#define MAX_LIGHTS {}\n#define {}\n#define {}", MeshData::kMaxBones,
                        kMaxPointLights, sources.feature, skinned ? "SKINNED" : "RIGID"));
        program->Use();
        program->Set("uTexture", kMainTextureUnit);
        program->Set("uShadowMap", kShadowTextureUnit);
    }
    program->Use();
    return *program;
}

void ShaderLibrary::BuildAll() {
    for (size_t kind = 0; kind < kKindCount; ++kind) Use(static_cast<ShaderKind>(kind));
    for (const ShaderKind kind : {ShaderKind::Surface, ShaderKind::Textured, ShaderKind::Depth}) Use(kind, true);
}

}  // namespace engine
