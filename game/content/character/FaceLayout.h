#pragma once
#include "engine/math/MathTypes.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Where the features of every customer's face lie in the face texture's UV space. The face has
// a planar front projection: u runs to the right of the screen as the face camera sees her, v
// up; the back of the head folds into v < BackOfHeadV, which no target covers. Skin textures,
// paint targets, guides and colliders are all drawn from these numbers, so they line up on all
// three head shapes. "Left" always means u < 0.5 (world x < 0 as the face camera sees it).
namespace FaceLayout
{
inline constexpr engine::Vector2 LeftEye{0.33f, 0.60f};
inline constexpr engine::Vector2 RightEye{0.67f, 0.60f};
inline constexpr float BrowV = 0.70f;
inline constexpr engine::Vector2 LeftBrow{0.33f, BrowV};
inline constexpr engine::Vector2 RightBrow{0.67f, BrowV};
inline constexpr engine::Vector2 NoseTip{0.5f, 0.46f};
inline constexpr engine::Vector2 Lips{0.5f, 0.30f};
inline constexpr engine::Vector2 LeftCheek{0.25f, 0.42f};
inline constexpr engine::Vector2 RightCheek{0.75f, 0.42f};
inline constexpr engine::Vector2 Chin{0.5f, 0.12f};
inline constexpr float BackOfHeadV = 0.02f;
// The forehead's top, where the hair begins.
inline constexpr float HairlineV = 0.84f;

// The eye opening: half its width, and its height above and below the lid line (v = eye v).
inline constexpr float EyeHalfWidth = 0.085f;
inline constexpr float EyeOpeningUp = 0.030f;
inline constexpr float EyeOpeningDown = 0.016f;
// The mouth: half the lip line's width and the lips' height above and below it.
inline constexpr float MouthHalfWidth = 0.11f;
inline constexpr float UpperLipHeight = 0.032f;
inline constexpr float LowerLipHeight = 0.038f;
// The nose from the bridge down to below the nostrils.
inline constexpr float NoseBridgeV = 0.62f;
inline constexpr float NoseBottomV = 0.41f;
inline constexpr float NoseHalfWidth = 0.06f;

// The lips collider's own texture space: the lips' box of the face mapped onto 0..1.
inline constexpr engine::Vector2 LipsUvCentre = Lips;
inline constexpr engine::Vector2 LipsUvSpan{0.28f, 0.14f};
inline engine::Vector2 FaceToLipsUv(engine::Vector2 face)
{
    return (face - LipsUvCentre) / LipsUvSpan + engine::Vector2(0.5f);
}
inline engine::Vector2 LipsToFaceUv(engine::Vector2 lips)
{
    return (lips - engine::Vector2(0.5f)) * LipsUvSpan + LipsUvCentre;
}

// The upper and lower edges of the lips at u (v of the lip line when u is outside the mouth).
inline float UpperLipEdge(float u)
{
    const float x = (u - Lips.x) / MouthHalfWidth;
    if (std::abs(x) >= 1.f)
        return Lips.y;
    // Two bows meeting in a dip at the middle.
    const float bow = std::pow(1.f - x * x, 0.6f) * (1.f - 0.25f * std::exp(-x * x * 40.f));
    return Lips.y + UpperLipHeight * bow;
}
inline float LowerLipEdge(float u)
{
    const float x = (u - Lips.x) / MouthHalfWidth;
    return std::abs(x) >= 1.f ? Lips.y : Lips.y - LowerLipHeight * std::pow(1.f - x * x, 0.55f);
}

// The number of eye-shadow guide shapes, and the outline of shape `shape` (0 to 4) around one
// eye as a closed polygon in face UV: 0 the lid, 1 the lid and the crease, 2 a smoky wrap all
// round the eye, 3 the lid with a lower line, 4 a wing reaching out past the corner.
inline constexpr int EyeShadowShapeCount = 5;
inline std::vector<engine::Vector2> EyeShadowShape(int shape, bool left)
{
    const engine::Vector2 eye = left ? LeftEye : RightEye;
    const float out = left ? -1.f : 1.f; // towards the outer corner
    std::vector<engine::Vector2> outline;
    constexpr int kSteps = 24;
    const float w = EyeHalfWidth * 1.12f;
    for (int i = 0; i <= kSteps; ++i)
    {
        // Upper edge from the inner corner to the outer corner.
        const float t = float(i) / kSteps;
        const float x = -1.f + 2.f * t;
        const float arch = std::sqrt(std::max(0.f, 1.f - x * x));
        float height = 0.f;
        switch (shape)
        {
        case 0: height = 0.05f * arch; break;
        case 1: height = 0.075f * arch + 0.01f * (x + 1.f); break;
        case 2: height = 0.07f * arch; break;
        case 3: height = 0.055f * arch; break;
        default: height = 0.06f * arch + 0.02f * std::max(0.f, x); break;
        }
        outline.emplace_back(eye.x + out * x * w, eye.y + EyeOpeningUp * 0.5f + height);
    }
    if (shape == 4)
        outline.emplace_back(eye.x + out * (w + 0.05f), eye.y + 0.035f); // the wing's tip
    for (int i = kSteps; i >= 0; --i)
    {
        // Lower edge back from the outer corner to the inner one.
        const float t = float(i) / kSteps;
        const float x = -1.f + 2.f * t;
        const float arch = std::sqrt(std::max(0.f, 1.f - x * x));
        float depth = 0.f;
        switch (shape)
        {
        case 2: depth = EyeOpeningDown + 0.035f * arch; break;
        case 3: depth = EyeOpeningDown + 0.012f * arch; break;
        default: depth = -EyeOpeningUp * 0.2f * arch; break; // hugs the lid line
        }
        outline.emplace_back(eye.x + out * x * w, eye.y - depth);
    }
    return outline;
}

// The eyeliner's path along the upper lash line of the open eye (the eyeliner opens both eyes),
// out to a small wing: what the eyeliner guide draws and every eyeliner style follows.
inline std::vector<engine::Vector2> LinerPath(bool left)
{
    const engine::Vector2 eye = left ? LeftEye : RightEye;
    const float out = left ? -1.f : 1.f;
    std::vector<engine::Vector2> points;
    for (int i = 0; i <= 12; ++i)
    {
        const float x = -0.92f + 1.9f * float(i) / 12.f;
        const float lid = EyeOpeningUp * std::pow(std::max(0.f, 1.f - x * x), 0.65f);
        points.emplace_back(eye.x + out * x * EyeHalfWidth, eye.y + lid + 0.004f);
    }
    points.emplace_back(eye.x + out * EyeHalfWidth * 1.3f, eye.y + 0.024f);
    return points;
}
} // namespace FaceLayout
