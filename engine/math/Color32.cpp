/*
 * Blends two byte colours channel by channel, alpha included, in float with a single clamped t.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

namespace engine
{
namespace
{
std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t)
{
    // With t in 0..1 the result stays within 0..255, so the cast cannot wrap.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::LerpUnclamped(a, b, t)));
}
} // namespace

Color32 Color32::Lerp(const Color32& a, const Color32& b, float t)
{
    t = Mathf::Clamp01(t);
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}
} // namespace engine
