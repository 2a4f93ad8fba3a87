/*
 * Holds the GLSL text of the renderer's shader kinds and puts together the vertex and fragment
 * stage for a given one. A fragment source is a prelude with the #version line and shared
 * declarations, for some kinds the Albedo helper, and then the kind's own body; Fragment adds the
 * caller's #defines after the #version line. The vertex stage comes whole from one of three texts,
 * and its outputs must match the prelude's inputs by name and type. Uniform names matter outside
 * this code: GLShaderLibrary::Build takes sampler, vec4 and float uniforms starting with an
 * underscore as material properties, while the u_ ones are left to the drawing code.
 */
#include "engine/platform/GLShaderSources.h"

#include <string>

namespace engine::GLShaderSources
{
namespace
{
// Takes positions to world space first, because the fragment stage needs v_World for the direction
// to the eye, and only then to clip space. Normals use their own matrix, since u_Model would tilt
// them under uneven scaling; mat3 drops any translation. The normal is not normalised here:
// interpolation would shorten it again, so Shade does it per fragment. A zero normal must pass
// through as zero, because Shade reads that as geometry without normals and gives it flat light
// instead of dividing by its length.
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

// The lips sink along their normals around the touching point, deepest at its centre.
constexpr std::string_view kDentVertex = R"(#version 330 core
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform mat4 u_NormalMatrix;
uniform float _DeformAmount;
uniform vec4 _HitPosition;
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
const float kDentRadius = 0.08;
void main()
{
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec3 normal = mat3(u_NormalMatrix) * a_Normal;
    float reach = 1.0 - smoothstep(0.0, kDentRadius, distance(world.xyz, _HitPosition.xyz));
    if (dot(normal, normal) > 1e-8)
        world.xyz -= normalize(normal) * _DeformAmount * reach;
    v_World = world.xyz;
    v_Normal = normal;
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

// Needs Albedo from kAlbedo and Shade from kPrelude, so it has to be assembled with JoinOpaque.
// Light changes only the colour; alpha is passed on as Albedo returned it. A _Smoothness of 0
// turns the highlight off. At 0.5 the exponent in Shade is mix(4, 256, 0.5) = 130 and the
// highlight's strength 0.25, so smoother surfaces get a smaller and brighter spot.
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

// The dye's brightness follows the strand's luminance: black hair gets 0.35 of the overlay colour,
// a luminance of 0.5 gets 0.8 and white gets 1.25. The dye is mixed in before Shade, so dyed
// strands are lit like the rest. Without a mask nothing is painted, the opposite of kLips, where a
// missing mask means the whole lipstick shows. The mask is read by its red channel, and the
// overlay's alpha limits how strongly the dye covers.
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

// Bare lips with the lipstick over them where the mask is red (no mask: the whole lipstick);
// outside the lips' shape the skin shows, so the lips blend into the face.
constexpr std::string_view kLips = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _MainTex_On;
uniform sampler2D _BaseLips;
uniform vec4 _BaseLips_ST;
uniform sampler2D _SkinTexture;
uniform vec4 _SkinTexture_ST;
uniform float _SkinTexture_On;
uniform sampler2D _Mask;
uniform vec4 _Mask_ST;
uniform float _Mask_On;
uniform vec4 _Color;
uniform float _Smoothness;
void main()
{
    vec4 bare = texture(_BaseLips, TransformUv(_BaseLips_ST));
    vec3 skin = _SkinTexture_On > 0.5 ? texture(_SkinTexture, TransformUv(_SkinTexture_ST)).rgb : bare.rgb;
    vec3 color = mix(skin, bare.rgb, bare.a);
    vec4 lipstick = texture(_MainTex, TransformUv(_MainTex_ST));
    float painted = _Mask_On > 0.5 ? texture(_Mask, TransformUv(_Mask_ST)).r : 1.0;
    color = mix(color, lipstick.rgb, clamp(lipstick.a * painted * _MainTex_On, 0.0, 1.0));
    color *= _Color.rgb * v_Color.rgb;
    o_Color = vec4(Shade(color, _Smoothness), 1.0);
}
)";

// The wanted liner shape tinted over the head while the step shows it; nothing otherwise.
constexpr std::string_view kEyeLinerOverlay = R"(
uniform sampler2D _EyeLiner;
uniform vec4 _EyeLiner_ST;
uniform float _EyeLiner_On;
uniform vec4 _Color;
uniform float _Step;
void main()
{
    vec4 shape = texture(_EyeLiner, TransformUv(_EyeLiner_ST));
    float shown = _Step > 0.5 && _EyeLiner_On > 0.5 ? 1.0 : 0.0;
    o_Color = vec4(shape.rgb * _Color.rgb, shape.a * _Color.a * shown);
}
)";

// Takes texture, tint, vertex colour and the alpha cut-off from Albedo and skips Shade, so lights
// and normals have no effect on it.
constexpr std::string_view kUnlit = R"(
void main()
{
    o_Color = Albedo();
}
)";

