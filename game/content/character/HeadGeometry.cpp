/*
 * Builds the meshes of a customer's head from an ellipsoid with a tapered jaw and bumps laid out
 * in a frontal UV space, and answers questions about points on that surface. One object per head
 * shape is cached, and its meshes are made on first request and then kept. Lists of latitudes and
 * longitudes form a grid, the grid becomes welded vertices and triangles, and each expression is
 * stored as the difference between the moved and the resting vertices. The resting face has its
 * eyes and mouth shut, with doubled vertices along those lines so they can part. The face, the
 * patches and the point queries share the same surface formulas, so whatever is placed by UV sits
 * on the skin.
 */
#include "game/content/character/HeadGeometry.h"

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "game/content/ContentMath.h"
#include "game/content/MeshBuilder.h"
#include "game/content/character/FaceLayout.h"

#include <cmath>
#include <map>
#include <vector>

using engine::Vector2;
using engine::Vector3;

namespace
{
constexpr float kDeg = engine::Mathf::Deg2Rad;

// Eye lids: how far above and below the lid line the skin gathers when the eye opens.
constexpr float kUpperLidRegion = 0.062f;
constexpr float kLowerLidRegion = 0.032f;

// Latitudes from the top (degrees): a fine band over the face, coarser caps.
std::vector<float> Latitudes()
{
    std::vector<float> thetas;
    auto span = [&thetas](float from, float to, int steps) {
        // A later span starts at step 1 because its first angle is already the last one of the
        // span before; starting at 0 would give two equal rings and a row of triangles without
        // area.
        for (int i = thetas.empty() ? 0 : 1; i <= steps; ++i)
            thetas.push_back(from + (to - from) * float(i) / float(steps));
    };
    span(0.f, 50.f, 14);
    span(50.f, 150.f, 64);
    span(150.f, 180.f, 10);
    // The lid line and the lip line are rings of their own, so the lids and lips can part there.
    for (float exact : {std::acos(2.f * FaceLayout::LeftEye.y - 1.f), std::acos(2.f * FaceLayout::Lips.y - 1.f)})
    {
        // A ring at polar angle theta has v = (cos theta + 1) / 2, hence the acos: v = 0.5 gives
        // 90 degrees. The closest ring is moved instead of a new one being inserted, so the ring
        // count stays at 89 and the list stays sorted. BuildFace finds these rings again by exact
        // float comparison, so both places must compute the angle with the same expression.
        const float degrees = exact / kDeg;
        size_t nearest = 0;
        for (size_t i = 1; i < thetas.size(); ++i)
            if (std::abs(thetas[i] - degrees) < std::abs(thetas[nearest] - degrees))
                nearest = i;
        thetas[nearest] = degrees;
    }
    return thetas;
}

// Longitudes from the front (degrees, -180..180, +90 towards model +x): fine across the face.
std::vector<float> Longitudes()
{
    std::vector<float> phis;
    auto span = [&phis](float from, float to, int steps) {
        for (int i = phis.empty() ? 0 : 1; i <= steps; ++i)
            phis.push_back(from + (to - from) * float(i) / float(steps));
    };
    // The spans meet at exactly -90 and +90, where BuildFace makes both a front and a back copy of
    // each vertex. Without a column at those angles the two halves would have no common seam. The
    // result is 113 columns, the last at the same place as the first.
    span(-180.f, -90.f, 11);
    span(-90.f, -35.f, 17);
    span(-35.f, 35.f, 56);
    span(35.f, 90.f, 17);
    span(90.f, 180.f, 11);
    return phis;
}

struct FaceVertex
{
    Vector3 position;
    Vector2 uv;
    bool front = false;
    int weld = 0;     // vertices at one place share their normal
    bool onLine = false; // on the lid line or the lip line, where the face parts
    bool lower = false;  // the lower copy of such a vertex
};

// How a blend shape moves one front vertex: in UV (du, dv), plus z; `follow` keeps the moved
// vertex on the head's curve.
struct Move
{
    float du = 0.f, dv = 0.f, dz = 0.f;
    bool follow = true;
};

// The lids of one eye open: the skin above the lid line gathers up to the opening's top, the
// skin below down to its bottom.
Move OpenLid(const FaceVertex& vertex, Vector2 eye)
{
    Move move;
    // Runs from -1 at one eye corner to 1 at the other. Vertices at or past the corners stay
    // still, which keeps the upper and lower lids joined there.
    const float x = (vertex.uv.x - eye.x) / FaceLayout::EyeHalfWidth;
    if (std::abs(x) >= 1.f)
        return move;
    const float s = std::pow(1.f - x * x, 0.65f);
    const float t = vertex.uv.y - eye.y;
    // Both copies on the lid line have t = 0, so the sign of t cannot tell them apart; the lower
    // flag decides which lid each belongs to.
    const bool above = vertex.onLine ? !vertex.lower : t > 0.f;
    const float region = (above ? kUpperLidRegion : kLowerLidRegion) * s;
    const float opening = (above ? FaceLayout::EyeOpeningUp : FaceLayout::EyeOpeningDown) * s;
    const float distance = std::abs(t);
    if (distance >= region || region <= 0.f)
        return move;
    // Maps distances 0..region onto opening..region linearly: the lid edge travels the whole
    // opening, the far end of the region stays put, and skin halfway between (0.031 of 0.062 above
    // the eye's middle) moves by half the opening. The region has to be larger than the opening,
    // or the order of the vertices would reverse.
    const float moved = opening + distance * (region - opening) / region;
    move.dv = (above ? 1.f : -1.f) * (moved - distance);
    move.dz = 0.0012f * (1.f - distance / region) * s; // the gathered lid stands out a little
    return move;
}

float JawProfile(float u)
{
    return 1.f - SmoothEdge(0.14f, 0.34f, std::abs(u - 0.5f));
}

// Weight across the mouth: 1 in the middle and 0 at the corners and beyond, so an opening mouth
// keeps its corners closed.
float MouthProfile(float u)
{
    const float x = (u - 0.5f) / FaceLayout::MouthHalfWidth;
    return std::abs(x) >= 1.f ? 0.f : std::pow(1.f - x * x, 0.8f);
}

// The two copies on the lip line have the same UV, so there the lower flag answers. Lid line
// vertices also have onLine set; the check against the lip height sends them to the plain
// comparison of v instead.
bool BelowLipLine(const FaceVertex& vertex)
{
    return vertex.onLine && std::abs(vertex.uv.y - FaceLayout::Lips.y) < 1e-4f ? vertex.lower
                                                                              : vertex.uv.y < FaceLayout::Lips.y;
}

float LipsWeight(Vector2 uv)
{
    return EllipseFalloff((uv.x - 0.5f) / 0.135f, (uv.y - FaceLayout::Lips.y) / 0.075f);
}

float NoseWeight(Vector2 uv)
{
    return EllipseFalloff((uv.x - 0.5f) / 0.10f, (uv.y - 0.50f) / 0.15f);
}

// Returns how blend shape number `shape` moves one front vertex at full weight. The case numbers
// are positions in ShapeNames, so the two must be changed together. Offsets are in UV, where u
// grows towards model -x; BuildFace turns them into model units.
Move ShapeMove(int shape, const FaceVertex& vertex)
{
    const Vector2 uv = vertex.uv;
    Move move;
    switch (shape)
    {
    // The lids are shut at rest, so a full weight of shapes 0 and 1 opens the eye and a weight of
    // 0 leaves it closed.
    case 0: return OpenLid(vertex, FaceLayout::LeftEye);
    case 1: return OpenLid(vertex, FaceLayout::RightEye);
    case 2:
    case 3:
    {
        // Brows drawn up and in, pained.
        const Vector2 brow = shape == 2 ? FaceLayout::LeftBrow : FaceLayout::RightBrow;
        const float w = EllipseFalloff((uv.x - brow.x) / 0.13f, (uv.y - brow.y) / 0.08f);
        move.dv = 0.03f * w;
        move.du = (shape == 2 ? 1.f : -1.f) * 0.012f * w;
        return move;
    }
    case 4:
    {
        const float w = uv.y < 0.34f ? JawProfile(uv.x) * SmoothEdge(0.27f, 0.16f, uv.y) : 0.f;
        move.dv = 0.035f * w;
        move.follow = false;
        return move;
    }
    case 5:
    {
        // The mouth opens: the lower lip and the jaw drop below the lip line.
        if (!BelowLipLine(vertex))
            return move;
        // Blends from the mouth's profile at the lip line to the wider jaw profile lower down. The
        // lip therefore drops as a curve between fixed corners while the chin drops as a whole.
        // The upper copies on the lip line do not move, and that is what opens the gap. At the
        // centre the drop is 0.06 of v, or 2 * 0.1133 * 0.06 = 0.0136 on the default head.
        const float t = SmoothEdge(FaceLayout::Lips.y, 0.20f, uv.y);
        const float w = MouthProfile(uv.x) + (JawProfile(uv.x) - MouthProfile(uv.x)) * t;
        move.dv = -0.06f * w;
        move.dz = -0.004f * w;
        move.follow = false;
        return move;
    }
    case 6:
    case 7:
    {
        const float w = JawProfile(uv.x) * SmoothEdge(0.34f, 0.22f, uv.y);
        move.du = (shape == 6 ? 1.f : -1.f) * 0.05f * w;
        return move;
    }
    case 8:
    case 9:
    {
        const bool smile = shape == 8;
        // Both sides are added up, not chosen by the sign of u, so the middle of the face, which
        // either side may reach, changes smoothly. With s = -1 the smile pulls the corner towards
        // smaller u, which is outwards on that side; the sad shape pulls it slightly inwards.
        for (float s : {-1.f, 1.f})
        {
            const float corner = EllipseFalloff((uv.x - (0.5f + s * FaceLayout::MouthHalfWidth)) / 0.075f,
                                                (uv.y - FaceLayout::Lips.y) / 0.055f);
            move.du += s * (smile ? 0.014f : -0.004f) * corner;
            move.dv += (smile ? 0.03f : -0.026f) * corner;
            if (smile)
            {
                const float cheek = EllipseFalloff((uv.x - (0.5f + s * 0.2f)) / 0.1f, (uv.y - 0.40f) / 0.08f);
                move.dv += 0.012f * cheek;
                move.dz += 0.003f * cheek;
                const Vector2 eye = s < 0.f ? FaceLayout::LeftEye : FaceLayout::RightEye;
                move.dv += 0.006f * EllipseFalloff((uv.x - eye.x) / 0.09f, (uv.y - (eye.y - 0.03f)) / 0.03f);
            }
            else
                move.dv += 0.02f * EllipseFalloff((uv.x - (0.5f + s * 0.09f)) / 0.07f, (uv.y - FaceLayout::BrowV) / 0.05f);
        }
        return move;
    }
    case 10:
    case 11:
    {
        const float w = LipsWeight(uv);
        const bool botox = shape == 10;
        move.dz = (botox ? 0.008f : -0.0015f) * w;
        // Scales the lips about the lip line, so the line itself has no vertical offset and the
        // mouth does not part. Where the weight is 1, a point 0.02 above the line ends at 0.037
        // for shape 10 and at 0.015 for shape 11.
        move.dv = (uv.y - FaceLayout::Lips.y) * (botox ? 0.85f : -0.25f) * w;
        move.du = (uv.x - 0.5f) * (botox ? 0.2f : 0.f) * w;
        move.follow = false;
        return move;
    }
    case 12: move.dv = 0.07f * NoseWeight(uv); return move;
    case 13: move.dv = -0.07f * NoseWeight(uv); return move;
    case 14: move.du = 0.04f * NoseWeight(uv); return move;
    case 15: move.du = -0.04f * NoseWeight(uv); return move;
    default:
    {
        // 16 Cheek-Left, 17 CheekBlow-Left, 18 Cheek-Right, 19 CheekBlow-Right.
        const bool left = shape < 18;
        const bool blow = shape == 17 || shape == 19;
        const Vector2 cheek = left ? FaceLayout::LeftCheek : FaceLayout::RightCheek;
        const float outward = left ? -1.f : 1.f;
        if (blow)
        {
            const float w = EllipseFalloff((uv.x - cheek.x) / 0.17f, (uv.y - (cheek.y - 0.03f)) / 0.16f);
            move.du = outward * 0.035f * w;
            move.dz = 0.018f * w;
        }
        else
        {
            const float w = EllipseFalloff((uv.x - cheek.x) / 0.15f, (uv.y - cheek.y) / 0.15f);
            move.du = outward * 0.02f * w;
            move.dv = -0.05f * w;
            move.dz = -0.003f * w;
        }
        return move;
    }
    }
}

// Area-weighted normals shared by the vertices of one weld group.
std::vector<Vector3> WeldedNormals(const std::vector<Vector3>& positions, const std::vector<int>& triangles,
                                   const std::vector<int>& weld, int weldCount)
{
    // One sum per weld group, so every id in `weld` must be below weldCount. Copies split for UVs
    // or for the lid and lip lines add into the same sum, which hides the seams in the shading.
    std::vector<Vector3> sums(size_t(weldCount), Vector3(0.f));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // Left unnormalised on purpose: the cross product's length is twice the triangle's area,
        // and that gives the weighting.
        const Vector3 n = glm::cross(positions[size_t(b)] - positions[size_t(a)], positions[size_t(c)] - positions[size_t(a)]);
        for (int i : {a, b, c})
            sums[size_t(weld[size_t(i)])] += n;
    }
    std::vector<Vector3> normals(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
    {
        const Vector3 n = sums[size_t(weld[i])];
        const float length = glm::length(n);
        // A group whose sum is almost zero gets a forward normal instead of a division by zero.
        normals[i] = length > 1e-12f ? n / length : Vector3(0.f, 0.f, 1.f);
    }
    return normals;
}
} // namespace

