#include "engine/platform/GLShaderSources.h"

#include <string>

namespace engine::GLShaderSources
{
namespace
{
constexpr std::string_view kVertex = R"(#version 330 core
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform mat4 u_NormalMatrix;
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
void main()
{
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = mat3(u_NormalMatrix) * a_Normal;
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * world;
}
)";

// Shared by every fragment stage: inputs, texture transforms and the one-light shading.
constexpr std::string_view kPrelude = R"(#version 330 core
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform vec3 u_CameraPosition;
vec2 TransformUv(vec4 st) { return v_Uv * st.xy + st.zw; }
vec3 Shade(vec3 albedo, float smoothness)
{
    if (dot(v_Normal, v_Normal) < 1e-8)
        return albedo * (u_Ambient + 0.5 * u_LightColor);
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing)
        n = -n;
    vec3 toLight = -u_LightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 toEye = normalize(u_CameraPosition - v_World);
    float highlight = max(dot(n, normalize(toLight + toEye)), 0.0);
    float specular = smoothness > 0.0 ? pow(highlight, mix(4.0, 256.0, smoothness)) * smoothness * 0.5 : 0.0;
    return albedo * (u_Ambient + u_LightColor * diffuse) + u_LightColor * specular;
}
)";

// The textured, tinted colour of the opaque shaders; fragments under the cut-off are dropped.
constexpr std::string_view kAlbedo = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _AlphaCutoff;
vec4 Albedo()
{
    vec4 color = texture(_MainTex, TransformUv(_MainTex_ST)) * _Color * v_Color;
    if (_AlphaCutoff > 0.0 && color.a < _AlphaCutoff)
        discard;
    return color;
}
)";

constexpr std::string_view kStandard = R"(
uniform float _Smoothness;
void main()
{
    vec4 color = Albedo();
    o_Color = vec4(Shade(color.rgb, _Smoothness), color.a);
}
)";

constexpr std::string_view kFace = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform float _Smoothness;
uniform sampler2D _Pimples;
uniform vec4 _Pimples_ST;
uniform float _Pimples_On;
uniform float _PimplesDetail;
uniform sampler2D _FaceHair;
uniform vec4 _FaceHair_ST;
uniform float _FaceHair_On;
uniform float _FaceHairDetail;
uniform sampler2D _Details1Texture;
uniform vec4 _Details1Texture_ST;
uniform float _Details1Texture_On;
uniform sampler2D _Mask1;
uniform vec4 _Mask1_ST;
uniform float _Mask1_On;
uniform sampler2D _Details2Texture;
uniform vec4 _Details2Texture_ST;
uniform float _Details2Texture_On;
uniform sampler2D _Mask2;
uniform vec4 _Mask2_ST;
uniform float _Mask2_On;
// A layer shows its texture by its alpha, where its mask is red; without a mask it shows whole.
vec3 Layer(vec3 base, sampler2D layer, vec4 layerSt, float strength, sampler2D mask, vec4 maskSt, float masked)
{
    vec4 detail = texture(layer, TransformUv(layerSt));
    float coverage = masked > 0.5 ? texture(mask, TransformUv(maskSt)).r : 1.0;
    return mix(base, detail.rgb, clamp(detail.a * coverage * strength, 0.0, 1.0));
}
void main()
{
    vec4 skin = texture(_MainTex, TransformUv(_MainTex_ST)) * _Color * v_Color;
    vec3 color = skin.rgb;
    color = Layer(color, _Pimples, _Pimples_ST, _Pimples_On * _PimplesDetail, _Pimples, _Pimples_ST, 0.0);
    color = Layer(color, _FaceHair, _FaceHair_ST, _FaceHair_On * _FaceHairDetail, _FaceHair, _FaceHair_ST, 0.0);
    color = Layer(color, _Details1Texture, _Details1Texture_ST, _Details1Texture_On, _Mask1, _Mask1_ST, _Mask1_On);
    color = Layer(color, _Details2Texture, _Details2Texture_ST, _Details2Texture_On, _Mask2, _Mask2_ST, _Mask2_On);
    color *= _TintColor.rgb;
    o_Color = vec4(Shade(color, _Smoothness), skin.a);
}
)";

constexpr std::string_view kHair = R"(
uniform sampler2D _Mask;
uniform vec4 _Mask_ST;
uniform float _Mask_On;
uniform vec4 _OverlayColor;
uniform float _Smoothness;
void main()
{
    vec4 color = Albedo();
    // The overlay dyes the painted strands, keeping their light and dark.
    float painted = _Mask_On > 0.5 ? texture(_Mask, TransformUv(_Mask_ST)).r : 0.0;
    float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    vec3 dyed = _OverlayColor.rgb * (0.35 + 0.9 * luminance);
    color.rgb = mix(color.rgb, dyed, clamp(painted * _OverlayColor.a, 0.0, 1.0));
    o_Color = vec4(Shade(color.rgb, _Smoothness), color.a);
}
)";

constexpr std::string_view kUnlit = R"(
void main()
{
    o_Color = Albedo();
}
)";

constexpr std::string_view kTransparent = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform sampler2D _Mask;
uniform vec4 _Mask_ST;
uniform float _Mask_On;
uniform sampler2D _DryTexture;
uniform vec4 _DryTexture_ST;
uniform float _DryTexture_On;
void main()
{
    vec4 color = texture(_MainTex, TransformUv(_MainTex_ST)) * _Color * _TintColor * v_Color;
    if (_Mask_On > 0.5)
        color.a *= texture(_Mask, TransformUv(_Mask_ST)).r;
    // A second look over the first by its own alpha; moving its offset sweeps it across.
    if (_DryTexture_On > 0.5)
    {
        vec4 dry = texture(_DryTexture, TransformUv(_DryTexture_ST));
        color.rgb = mix(color.rgb, dry.rgb, dry.a);
    }
    o_Color = color;
}
)";

// Sprites, lines and trails; the material's offset and scale move a line's texture along it.
constexpr std::string_view kSprite = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
void main()
{
    o_Color = texture(_MainTex, TransformUv(_MainTex_ST)) * v_Color * _Color;
}
)";

constexpr std::string_view kParticle = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _TintColor;
void main()
{
    o_Color = texture(_MainTex, TransformUv(_MainTex_ST)) * v_Color * _TintColor * _Color;
}
)";

// Canvases and the developer panels. Glyph atlases hold coverage in red.
constexpr std::string_view kUI = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float u_Coverage;
void main()
{
    vec4 texel = texture(_MainTex, v_Uv);
    if (u_Coverage > 0.5)
        texel = vec4(1.0, 1.0, 1.0, texel.r);
    o_Color = texel * v_Color * _Color;
}
)";

std::string Join(std::string_view body) { return std::string(kPrelude) + std::string(body); }
std::string JoinOpaque(std::string_view body) { return Join(std::string(kAlbedo) + std::string(body)); }
} // namespace

std::string_view Vertex() { return kVertex; }

std::string_view Fragment(GLShaderKind kind)
{
    static const std::string sources[] = {JoinOpaque(kStandard), Join(kFace), JoinOpaque(kHair), JoinOpaque(kUnlit),
                                          Join(kTransparent), Join(kSprite), Join(kParticle), Join(kUI)};
    static_assert(std::size(sources) == size_t(GLShaderKind::Count));
    return sources[size_t(kind)];
}

} // namespace engine::GLShaderSources