// The mask scales alpha only: a texel alpha of 1 with a tint alpha of 0.5 and a mask of 0.5 comes
// out at 0.25. The dry texture is the reverse and changes only the colour, so it can't make a
// masked-out part visible. It is mixed in after the multiplications, which leaves it untouched by
// _Color, _TintColor and the vertex colour. Its own _DryTexture_ST lets it move while the main
// texture stays still. No lighting is applied.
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

// The sprite formula with _TintColor as one more factor. All the factors multiply alpha as well as
// colour, so a vertex alpha of 0.5 under a tint alpha of 0.5 leaves 0.25. Uniforms start at zero
// in OpenGL, so if either _Color or _TintColor is not set, the output is zero in all four
// channels.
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

// A UI graphic that glitches: the red and blue channels are read "_AmountX" and "_AmountY"
// hundredths of the texture apart, and horizontal slices jump sideways, changing
// "_Speed" times a second. Amounts of 0 draw like the default UI shader.
constexpr std::string_view kUIGlitch = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _AmountX;
uniform float _AmountY;
uniform float _Speed;
uniform float u_Coverage;
uniform float u_Time;
float Hash(float n) { return fract(sin(n) * 43758.5453); }
vec4 Texel(vec2 uv)
{
    vec4 texel = texture(_MainTex, uv);
    return u_Coverage > 0.5 ? vec4(1.0, 1.0, 1.0, texel.r) : texel;
}
void main()
{
    vec2 split = vec2(_AmountX, _AmountY) * 0.01;
    float slice = floor(v_Uv.y * 16.0);
    float tick = floor(u_Time * max(_Speed, 0.0));
    float jitter = (Hash(slice * 13.0 + tick) - 0.5) * split.x * step(0.7, Hash(slice + tick * 7.0));
    vec2 uv = v_Uv + vec2(jitter, 0.0);
    vec4 middle = Texel(uv);
    vec4 red = Texel(uv + split);
    vec4 blue = Texel(uv - split);
    vec4 texel = vec4(red.r, middle.g, blue.b, max(middle.a, max(red.a, blue.a)));
    o_Color = texel * v_Color * _Color;
}
)";

// Cavities (detail 1) and plaque (detail 2) lie over the enamel by their alpha times strength.
constexpr std::string_view kTeeth = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Smoothness;
uniform sampler2D _Detail1Texture;
uniform vec4 _Detail1Texture_ST;
uniform float _Detail1Texture_On;
uniform float _Detail1Strength;
uniform sampler2D _Detail2Texture;
uniform vec4 _Detail2Texture_ST;
uniform float _Detail2Texture_On;
uniform float _Detail2Strength;
void main()
{
    vec4 enamel = texture(_MainTex, TransformUv(_MainTex_ST)) * _Color * v_Color;
    vec3 color = enamel.rgb;
    vec4 cavity = texture(_Detail1Texture, TransformUv(_Detail1Texture_ST));
    color = mix(color, cavity.rgb, clamp(cavity.a * _Detail1Strength * _Detail1Texture_On, 0.0, 1.0));
    vec4 plaque = texture(_Detail2Texture, TransformUv(_Detail2Texture_ST));
    color = mix(color, plaque.rgb, clamp(plaque.a * _Detail2Strength * _Detail2Texture_On, 0.0, 1.0));
    o_Color = vec4(Shade(color, _Smoothness), enamel.a);
}
)";