const std::array<const char*, HeadGeometry::ShapeCount>& HeadGeometry::ShapeNames()
{
    static const std::array<const char*, ShapeCount> names{
        "Head_EyeBlink_L", "Head_EyeBlink_R", "Head_Eye_Angry_LShape", "Head_Eye_Angry_RShape",
        "Jaw-Up",          "Jaw-Down",        "Jaw-Right",             "Jaw-Left",
        "Head_SmileShape", "Head_SadShape",   "Lips-Botox",            "Mouth-Close",
        "Nose-Up",         "Nose-Down",       "Nose-Right",            "Nose-Left",
        "Cheek-Left",      "CheekBlow-Left",  "Cheek-Right",           "CheekBlow-Right",
    };
    return names;
}

// The map entry starts as null on the first request for a shape and is filled then. The returned
// reference stays valid for later calls, because entries are not removed here and each head sits
// behind its own pointer.
const HeadGeometry& HeadGeometry::For(CustomerLayout::HeadShape shape)
{
    static std::map<CustomerLayout::HeadShape, std::unique_ptr<HeadGeometry>> built;
    std::unique_ptr<HeadGeometry>& entry = built[shape];
    if (!entry)
        entry.reset(new HeadGeometry(shape));
    return *entry;
}

HeadGeometry::HeadGeometry(CustomerLayout::HeadShape shape) : m_Shape(shape)
{
    // Half width, half height, half depth and the share by which the jaw narrows. Only these are
    // set here; the point queries need nothing else and work before any mesh exists.
    switch (shape)
    {
    case CustomerLayout::HeadShape::Round: m_Size = {0.092f, 0.108f, 0.102f, 0.12f}; break;
    case CustomerLayout::HeadShape::Long: m_Size = {0.080f, 0.120f, 0.098f, 0.26f}; break;
    default: m_Size = {0.085f, 0.1133f, 0.100f, 0.21f}; break;
    }
}

