#pragma once

namespace engine::BuiltinShaders
{
// The shader names the OpenGL renderer knows (docs/renderer.md lists their properties). Any
// other name draws as Standard, transparent when its queue is 2500 or more, with a warning once.
inline constexpr const char* Standard = "Standard";           // lit, textured
inline constexpr const char* Face = "Salon/Face";             // skin, make-up layers with masks, details, tint
inline constexpr const char* Hair = "Salon/Hair";             // lit hair, overlay colour where the mask is red
inline constexpr const char* Unlit = "Unlit/Texture";         // texture times colour, no light
inline constexpr const char* Transparent = "Transparent";     // unlit, alpha blended, optional mask
inline constexpr const char* Sprite = "Sprites/Default";      // sprites, lines and trails
inline constexpr const char* Particle = "Particles/Standard"; // particles, alpha blended
inline constexpr const char* UI = "UI/Default";               // canvases
inline constexpr const char* UIGlitch = "UI/Glitch";          // canvases: split channels, jittered slices
inline constexpr const char* Teeth = "Salon/Teeth";           // lit teeth with cavity and plaque details
inline constexpr const char* Shine = "Salon/Shine";           // additive highlight band across u
inline constexpr const char* Lips = "Salon/Lips";             // lipstick where the mask is red over bare lips, a dent
inline constexpr const char* EyeLinerOverlay = "Salon/EyeLinerOverlay"; // a liner shape's preview over the head
inline constexpr const char* PhoneScreen = "Unlit/PhoneScreen"; // a colour with a tinted pattern and title over it
// Full-screen passes for Graphics::Blit
inline constexpr const char* BlitCopy = "Hidden/BlitCopy";     // the source as it is
inline constexpr const char* FXAA = "Hidden/FXAA";             // pass 0 luminance to alpha, pass 1 filter
inline constexpr const char* PostProcess = "Hidden/PostProcess"; // saturation, contrast, tint, vignette
inline constexpr const char* Blur = "Hidden/Blur";             // one direction of a separable Gaussian
} // namespace engine::BuiltinShaders