// A soft bright band across u, centred at _ShineLocation swept from just before 0 to just past
// 1, added onto what is behind.
constexpr std::string_view kShine = R"(
uniform vec4 _Color;
uniform float _ShineLocation;
uniform float _ShineWidth;
void main()
{
    float width = _ShineWidth > 0.0 ? _ShineWidth : 0.12;
    float centre = mix(-width, 1.0 + width, _ShineLocation);
    float band = 1.0 - smoothstep(0.0, width, abs(v_Uv.x - centre));
    o_Color = vec4(_Color.rgb * band * _Color.a, band);
}
)";

// A screen of three unlit layers: "_Color", then "_PatternTex" tinted by "_PatternColor", then
// "_TitleTex" tinted by "_TitleColor", each laid over the one below by its alpha (the colour's
// times the texture's). A layer without its texture is left out.
constexpr std::string_view kPhoneScreen = R"(
uniform vec4 _Color;
uniform sampler2D _PatternTex;
uniform vec4 _PatternTex_ST;
uniform float _PatternTex_On;
uniform vec4 _PatternColor;
uniform sampler2D _TitleTex;
uniform vec4 _TitleTex_ST;
uniform float _TitleTex_On;
uniform vec4 _TitleColor;
vec4 Over(vec4 below, vec4 layer)
{
    float alpha = layer.a + below.a * (1.0 - layer.a);
    vec3 color = alpha > 0.0 ? (layer.rgb * layer.a + below.rgb * below.a * (1.0 - layer.a)) / alpha : vec3(0.0);
    return vec4(color, alpha);
}
void main()
{
    vec4 color = _Color * v_Color;
    vec4 pattern = texture(_PatternTex, TransformUv(_PatternTex_ST)) * _PatternColor;
    color = Over(color, pattern * vec4(1.0, 1.0, 1.0, _PatternTex_On));
    vec4 title = texture(_TitleTex, TransformUv(_TitleTex_ST)) * _TitleColor;
    color = Over(color, title * vec4(1.0, 1.0, 1.0, _TitleTex_On));
    o_Color = color;
}
)";

// Makes one triangle that covers the screen from gl_VertexID alone, without any vertex attributes.
// Vertices 0, 1 and 2 get the corners (0,0), (2,0) and (0,2), which land at (-1,-1), (3,-1) and
// (-1,3) in clip space. The parts outside the screen are clipped, and over the visible part v_Uv
// runs from 0 to 1. A draw has to supply three vertices numbered from 0. One triangle also avoids
// the diagonal seam that two would have.
constexpr std::string_view kFullScreenVertex = R"(#version 330 core
out vec2 v_Uv;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Stands in for kPrelude in full-screen kinds. It takes only v_Uv, because kFullScreenVertex
// writes nothing else, and reading an input the vertex stage doesn't write would fail to link. In
// _MainTex_TexelSize, xy is the size of one texel in texture coordinates and zw the texture's size
// in texels: for a 1920 by 1080 source, kFxaa gets (1919, 1079) as its last texel and kBlur steps
// by 1/1920 across. Build leaves this uniform out of the material properties, so the code that
// draws has to set it.
constexpr std::string_view kFullScreenPrelude = R"(#version 330 core
in vec2 v_Uv;
out vec4 o_Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
)";

// Copies alpha along with the colour. The coordinates run from 0 to 1 whatever the target's size,
// so a source of another size is stretched to fit, using the texture's own filtering.
constexpr std::string_view kBlitCopy = R"(
void main()
{
    o_Color = texture(_MainTex, v_Uv);
}
)";