const HeadGeometry::Meshes& HeadGeometry::Built() const
{
    if (!m_Meshes)
    {
        auto meshes = std::make_unique<Meshes>();
        BuildFace(*meshes);
        BuildPatches(*meshes);
        // Stored only once both build steps have finished, so an exception in either leaves the
        // pointer null and the next call starts afresh.
        m_Meshes = std::move(meshes);
    }
    return *m_Meshes;
}

// Factor on the head's width at a height from -1 (chin end) to 1 (crown). The upper half stays at
// 1; below it the width shrinks with the square of the depth, so there is no kink at the middle.
// With jaw = 0.21 it is 0.9475 at -0.5 and 0.79 at -1.
float HeadGeometry::Taper(float yNormalised) const
{
    const float below = std::max(0.f, -yNormalised);
    return 1.f - m_Size.jaw * below * below;
}

// Depth of the bare front half of the ellipsoid, without nose or other features. The x term is
// divided by the taper to match the narrowed grid in BuildFace. Points outside the outline give 0
// rather than the root of a negative number.
float HeadGeometry::BaseZ(float x, float y) const
{
    const float yn = y / m_Size.ry;
    const float xn = x / (m_Size.rx * Taper(yn));
    return m_Size.rz * std::sqrt(std::max(0.f, 1.f - xn * xn - yn * yn));
}