// Pass 0 stores luminance in alpha; with GAMMA_BLENDING luminance is judged on gamma-encoded
// colour, as the eye sees edges. Pass 1 finds the edge through each pixel whose contrast
// passes the thresholds, walks along it to both ends and samples across it by the blend that
// the pixel's place on the edge and its neighbourhood ask for.
constexpr std::string_view kFxaa = R"(
uniform float _ContrastThreshold;
uniform float _RelativeThreshold;
uniform float _SubpixelBlending;
vec3 ToBlendSpace(vec3 c)
{
#ifdef GAMMA_BLENDING
    return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2));
#else
    return c;
#endif
}
#ifdef PASS_0
void main()
{
    vec4 color = textureLod(_MainTex, v_Uv, 0.0);
    color.rgb = clamp(color.rgb, 0.0, 1.0);
    color.a = dot(ToBlendSpace(color.rgb), vec3(0.2126729, 0.7151522, 0.0721750));
    o_Color = color;
}
#else
// The walk's steps, unrolled: step sizes in texels after the first of 1.
#define STEP_FORWARD(size) if (!forwardEnd) { forwardUv += edgeStep * size; forwardDelta = Luma(forwardUv) - edgeLuma; forwardEnd = abs(forwardDelta) >= threshold; }
#define STEP_BACK(size) if (!backEnd) { backUv -= edgeStep * size; backDelta = Luma(backUv) - edgeLuma; backEnd = abs(backDelta) >= threshold; }
#ifdef LOW_QUALITY
#define WALK(STEP) STEP(1.5) STEP(2.0) STEP(4.0)
const float kGuess = 12.0;
#else
#define WALK(STEP) STEP(1.5) STEP(2.0) STEP(2.0) STEP(2.0) STEP(2.0) STEP(2.0) STEP(2.0) STEP(2.0) STEP(4.0)
const float kGuess = 8.0;
#endif
// The neighbourhood lies on texel centres: unfiltered fetches, far cheaper than filtered ones.
ivec2 g_Texel;
ivec2 g_Last;
float LumaOf(vec4 texel)
{
#ifdef LUMINANCE_GREEN
    return ToBlendSpace(texel.rgb).g;
#else
    return texel.a;
#endif
}
// Between texel centres, as the edge walk samples.
float Luma(vec2 uv) { return LumaOf(textureLod(_MainTex, uv, 0.0)); }
float LumaAt(vec2 uv, int x, int y) { return LumaOf(texelFetch(_MainTex, clamp(g_Texel + ivec2(x, y), ivec2(0), g_Last), 0)); }
void main()
{
    vec2 uv = v_Uv;
    vec2 texel = _MainTex_TexelSize.xy;
    g_Last = ivec2(_MainTex_TexelSize.zw) - 1;
    g_Texel = clamp(ivec2(uv * _MainTex_TexelSize.zw), ivec2(0), g_Last);
    float m = LumaAt(uv, 0, 0);
    float n = LumaAt(uv, 0, 1), e = LumaAt(uv, 1, 0), s = LumaAt(uv, 0, -1), w = LumaAt(uv, -1, 0);
    float highest = max(max(max(max(n, e), s), w), m);
    float lowest = min(min(min(min(n, e), s), w), m);
    float contrast = highest - lowest;
    vec4 centre = texelFetch(_MainTex, g_Texel, 0);
    if (contrast < max(_ContrastThreshold, _RelativeThreshold * highest))
    {
        o_Color = centre;
        return;
    }
    float ne = LumaAt(uv, 1, 1), nw = LumaAt(uv, -1, 1), se = LumaAt(uv, 1, -1), sw = LumaAt(uv, -1, -1);

    // How far the pixel stands out of its neighbourhood: the sub-pixel blend.
    float average = (2.0 * (n + e + s + w) + ne + nw + se + sw) / 12.0;
    float subpixel = smoothstep(0.0, 1.0, clamp(abs(average - m) / contrast, 0.0, 1.0));
    float pixelBlend = subpixel * subpixel * _SubpixelBlending;

    float horizontal = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float vertical = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool isHorizontal = horizontal >= vertical;
    float positive = isHorizontal ? n : e;
    float negative = isHorizontal ? s : w;
    float pixelStep = isHorizontal ? texel.y : texel.x;
    float opposite = positive;
    float gradient = abs(positive - m);
    if (abs(positive - m) < abs(negative - m))
    {
        pixelStep = -pixelStep;
        opposite = negative;
        gradient = abs(negative - m);
    }

    // Walk along the edge both ways until the luminance leaves the edge's.
    vec2 edgeUv = uv;
    vec2 edgeStep;
    if (isHorizontal)
    {
        edgeUv.y += pixelStep * 0.5;
        edgeStep = vec2(texel.x, 0.0);
    }
    else
    {
        edgeUv.x += pixelStep * 0.5;
        edgeStep = vec2(0.0, texel.y);
    }
    float edgeLuma = (m + opposite) * 0.5;
    float threshold = gradient * 0.25;
    vec2 forwardUv = edgeUv + edgeStep;
    float forwardDelta = Luma(forwardUv) - edgeLuma;
    bool forwardEnd = abs(forwardDelta) >= threshold;
    WALK(STEP_FORWARD)
    if (!forwardEnd)
        forwardUv += edgeStep * kGuess;
    vec2 backUv = edgeUv - edgeStep;
    float backDelta = Luma(backUv) - edgeLuma;
    bool backEnd = abs(backDelta) >= threshold;
    WALK(STEP_BACK)
    if (!backEnd)
        backUv -= edgeStep * kGuess;
    float forwardDistance = isHorizontal ? forwardUv.x - uv.x : forwardUv.y - uv.y;
    float backDistance = isHorizontal ? uv.x - backUv.x : uv.y - backUv.y;
    bool forwardNearer = forwardDistance <= backDistance;
    float nearest = forwardNearer ? forwardDistance : backDistance;
    bool deltaSign = forwardNearer ? forwardDelta >= 0.0 : backDelta >= 0.0;
    float edgeBlend = deltaSign == (m - edgeLuma >= 0.0) ? 0.0 : 0.5 - nearest / (forwardDistance + backDistance);

    float blend = max(pixelBlend, edgeBlend);
    if (isHorizontal)
        uv.y += pixelStep * blend;
    else
        uv.x += pixelStep * blend;
    vec4 filtered = textureLod(_MainTex, uv, 0.0);
    o_Color = vec4(filtered.rgb, centre.a);
}
#endif
)";

// The grade of a post-processing volume: saturation and contrast about mid grey, a tint, and a
// vignette that darkens towards the corners.
constexpr std::string_view kPostProcess = R"(
uniform float _Saturation;
uniform float _Contrast;
uniform vec4 _Tint;
uniform float _Vignette;
void main()
{
    vec4 source = texture(_MainTex, v_Uv);
    vec3 color = source.rgb;
    float luminance = dot(color, vec3(0.2126729, 0.7151522, 0.0721750));
    color = mix(vec3(luminance), color, _Saturation);
    color = (color - 0.5) * _Contrast + 0.5;
    color *= _Tint.rgb;
    float radius = length(v_Uv - 0.5) * 1.41421356;
    color *= 1.0 - _Vignette * smoothstep(0.35, 1.0, radius);
    o_Color = vec4(clamp(color, 0.0, 1.0), source.a);
}
)";

// One direction of a separable Gaussian: nine taps, four of them pairs merged into one
// bilinear fetch each, `_BlurDirection` in texels (1, 0) across, (0, 1) down; larger spreads it.
constexpr std::string_view kBlur = R"(
uniform vec4 _BlurDirection;
void main()
{
    vec2 step = _BlurDirection.xy * _MainTex_TexelSize.xy;
    vec4 sum = texture(_MainTex, v_Uv) * 0.2270270270;
    sum += texture(_MainTex, v_Uv + step * 1.3846153846) * 0.3162162162;
    sum += texture(_MainTex, v_Uv - step * 1.3846153846) * 0.3162162162;
    sum += texture(_MainTex, v_Uv + step * 3.2307692308) * 0.0702702703;
    sum += texture(_MainTex, v_Uv - step * 3.2307692308) * 0.0702702703;
    o_Color = sum;
}
)";