float HeadGeometry::FeatureZ(Vector2 uv) const
{
    const float u = uv.x, v = uv.y;
    float z = 0.f;
    // The nose: a ridge from the bridge to the tip, then a quick drop to the lip.
    float height = 0.f;
    // The pieces meet at the same heights, so the ridge has no step: 0.02 at the tip, 0.012
    // halfway up to the bridge and 0.004 at the bridge, fading out above it. NoseBridgeV must lie
    // above the tip's v, as their difference is a divisor.
    if (v >= FaceLayout::NoseTip.y)
        height = v <= FaceLayout::NoseBridgeV
                     ? 0.02f + (0.004f - 0.02f) * (v - FaceLayout::NoseTip.y) / (FaceLayout::NoseBridgeV - FaceLayout::NoseTip.y)
                     : 0.004f * (1.f - SmoothEdge(FaceLayout::NoseBridgeV, 0.70f, v));
    else
        height = 0.02f * SmoothEdge(FaceLayout::NoseBottomV, FaceLayout::NoseTip.y, v);
    // The ridge is narrow at the bridge and twice as wide (0.052) at the tip. One width away from
    // the centre line its height has fallen to about 37 percent, for example 0.02 to 0.0074 at the
    // tip.
    const float width = 0.026f + 0.026f * SmoothEdge(FaceLayout::NoseBridgeV, FaceLayout::NoseTip.y, v);
    z += height * std::exp(-((u - 0.5f) / width) * ((u - 0.5f) / width));
    for (float s : {-1.f, 1.f})
    {
        z += 0.005f * EllipseFalloff((u - (0.5f + s * 0.038f)) / 0.03f, (v - 0.445f) / 0.03f); // nostrils
        const Vector2 eye = s < 0.f ? FaceLayout::LeftEye : FaceLayout::RightEye;
        z -= 0.007f * EllipseFalloff((u - eye.x) / 0.13f, (v - eye.y) / 0.09f);                // sockets
        z += 0.004f * EllipseFalloff((u - (0.5f + s * 0.23f)) / 0.14f, (v - 0.45f) / 0.1f);    // cheekbones
        z -= 0.002f * EllipseFalloff((u - (0.5f + s * FaceLayout::MouthHalfWidth)) / 0.03f,
                                     (v - FaceLayout::Lips.y) / 0.03f); // mouth corners
    }
    // A shallow ridge across the face at v = 0.715, faded out towards the sides.
    z += 0.003f * std::exp(-((v - 0.715f) / 0.03f) * ((v - 0.715f) / 0.03f)) * (1.f - SmoothEdge(0.25f, 0.4f, std::abs(u - 0.5f)));
    z += 0.006f * LipsWeight(uv);
    z -= 0.002f * EllipseFalloff((u - 0.5f) / 0.08f, (v - 0.24f) / 0.025f); // under the lower lip
    z += 0.005f * EllipseFalloff((u - 0.5f) / 0.14f, (v - FaceLayout::Chin.y - 0.01f) / 0.09f);
    return z;
}

engine::Vector3 HeadGeometry::SurfacePoint(Vector2 uv, float lift) const
{
    const float x = (0.5f - uv.x) * 2.f * m_Size.rx;
    const float y = (uv.y - 0.5f) * 2.f * m_Size.ry;
    const float base = BaseZ(x, y);
    // Features fade out where the surface turns to the side. base / rz equals unit.z in BuildFace,
    // which uses the same limits, so patches, eyeballs and teeth follow the face mesh; a change to
    // one fade has to be made in the other.
    const float front = SmoothEdge(0.1f, 0.5f, base / m_Size.rz);
    return Vector3(x, y, base + FeatureZ(uv) * front + lift);
}

// Uses central differences over 0.004 of UV on each side, so the slopes of nose, lips and sockets
// are included. Beyond the head's outline the surface formula is flat, and the result there points
// straight forward.
engine::Vector3 HeadGeometry::SurfaceNormal(Vector2 uv) const
{
    constexpr float kStep = 0.004f;
    const Vector3 du = SurfacePoint(uv + Vector2(kStep, 0.f)) - SurfacePoint(uv - Vector2(kStep, 0.f));
    const Vector3 dv = SurfacePoint(uv + Vector2(0.f, kStep)) - SurfacePoint(uv - Vector2(0.f, kStep));
    // u runs towards -x, so (du x dv) points into the head.
    return glm::normalize(glm::cross(dv, du));
}

// Frontal projection and the inverse of the x and y in SurfacePoint. It ignores z, so a point on
// the back gets the UV of the face point in front of it, and it does not clamp: x = rx gives u =
// 0.
engine::Vector2 HeadGeometry::UvOf(const Vector3& point) const
{
    return Vector2(0.5f - point.x / (2.f * m_Size.rx), 0.5f + point.y / (2.f * m_Size.ry));
}

engine::Vector3 HeadGeometry::EyeballCentre(bool left) const
{
    const Vector3 lid = SurfacePoint(left ? FaceLayout::LeftEye : FaceLayout::RightEye);
    // Pushes the ball back by its radius and a little more, so its front lies 0.0009 behind the
    // skin at the closed lid line.
    return lid - Vector3(0.f, 0.f, EyeballRadius + 0.0009f);
}

engine::Vector3 HeadGeometry::EarCentre(bool left) const
{
    const float y = (0.52f - 0.5f) * 2.f * m_Size.ry;
    // Slightly less than the head's half width, so the ear's inner side is sunk into the head and
    // leaves no gap.
    const float x = m_Size.rx * Taper(y / m_Size.ry) * 0.97f;
    return Vector3(left ? x : -x, y, -0.012f);
}

// The spots run from the lowest to the highest and sit a little outside the ear's centre; the x
// offset is mirrored for the other side.
std::array<engine::Vector3, 3> HeadGeometry::EarSpots(bool left) const
{
    const Vector3 centre = EarCentre(left);
    const float out = left ? 1.f : -1.f;
    return {centre + Vector3(out * 0.006f, -0.022f, 0.004f), centre + Vector3(out * 0.008f, -0.004f, 0.011f),
            centre + Vector3(out * 0.007f, 0.017f, 0.009f)};
}