// The prelude goes first because it holds the #version line, and because GLSL needs TransformUv
// and Shade declared before a body calls them. Shade gives a surface without normals the ambient
// light plus half the direct light: with 0.35 ambient and a light of 1, the albedo is scaled by
// 0.85. On back faces it turns the normal round, so both sides of thin geometry are lit.
std::string Join(std::string_view body) { return std::string(kPrelude) + std::string(body); }
// For bodies that call Albedo and don't declare its uniforms themselves. An _AlphaCutoff of 0
// turns the test off; at 0.5 an alpha of 0.49 is dropped and 0.5 is kept.
std::string JoinOpaque(std::string_view body) { return Join(std::string(kAlbedo) + std::string(body)); }
// For the bodies that process a whole image. Of these, kFxaa depends on the order of its passes:
// unless LUMINANCE_GREEN is defined, pass 1 reads luminance from alpha, so its input must be the
// output of pass 0. Pass 1 then shifts its sample towards the edge by how near the edge's end is:
// with ends 3 and 9 texels away the shift is 0.5 - 3/12 = 0.25 of a texel, and halfway between the
// ends it is 0, unless the sub-pixel blend asks for more.
std::string JoinFullScreen(std::string_view body) { return std::string(kFullScreenPrelude) + std::string(body); }
} // namespace

// The view points at a string constant, so it stays valid for the whole run and the caller owns
// nothing.
std::string_view Vertex(GLShaderKind kind)
{
    // The kinds listed in IsFullScreen must be the same ones that Fragment assembles with
    // JoinFullScreen. A kind in only one of the two would pair stages whose inputs and outputs
    // don't match.
    if (IsFullScreen(kind))
        return kFullScreenVertex;
    // Only the lips can be dented. The dent is measured in world space, so _HitPosition must be a
    // world position. At 0.04 from it, half of kDentRadius, smoothstep gives 0.5 and the vertex
    // sinks by half of _DeformAmount; from 0.08 on it doesn't move. The normals stay those of the
    // undented shape.
    return kind == GLShaderKind::Lips ? kDentVertex : kVertex;
}

// Returns a new string on each call, since the defines differ between variants of one kind. An
// empty `defines` gives the plain source.
std::string Fragment(GLShaderKind kind, std::string_view defines)
{
    // Assembled once, on the first call, and then only read. Entries are found by enum value, so
    // they must follow the order of GLShaderKind; the assertion below checks the count but would
    // let two swapped entries through. A new kind needs its entry here, in the enum and in the
    // name table of GLShaderLibrary.
    static const std::string sources[] = {JoinOpaque(kStandard), Join(kFace),       JoinOpaque(kHair),
                                          JoinOpaque(kUnlit),    Join(kTransparent), Join(kSprite),
                                          Join(kParticle),       Join(kUI),          Join(kTeeth),
                                          Join(kShine),          Join(kLips),        Join(kEyeLinerOverlay),
                                          JoinFullScreen(kBlitCopy), JoinFullScreen(kFxaa),
                                          JoinFullScreen(kPostProcess), Join(kUIGlitch),
                                          Join(kPhoneScreen),
                                          JoinFullScreen(kBlur)};
    static_assert(std::size(sources) == size_t(GLShaderKind::Count));
    // A copy, so that the defines of one variant don't end up in the shared table and in every
    // later variant.
    std::string source = sources[size_t(kind)];
    // GLSL wants #version ahead of everything but blanks and comments, while the defines have to
    // come before the #ifdefs that test them, so they go right after the first line. "#version 330
    // core" is 17 characters long, which puts the insertion at index 18. The text must end with a
    // newline, or the declaration that follows would become part of the last #define. Without
    // PASS_0 defined, kFxaa compiles as its edge pass.
    if (!defines.empty())
        source.insert(source.find('\n') + 1, defines);
    return source;
}

} // namespace engine::GLShaderSources