void HeadGeometry::BuildFace(Meshes& meshes) const
{
    const std::vector<float> thetas = Latitudes(), phis = Longitudes();
    const int rings = int(thetas.size()), columns = int(phis.size());
    const int wrap = columns - 1; // the last column is the first one again
    const float eyeTheta = std::acos(2.f * FaceLayout::LeftEye.y - 1.f) / kDeg;
    const float lipTheta = std::acos(2.f * FaceLayout::Lips.y - 1.f) / kDeg;

    std::vector<FaceVertex> vertices;
    // Per grid point: the front and back copies (the same at the back), and a lower copy on the
    // lid and lip lines.
    std::vector<int> frontIndex(size_t(rings * columns), -1), backIndex(size_t(rings * columns), -1),
        lowerIndex(size_t(rings * columns), -1);
    auto add = [&vertices](const FaceVertex& v) {
        vertices.push_back(v);
        return int(vertices.size()) - 1;
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < columns; ++j)
        {
            const float theta = thetas[size_t(i)] * kDeg, phi = phis[size_t(j)] * kDeg;
            const Vector3 unit(std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi));
            const float yn = unit.y;
            Vector3 p(m_Size.rx * unit.x * Taper(yn), m_Size.ry * yn, m_Size.rz * unit.z);
            const Vector2 uv = UvOf(p);
            FaceVertex v;
            // The modulo gives the first and last columns one id: with 113 columns, wrap is 112,
            // and columns 0 and 112 of ring 2 both get 224. The back and lower copies made below
            // inherit the id.
            v.weld = i * wrap + (j % wrap);
            const float absPhi = std::abs(phis[size_t(j)]);
            if (absPhi <= 90.f)
            {
                v.front = true;
                v.uv = uv;
                v.position = p;
                // Only the front copy takes the features. At 90 degrees unit.z is practically 0
                // and the fade removes them, so the front and back copies meet without a gap.
                v.position.z += FeatureZ(uv) * SmoothEdge(0.1f, 0.5f, unit.z);
                frontIndex[size_t(i * columns + j)] = add(v);
            }
            if (absPhi >= 90.f)
            {
                FaceVertex back = v;
                back.front = false;
                back.position = p;
                // The frontal projection would put the face's picture on the back of the head as
                // well. Folding the back's v into 0.005..0.015 keeps it in a thin strip at the
                // bottom of the texture.
                back.uv = Vector2(uv.x, 0.005f + 0.01f * (yn + 1.f) * 0.5f);
                backIndex[size_t(i * columns + j)] = add(back);
            }
            const float ringTheta = thetas[size_t(i)];
            const bool onLid = ringTheta == eyeTheta && v.front &&
                               (std::abs(uv.x - FaceLayout::LeftEye.x) < FaceLayout::EyeHalfWidth ||
                                std::abs(uv.x - FaceLayout::RightEye.x) < FaceLayout::EyeHalfWidth);
            const bool onLips = ringTheta == lipTheta && v.front && std::abs(uv.x - 0.5f) < FaceLayout::MouthHalfWidth;
            if (onLid || onLips)
            {
                // This reference must not be used after add(), which may reallocate the vector;
                // the lower vertex is therefore copied from it first. Its v is set to the exact
                // line height, so that rounding in the cosine cannot put it on one side of the
                // line.
                FaceVertex& upper = vertices[size_t(frontIndex[size_t(i * columns + j)])];
                upper.onLine = true;
                upper.uv.y = onLid ? FaceLayout::LeftEye.y : FaceLayout::Lips.y;
                FaceVertex lower = upper;
                lower.lower = true;
                lowerIndex[size_t(i * columns + j)] = add(lower);
            }
        }

    std::vector<int> triangles;
    auto corner = [&](int i, int j, bool front, bool lowerRow) {
        const size_t cell = size_t(i * columns + j);
        if (lowerRow && lowerIndex[cell] >= 0)
            return lowerIndex[cell];
        const int index = front ? frontIndex[cell] : backIndex[cell];
        return index >= 0 ? index : (front ? backIndex[cell] : frontIndex[cell]);
    };
    // Orders each triangle so its normal points away from the head's centre. The head lies around
    // the origin, so the quad's midpoint is a good enough outward direction.
    auto facing = [&](int a, int b, int c, const Vector3& outward) {
        const Vector3& pa = vertices[size_t(a)].position;
        const Vector3 n = glm::cross(vertices[size_t(b)].position - pa, vertices[size_t(c)].position - pa);
        if (glm::dot(n, outward) < 0.f)
            std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    };
    for (int i = 0; i + 1 < rings; ++i)
        for (int j = 0; j + 1 < columns; ++j)
        {
            // The columns at 90 degrees have both copies, so the quad chooses by its mean angle:
            // the one ending at 90 takes front copies and the one starting there takes back
            // copies.
            const bool front = (std::abs(phis[size_t(j)]) + std::abs(phis[size_t(j + 1)])) * 0.5f < 90.f;
            // A quad below a lid or lip line takes that line's lower copies.
            const int a = corner(i, j, front, true), b = corner(i, j + 1, front, true);
            const int c = corner(i + 1, j + 1, front, false), d = corner(i + 1, j, front, false);
            const Vector3 outward = (vertices[size_t(a)].position + vertices[size_t(c)].position) * 0.5f;
            // At the top ring a and b are the same point, and at the bottom ring c and d are, so
            // the triangle using both would have no area and is left out.
            if (i > 0)
                facing(a, b, c, outward);
            if (i + 2 < rings)
                facing(a, c, d, outward);
        }

    // The ears: flattened half-ellipsoids on the sides, in the folded strip of the texture.
    int weldCount = rings * wrap;
    for (bool left : {true, false})
    {
        MeshBuilder ear;
        const Vector3 centre = EarCentre(left);
        ear.AddEllipsoid(centre, Vector3(0.0065f, 0.027f, 0.016f), 12, 16,
                         engine::QuaternionMath::Euler(-12.f, left ? 8.f : -8.f, 0.f));
        const std::vector<int> earTriangles = ear.Build("ear")->Triangles();
        // The ear's indices start at 0 and need this offset into the shared vertex list. Ear
        // vertices keep front = false, so no expression moves them and they fall outside the face
        // regions further down. Each has its own weld id.
        const int first = int(vertices.size());
        for (const Vector3& p : ear.Vertices())
        {
            FaceVertex v;
            v.position = p;
            v.uv = Vector2(left ? 0.02f : 0.98f, 0.01f);
            v.weld = weldCount++;
            vertices.push_back(v);
        }
        for (int index : earTriangles)
            triangles.push_back(first + index);
    }

    std::vector<Vector3> positions(vertices.size());
    std::vector<Vector2> uvs(vertices.size());
    std::vector<int> weld(vertices.size());
    for (size_t k = 0; k < vertices.size(); ++k)
    {
        positions[k] = vertices[k].position;
        uvs[k] = vertices[k].uv;
        weld[k] = vertices[k].weld;
    }
    const std::vector<Vector3> normals = WeldedNormals(positions, triangles, weld, weldCount);

    meshes.face = std::make_shared<engine::Mesh>("CustomerHead" + std::to_string(int(m_Shape)));
    meshes.face->SetVertices(positions);
    meshes.face->SetNormals(normals);
    meshes.face->SetUv(uvs);
    meshes.face->SetTriangles(triangles);
    std::vector<Vector3> moved(positions.size());
    for (int shape = 0; shape < ShapeCount; ++shape)
    {
        for (size_t k = 0; k < vertices.size(); ++k)
        {
            const FaceVertex& v = vertices[k];
            moved[k] = v.position;
            if (!v.front)
                continue;
            const Move move = ShapeMove(shape, v);
            if (move.du == 0.f && move.dv == 0.f && move.dz == 0.f)
                continue;
            // Converts UV to model units, with the sign of x reversed because u runs the other
            // way. On the default head, the nose's 0.07 of v becomes 2 * 0.1133 * 0.07 = 0.0159.
            const float dx = -2.f * m_Size.rx * move.du, dy = 2.f * m_Size.ry * move.dv;
            float dz = move.dz;
            // Adds just the change in the bare ellipsoid's depth between the old and new place, so
            // sliding skin stays on the curve while the vertex keeps its own nose or lip height.
            if (move.follow)
                dz += BaseZ(v.position.x + dx, v.position.y + dy) - BaseZ(v.position.x, v.position.y);
            moved[k] = v.position + Vector3(dx, dy, dz);
        }
        const std::vector<Vector3> movedNormals = WeldedNormals(moved, triangles, weld, weldCount);
        // Each expression moves a tenth of the face or less: the frame keeps only what moves.
        std::vector<int> changed;
        std::vector<Vector3> deltas, normalDeltas;
        for (size_t k = 0; k < vertices.size(); ++k)
        {
            const Vector3 delta = moved[k] - positions[k], normalDelta = movedNormals[k] - normals[k];
            // A vertex that stays in place can still get a new normal when a neighbour moves, so
            // both differences must be zero for it to be dropped.
            if (delta == Vector3(0.f) && normalDelta == Vector3(0.f))
                continue;
            changed.push_back(int(k));
            deltas.push_back(delta);
            normalDeltas.push_back(normalDelta);
        }
        meshes.face->AddSparseBlendShapeFrame(ShapeNames()[size_t(shape)], 100.f, std::move(changed), std::move(deltas),
                                         std::move(normalDeltas));
    }
    meshes.face->RecalculateBounds();

    // The highlight face: the same mesh, its triangles sorted into the face-fix regions.
    meshes.highlight = std::make_shared<engine::Mesh>(*meshes.face);
    // The copy is taken after the expressions were added, so the highlight deforms together with
    // the face.
    meshes.highlight->SetName("CustomerHeadHighlight" + std::to_string(int(m_Shape)));
    std::array<std::vector<int>, 5> regions;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    {
        Vector2 centre(0.f);
        bool front = true;
        for (size_t k = 0; k < 3; ++k)
        {
            centre += uvs[size_t(triangles[t + k])] / 3.f;
            // Back and ear vertices have a v near 0.01 and would pass the chin test below on
            // height alone; asking for three front vertices keeps the back of the head out.
            front = front && vertices[size_t(triangles[t + k])].front;
        }
        // The first matching test wins where areas overlap: 0 chin and jaw, 1 nose, 2 left cheek,
        // 3 right cheek. Region 4 takes the rest, including the back and the ears.
        int region = 4;
        if (front && centre.y < 0.27f && std::abs(centre.x - 0.5f) < 0.32f)
            region = 0;
        else if (front && NoseWeight(centre) > 0.05f)
            region = 1;
        else if (front && EllipseFalloff((centre.x - FaceLayout::LeftCheek.x) / 0.17f, (centre.y - 0.40f) / 0.17f) > 0.f)
            region = 2;
        else if (front && EllipseFalloff((centre.x - FaceLayout::RightCheek.x) / 0.17f, (centre.y - 0.40f) / 0.17f) > 0.f)
            region = 3;
        regions[size_t(region)].insert(regions[size_t(region)].end(), {triangles[t], triangles[t + 1], triangles[t + 2]});
    }
    meshes.highlight->SetSubMeshCount(5);
    for (int r = 0; r < 5; ++r)
        meshes.highlight->SetTriangles(regions[size_t(r)], r);

    // The lips' own surface: the face's triangles over the lips (with a small rim), a hair out
    // along the normals, so a dent pressed into it stays above the skin. It keeps every vertex
    // and blend shape of the face, so it opens, smiles and swells with her.
    std::vector<int> lips;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    {
        Vector2 centre(0.f);
        bool front = true;
        for (size_t k = 0; k < 3; ++k)
        {
            centre += uvs[size_t(triangles[t + k])] / 3.f;
            front = front && vertices[size_t(triangles[t + k])].front;
        }
        constexpr float kRim = 0.012f;
        if (front && std::abs(centre.x - 0.5f) < FaceLayout::MouthHalfWidth + kRim &&
            centre.y < FaceLayout::UpperLipEdge(centre.x) + kRim && centre.y > FaceLayout::LowerLipEdge(centre.x) - kRim)
            lips.insert(lips.end(), {triangles[t], triangles[t + 1], triangles[t + 2]});
    }
    meshes.lipsSurface = std::make_shared<engine::Mesh>(*meshes.face);
    meshes.lipsSurface->SetName("CustomerLipsSurface" + std::to_string(int(m_Shape)));
    std::vector<Vector3> lifted(positions.size());
    // Blend shapes hold offsets from the resting positions, so they fit the lifted vertices
    // unchanged as long as the count and order of vertices stay the same. That is why the vertices
    // no lip triangle uses are kept.
    for (size_t k = 0; k < positions.size(); ++k)
        lifted[k] = positions[k] + normals[k] * kLipsSurfaceLift;
    meshes.lipsSurface->SetVertices(lifted);
    meshes.lipsSurface->SetTriangles(lips);
    meshes.lipsSurface->RecalculateBounds();
}

void HeadGeometry::BuildPatches(Meshes& meshes) const
{
    // A patch of the face over a UV box, `lift` out, with the given texture mapping.
    auto patch = [this](const char* name, Vector2 from, Vector2 to, int columns, int rows, float lift,
                        const std::function<bool(Vector2)>& keep, const std::function<Vector2(Vector2)>& mapUv) {
        // Adds every grid vertex first, row by row, and then only the quads whose centre passes
        // `keep`; holes therefore follow whole cells, and finer grids give smoother edges.
        MeshBuilder builder;
        std::vector<int> index(size_t((columns + 1) * (rows + 1)), -1);
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c)
            {
                const Vector2 uv = from + (to - from) * Vector2(float(c) / float(columns), float(r) / float(rows));
                index[size_t(r * (columns + 1) + c)] = builder.AddVertex(SurfacePoint(uv, lift), mapUv(uv));
            }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
            {
                const Vector2 centre = from + (to - from) * Vector2((float(c) + 0.5f) / float(columns), (float(r) + 0.5f) / float(rows));
                if (!keep(centre))
                    continue;
                // Neighbours are found by counting, which relies on the row by row order above.
                // With 28 columns a row has 29 vertices, so the first quad of row 1 uses 29, 30,
                // 59 and 58.
                const int a = index[size_t(r * (columns + 1) + c)], b = a + 1, d = a + columns + 1, e = d + 1;
                builder.AddQuadFacing(a, b, e, d, SurfaceNormal(centre));
            }
        return builder.Build(name);
    };
    // The corners of the lips' own 0..1 texture space, expressed in face UV, bound the patch; each
    // vertex is then mapped back, so the lips texture fills it.
    const Vector2 lipsFrom = FaceLayout::LipsToFaceUv(Vector2(0.f)), lipsTo = FaceLayout::LipsToFaceUv(Vector2(1.f));
    meshes.lips = patch("CustomerLips", lipsFrom, lipsTo, 28, 14, 0.0006f, [](Vector2) { return true; },
                   [](Vector2 uv) { return FaceLayout::FaceToLipsUv(uv); });
    // The mask covers the face but the eyes, the nostrils and the lips.
    meshes.faceMask = patch(
        "CustomerFaceMask", Vector2(0.1f, 0.08f), Vector2(0.9f, 0.86f), 48, 48, 0.0012f,
        [](Vector2 uv) {
            for (Vector2 eye : {FaceLayout::LeftEye, FaceLayout::RightEye})
                if (EllipseFalloff((uv.x - eye.x) / 0.1f, (uv.y - eye.y) / 0.05f) > 0.f)
                    return false;
            if (LipsWeight(uv) > 0.3f)
                return false;
            // An ellipse around (0.5, 0.47) with half axes 0.4 and 0.39. It just touches the
            // patch's box (0.1..0.9 by 0.08..0.86), so a change to one calls for a change to the
            // other.
            const float edge = ((uv.x - 0.5f) / 0.4f) * ((uv.x - 0.5f) / 0.4f) + ((uv.y - 0.47f) / 0.39f) * ((uv.y - 0.47f) / 0.39f);
            return edge < 1.f;
        },
        [](Vector2 uv) { return uv; });

    // The inside of the mouth, and a row of teeth above and below, just behind the lips.
    MeshBuilder mouth;
    const Vector3 lips = SurfacePoint(FaceLayout::Lips);
    // The cavity's front ends 0.014 behind the lips (0.021 - 0.007), which leaves room for the
    // teeth in front of it.
    mouth.AddEllipsoid(Vector3(0.f, lips.y - 0.004f, lips.z - 0.021f), Vector3(0.02f, 0.012f, 0.007f), 10, 16);
    meshes.mouth = mouth.Build("CustomerMouth");
    MeshBuilder teeth;
    for (int row = 0; row < 2; ++row)
        for (int k = -3; k <= 3; ++k)
        {
            // Seven teeth per row, 0.022 of u apart. On the default head that is 0.00374 against a
            // tooth width of 0.0034, so a thin gap remains; a narrower head closes it up.
            const float u = 0.5f + float(k) * 0.022f;
            const float top = row == 0 ? 0.305f : 0.262f, bottom = row == 0 ? 0.283f : 0.245f;
            const Vector3 upper = SurfacePoint(Vector2(u, top)), lower = SurfacePoint(Vector2(u, bottom));
            // Takes the deeper of the two surface points, so neither end of the upright box pokes
            // through the curved skin.
            const float z = std::min(upper.z, lower.z) - 0.0045f;
            teeth.AddBox(Vector3(upper.x, (upper.y + lower.y) * 0.5f, z), Vector3(0.0017f, (upper.y - lower.y) * 0.5f, 0.0012f));
        }
    meshes.teeth = teeth.Build("CustomerTeeth");
}
