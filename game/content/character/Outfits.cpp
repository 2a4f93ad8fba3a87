/*
 * Builds the seated customer's body, clothes and cloth textures from tubes, ellipsoids and boxes,
 * all placed by one table of joint positions. The same torso, arm and leg helpers make both skin
 * and garments; a garment passes a larger `grow` so that it lies outside the skin, and a `reach`
 * that says where its sleeve or leg ends. Parts overlap and are not welded, so a gap at a joint is
 * closed with an extra ellipsoid. The public getters keep what they make in function statics and
 * hand out that same object afterwards. Register() fetches the numbered textures through these
 * getters and puts them in the asset registry, so it has to run before anything loads them by
 * path.
 */
#include "game/content/character/Outfits.h"

#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/storage/AssetRegistry.h"
#include "game/character/outfit/CharacterClothsNormal.h"
#include "game/content/ContentMath.h"
#include "game/content/MeshBuilder.h"
#include "game/content/TexturePainter.h"

#include <cmath>
#include <map>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace
{
// The seated pose, mirrored for the two sides (s = +1 the model's +x side).
struct Pose
{
    bool male;
    // Thins limbs and hands only. It does not move the joints, which carry their own widths for
    // women and men below.
    float Scale() const { return male ? 1.f : 0.9f; }
    Vector3 Shoulder(float s) const { return {s * (male ? 0.19f : 0.165f), 0.46f, 0.f}; }
    Vector3 Elbow(float s) const { return {s * (male ? 0.23f : 0.205f), 0.25f, 0.06f}; }
    Vector3 Wrist(float s) const { return {s * (male ? 0.17f : 0.155f), 0.155f, 0.27f}; }
    Vector3 Hand(float s) const { return {s * (male ? 0.155f : 0.14f), 0.135f, 0.32f}; }
    // Hip, knee and ankle are the same for both sexes, and hip and knee share the height 0.085, so
    // the thighs lie level. The pelvis and skirt shapes use fixed numbers that rely on this; move
    // these joints and those shapes must follow.
    Vector3 Hip(float s) const { return {s * 0.09f, 0.085f, 0.03f}; }
    Vector3 Knee(float s) const { return {s * 0.1f, 0.085f, 0.42f}; }
    Vector3 Ankle(float s) const { return {s * 0.1f, -0.36f, 0.46f}; }
};

Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
{
    return a + (b - a) * t;
}

// The torso from the seat up to the neck: heights and (x, z) radii; `grow` for cloth over skin.
void AddTorso(MeshBuilder& builder, bool male, float grow, float top = 0.545f, float bottom = 0.02f)
{
    // Ring i takes its height here and its radii from the same index in `women` or `men`, so the
    // three tables must keep the same length as the loop's 7.
    const float heights[] = {0.02f, 0.12f, 0.22f, 0.34f, 0.44f, 0.5f, 0.545f};
    const Vector2 women[] = {{0.15f, 0.11f}, {0.155f, 0.115f}, {0.125f, 0.09f}, {0.145f, 0.1f}, {0.16f, 0.095f}, {0.125f, 0.08f}, {0.06f, 0.05f}};
    const Vector2 men[] = {{0.16f, 0.11f}, {0.16f, 0.11f}, {0.15f, 0.1f}, {0.17f, 0.11f}, {0.2f, 0.11f}, {0.16f, 0.09f}, {0.07f, 0.055f}};
    std::vector<Vector3> centres;
    std::vector<Vector2> radii;
    for (int i = 0; i < 7; ++i)
    {
        // Cutting the torso squeezes the rings beyond the cut onto its edge instead of dropping
        // them. With `top` 0.49 the ring at 0.5 comes down to 0.49 and keeps its own radii, which
        // become the neckline's. `bottom` must not exceed `top`, as std::clamp requires.
        const float y = std::clamp(heights[i], bottom, top);
        // Of several rings squeezed onto one height only the first is kept; in the 0.49 example
        // the 0.545 ring also lands on 0.49 and is skipped. Two rings at one height would leave
        // the tube a section of no length.
        if (!centres.empty() && y <= centres.back().y + 1e-4f)
            continue;
        centres.emplace_back(0.f, y, 0.f);
        radii.push_back((male ? men[i] : women[i]) + Vector2(grow));
    }
    builder.AddTube(centres, radii, 28);
}

// A limb through joints, radius falling from `r0` to `r1`, cut to the share `reach` of its length.
void AddLimb(MeshBuilder& builder, const std::vector<Vector3>& joints, float r0, float r1, float reach = 1.f)
{
    std::vector<Vector3> centres;
    std::vector<Vector2> radii;
    // Eight rings per bone, so shoulder, elbow and wrist give 16 steps. At least two joints are
    // needed: with fewer, the unsigned subtractions here and below would wrap around.
    const int steps = 8 * int(joints.size() - 1);
    for (int k = 0; k <= steps; ++k)
    {
        const float t = reach * float(k) / float(steps);
        // Each bone counts as an equal share whatever its real length. For an arm, `reach` 0.35
        // gives position 0.7 at the last ring, which is 70% of the way from shoulder to elbow;
        // 0.72 gives 1.44, which is 44% down the forearm.
        const float position = t * float(joints.size() - 1);
        // At the very end of a full limb, position equals the number of bones. The cap keeps it in
        // the last bone with a fraction of 1 instead of reading past the last joint.
        const size_t segment = std::min(size_t(position), joints.size() - 2);
        const Vector3 p = Lerp(joints[segment], joints[segment + 1], position - float(segment));
        // The radius follows the share of the whole limb, not of the cut piece. A short sleeve is
        // therefore as wide at its hem as a long one is at that spot, and keeps its distance from
        // the arm beneath.
        const float r = r0 + (r1 - r0) * t;
        centres.push_back(p);
        radii.emplace_back(r, r);
    }
    builder.AddTube(centres, radii, 14);
}

void AddArms(MeshBuilder& builder, const Pose& pose, float grow, float reach)
{
    for (float s : {-1.f, 1.f})
    {
        AddLimb(builder, {pose.Shoulder(s), pose.Elbow(s), pose.Wrist(s)}, 0.044f * pose.Scale() + grow,
                0.027f * pose.Scale() + grow, reach);
        // The elbow sits at a share of 0.5, so only sleeves that pass it get the joint ball. At
        // scale 1 the tube there has radius (0.044 + 0.027) / 2 = 0.0355, and the ball's 0.037
        // just covers it.
        if (reach > 0.5f)
            builder.AddEllipsoid(pose.Elbow(s), Vector3(0.037f * pose.Scale() + grow), 8, 10);
    }
}

void AddLegs(MeshBuilder& builder, const Pose& pose, float grow, float reach, float flare = 0.f)
{
    for (float s : {-1.f, 1.f})
    {
        // `flare` is added to the ankle radius alone, so it widens the leg gradually from the hip:
        // a flare of 0.03 adds 0.015 at the knee and nearly all of it at the hem.
        AddLimb(builder, {pose.Hip(s), pose.Knee(s), pose.Ankle(s)}, 0.075f * pose.Scale() + grow,
                0.034f * pose.Scale() + grow + flare, reach);
        // The knee, where the bent tube pinches.
        if (reach > 0.5f)
            builder.AddEllipsoid(pose.Knee(s), Vector3(0.056f * pose.Scale() + grow), 8, 12);
    }
}

void AddPelvis(MeshBuilder& builder, float grow)
{
    // Bridges the two separate thigh tubes and the bottom of the torso. It takes no pose, so one
    // size serves women and men.
    builder.AddEllipsoid(Vector3(0.f, 0.075f, 0.03f), Vector3(0.165f, 0.085f, 0.125f) + Vector3(grow), 10, 18);
}

// A skirt over the lap, falling to `hem` (a height; the knees are at 0.085).
void AddSkirt(MeshBuilder& builder, float hem)
{
    builder.AddEllipsoid(Vector3(0.f, 0.1f, 0.19f), Vector3(0.2f, 0.085f, 0.28f), 12, 20);
    // A hem near the lap, such as 0.07, needs nothing more, because the lap shape already reaches
    // past the knees. A lower one gets a tube whose three rings run from 0.07 down to the hem; for
    // -0.38 the middle ring is at (0.07 - 0.38) / 2 = -0.155.
    if (hem < 0.05f)
    {
        // The front falls from the knees.
        std::vector<Vector3> centres{{0.f, 0.07f, 0.43f}, {0.f, (0.07f + hem) * 0.5f, 0.47f}, {0.f, hem, 0.5f}};
        std::vector<Vector2> radii{{0.2f, 0.05f}, {0.21f, 0.045f}, {0.23f, 0.04f}};
        builder.AddTube(centres, radii, 20);
    }
}

void AddShoe(MeshBuilder& builder, const Pose& pose, int kind)
{
    for (float s : {-1.f, 1.f})
    {
        const Vector3 ankle = pose.Ankle(s);
        const float width = pose.male ? 0.047f : 0.04f;
        // Kind 2 is a heel for women only. For a man it goes on to the flat shoe below, so his
        // kinds 0 and 2 have the same shape.
        if (kind == 2 && !pose.male)
        {
            // A slim shoe on a heel.
            builder.AddBox(ankle + Vector3(0.f, -0.045f, 0.07f), Vector3(width * 0.9f, 0.025f, 0.085f),
                           engine::QuaternionMath::Euler(12.f, 0.f, 0.f));
            builder.AddBox(ankle + Vector3(0.f, -0.075f, -0.005f), Vector3(0.012f, 0.03f, 0.012f));
            continue;
        }
        builder.AddBox(ankle + Vector3(0.f, -0.05f, 0.075f), Vector3(width, 0.032f, 0.1f));
        builder.AddBox(ankle + Vector3(0.f, -0.085f, 0.075f), Vector3(width + 0.004f, 0.008f, 0.105f)); // the sole
        // Kind 1 is the flat shoe with a shaft that rises to 0.13 above the ankle.
        if (kind == 1)
            builder.AddTube({ankle + Vector3(0.f, -0.05f, 0.f), ankle + Vector3(0.f, 0.13f, -0.01f)},
                            {Vector2(0.045f), Vector2(0.043f)}, 14);
    }
}

Outfits::Meshes BuildShirts(bool male)
{
    const Pose pose{male};
    Outfits::Meshes meshes;
    // T-shirt, long sleeves, tank top, sweater, shirt with a collar and rolled sleeves.
    const float sleeves[] = {0.35f, 1.f, 0.f, 1.f, 0.72f};
    // Cloth thickness over the skin, matched by index with `sleeves`. Arms get 0.006 more than the
    // torso.
    const float bulk[] = {0.012f, 0.012f, 0.009f, 0.022f, 0.014f};
    for (int k = 0; k < 5; ++k)
    {
        MeshBuilder builder;
        AddTorso(builder, male, bulk[k], k == 2 ? 0.49f : 0.545f);
        // A sleeve share of 0 must not reach AddArms: all the rings of the limb would fall on the
        // shoulder. That shirt gets straps instead, which carry on from its lower neckline at
        // 0.49.
        if (sleeves[k] > 0.f)
            AddArms(builder, pose, bulk[k] + 0.006f, sleeves[k]);
        else
            for (float s : {-1.f, 1.f}) // the straps
                builder.AddBox(Vector3(s * 0.08f, 0.5f, 0.f), Vector3(0.018f, 0.03f, 0.085f));
        if (k == 3)
            builder.AddEllipsoid(Vector3(0.f, 0.52f, -0.08f), Vector3(0.11f, 0.05f, 0.06f), 8, 14); // the hood
        if (k == 4)
            for (float s : {-1.f, 1.f}) // the collar
                builder.AddBox(Vector3(s * 0.04f, 0.535f, 0.055f), Vector3(0.035f, 0.012f, 0.025f),
                               engine::QuaternionMath::Euler(-25.f, s * 25.f, s * -20.f));
        meshes.push_back(builder.Build(std::string(male ? "ShirtMan" : "ShirtWoman") + std::to_string(k)));
    }
    return meshes;
}

Outfits::Meshes BuildPants(bool male)
{
    const Pose pose{male};
    Outfits::Meshes meshes;
    // Both sexes get seven pants, so an index is valid for either, but 2 and 3 are skirts for
    // women and legs for men.
    for (int k = 0; k < 7; ++k)
    {
        MeshBuilder builder;
        AddPelvis(builder, 0.01f);
        switch (k)
        {
        case 0: AddLegs(builder, pose, 0.012f, 0.97f); break;                  // trousers
        case 1: AddLegs(builder, pose, 0.014f, 0.3f); break;                   // shorts
        case 2:
            // A reach of 0.52 ends just below the knee, 4% down the shin, which is also enough for
            // AddLegs to add the knee ball.
            if (male)
                AddLegs(builder, pose, 0.018f, 0.52f); // long shorts
            else
                AddSkirt(builder, 0.07f);              // a knee skirt
            break;
        case 3:
            if (male)
                AddLegs(builder, pose, 0.01f, 0.95f); // joggers
            else
                AddSkirt(builder, -0.38f);           // a long skirt
            break;
        case 4: AddLegs(builder, pose, 0.012f, 0.78f); break;                  // cropped
        case 5: AddLegs(builder, pose, 0.016f, 0.97f, 0.03f); break;           // wide legs
        default: AddLegs(builder, pose, 0.006f, 0.97f); break;                 // slim
        }
        // The joggers' reach of 0.95 ends 90% down the shin, so cuffs from 88% to 96% cover the
        // open hem.
        if (male && k == 3)
            for (float s : {-1.f, 1.f}) // cuffs
                builder.AddTube({Lerp(pose.Knee(s), pose.Ankle(s), 0.88f), Lerp(pose.Knee(s), pose.Ankle(s), 0.96f)},
                                {Vector2(0.05f), Vector2(0.05f)}, 14);
        if (male && k == 2)
            for (float s : {-1.f, 1.f}) // pockets
                builder.AddBox(Lerp(pose.Hip(s), pose.Knee(s), 0.5f) + Vector3(s * 0.075f, 0.02f, 0.f), Vector3(0.012f, 0.035f, 0.05f));
        meshes.push_back(builder.Build(std::string(male ? "PantsMan" : "PantsWoman") + std::to_string(k)));
    }
    return meshes;
}

Outfits::Meshes BuildShoes(bool male)
{
    Outfits::Meshes meshes;
    for (int k = 0; k < 3; ++k)
    {
        MeshBuilder builder;
        AddShoe(builder, Pose{male}, k);
        meshes.push_back(builder.Build(std::string(male ? "ShoesMan" : "ShoesWoman") + std::to_string(k)));
    }
    return meshes;
}

Color Hsv(float h, float s, float v)
{
    return Color::HSVToRGB(h, s, v, false);
}

// A pattern by kind: 0 knit, 1 stripes, 2 dots, 3 checks, 4 plaid, 5 chevrons, 6 florets,
// 7 pinstripes, 8 diagonals, 9 denim, 10 corduroy.
std::shared_ptr<engine::Texture2D> Pattern(const std::string& name, int kind, Color base, Color accent, unsigned seed)
{
    // The outer lambda copies what it uses, so it does not depend on this function's parameters
    // still being alive when it runs.
    return TexturePainter::Later(
        name, 256,
        [=]
        {
            TexturePainter painter(256);
            painter.Fill(
                [&](float u, float v)
                {
                    const float grain = 0.92f + 0.08f * ValueNoise(u * 128.f, v * 128.f, 128, seed);
                    // Eight cells across the texture. The cell counts used below (8, 12, 24 and
                    // 40) are whole numbers, so the regular patterns meet at the edges when the
                    // texture repeats; the dots and checks also need the 8 to be even.
                    const float x = u * 8.f, y = v * 8.f;
                    float mix = 0.f;
                    // `mix` is the share of the accent colour at this pixel. Kind 0 has no case of
                    // its own and uses the default, as would any number not listed.
                    switch (kind)
                    {
                    case 1:
                        mix = std::fmod(y, 1.f) < 0.4f ? 1.f : 0.f;
                        break;
                    case 2:
                    {
                        // Every second column is shifted by half a cell, which staggers the dots.
                        const float dx = std::fmod(x, 1.f) - 0.5f,
                                    dy = std::fmod(y + (int(x) % 2) * 0.5f, 1.f) - 0.5f;
                        mix = 1.f - SmoothEdge(0.18f, 0.22f, std::sqrt(dx * dx + dy * dy));
                        break;
                    }
                    case 3:
                        mix = ((int(x) + int(y)) % 2) ? 0.75f : 0.f;
                        break;
                    case 4:
                        // Two half-strength bands add up to full accent where they cross. The thin
                        // line runs down the middle of each cell, at 0.5 to 0.55, so it never
                        // falls on the vertical band.
                        mix = (std::fmod(x, 1.f) < 0.2f ? 0.5f : 0.f) +
                              (std::fmod(y, 1.f) < 0.2f ? 0.5f : 0.f) +
                              (std::fmod(x + 0.5f, 1.f) < 0.05f ? 0.3f : 0.f);
                        break;
                    case 5:
                        // The stripe is shifted by the distance from the cell's middle, from 0
                        // there to 0.5 at its sides, which bends it into a zigzag.
                        mix = std::fmod(y + std::abs(std::fmod(x, 1.f) - 0.5f), 1.f) < 0.3f ? 1.f : 0.f;
                        break;
                    case 6:
                    {
                        const float dx = std::fmod(x * 1.5f, 1.f) - 0.5f,
                                    dy = std::fmod(y * 1.5f, 1.f) - 0.5f;
                        const float r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
                        // The radius limit swings five times around the centre between 0.04 and
                        // 0.2, which gives five petals.
                        mix = r < 0.12f + 0.08f * std::cos(a * 5.f) ? 1.f : 0.f;
                        break;
                    }
                    case 7:
                        mix = std::fmod(u * 24.f, 1.f) < 0.12f ? 1.f : 0.f;
                        break;
                    case 8:
                        mix = std::fmod(x + y, 1.f) < 0.45f ? 1.f : 0.f;
                        break;
                    case 9:
                        // The noise changes eight times faster across u than along v, so it draws
                        // out into threads along v.
                        mix = 0.5f * ValueNoise(u * 256.f, v * 32.f, 256, seed + 3);
                        break;
                    case 10:
                        mix = std::fmod(u * 40.f, 1.f) < 0.5f ? 0.35f : 0.f;
                        break;
                    default:
                        mix = 0.25f * ValueNoise(u * 64.f, v * 64.f, 64, seed + 5);
                        break;
                    }
                    const Color c = Color::Lerp(base, accent, std::min(mix, 1.f)) * grain;
                    // Alpha is set outright because the blend and the grain act on whole colours;
                    // the cloth stays opaque whatever alpha the two colours had.
                    return Color(c.r, c.g, c.b, 1.f);
                });
            return painter;
        });
}
} // namespace

const std::shared_ptr<engine::Mesh>& Outfits::Body(bool male)
{
    // At most two entries, one for each sex, and each is built when first asked for. A std::map
    // does not move its elements, so the returned reference stays valid when the other entry is
    // added.
    static std::map<bool, std::shared_ptr<engine::Mesh>> built;
    auto& mesh = built[male];
    if (!mesh)
    {
        const Pose pose{male};
        MeshBuilder builder;
        AddTorso(builder, male, 0.f);
        // The neck starts at 0.5, inside the torso that ends at 0.545, so no gap shows between
        // them.
        builder.AddTube({Vector3(0.f, 0.5f, 0.f), Vector3(0.f, 0.64f, 0.012f)},
                        {Vector2(male ? 0.05f : 0.043f), Vector2(male ? 0.048f : 0.041f)}, 18);
        AddArms(builder, pose, 0.f, 1.f);
        AddLegs(builder, pose, 0.f, 1.f);
        AddPelvis(builder, 0.f);
        for (float s : {-1.f, 1.f})
            builder.AddEllipsoid(pose.Hand(s), Vector3(0.032f, 0.016f, 0.052f) * pose.Scale(), 8, 12,
                                 engine::QuaternionMath::Euler(0.f, s * -18.f, 0.f));
        mesh = builder.Build(male ? "BodyMan" : "BodyWoman");
    }
    return mesh;
}

const Outfits::Meshes& Outfits::Shirts(bool male)
{
    // The first call builds both sets, whichever sex is asked for. Pants() and Shoes() work the
    // same way.
    static const Meshes women = BuildShirts(false), men = BuildShirts(true);
    return male ? men : women;
}

const Outfits::Meshes& Outfits::Pants(bool male)
{
    static const Meshes women = BuildPants(false), men = BuildPants(true);
    return male ? men : women;
}

const Outfits::Meshes& Outfits::Shoes(bool male)
{
    static const Meshes women = BuildShoes(false), men = BuildShoes(true);
    return male ? men : women;
}

const Outfits::Meshes& Outfits::VipTops()
{
    // Index 0 is the dress, 1 the blouse and 2 the jacket, which is thicker and has lapels.
    // VipBottoms() must keep the same order, since one index picks both halves.
    static const Meshes tops = [] {
        const Pose pose{false};
        Meshes meshes;
        for (int k = 0; k < 3; ++k)
        {
            MeshBuilder builder;
            // The dress stops at 0.47, where its straps take over; the other two go up to the
            // neck.
            AddTorso(builder, false, k == 2 ? 0.02f : 0.01f, k == 0 ? 0.47f : 0.545f);
            if (k == 0)
                for (float s : {-1.f, 1.f}) // the dress's thin straps
                    builder.AddBox(Vector3(s * 0.075f, 0.49f, 0.f), Vector3(0.01f, 0.03f, 0.08f));
            else
                AddArms(builder, pose, k == 2 ? 0.016f : 0.01f, 1.f);
            if (k == 2)
                for (float s : {-1.f, 1.f}) // lapels
                    builder.AddBox(Vector3(s * 0.06f, 0.42f, 0.115f), Vector3(0.03f, 0.09f, 0.01f),
                                   engine::QuaternionMath::Euler(-8.f, 0.f, s * 18.f));
            meshes.push_back(builder.Build("VipTop" + std::to_string(k)));
        }
        return meshes;
    }();
    return tops;
}

const Outfits::Meshes& Outfits::VipBottoms()
{
    static const Meshes bottoms = [] {
        const Pose pose{false};
        Meshes meshes;
        for (int k = 0; k < 3; ++k)
        {
            MeshBuilder builder;
            AddPelvis(builder, 0.012f);
            // The gown's hem at -0.42 falls below the ankles, which are at -0.36. The other two
            // bottoms are trousers, and the suit's widen slightly.
            if (k == 0)
                AddSkirt(builder, -0.42f); // the gown
            else
                AddLegs(builder, pose, 0.014f, 0.97f, k == 2 ? 0.01f : 0.f);
            meshes.push_back(builder.Build("VipBottom" + std::to_string(k)));
        }
        return meshes;
    }();
    return bottoms;
}

const Outfits::Meshes& Outfits::VipSuit()
{
    static const Meshes suit = [] {
        const Pose pose{true};
        MeshBuilder jacket, trousers, shirt;
        AddTorso(jacket, true, 0.022f);
        AddArms(jacket, pose, 0.018f, 0.96f);
        for (float s : {-1.f, 1.f})
            jacket.AddBox(Vector3(s * 0.07f, 0.41f, 0.128f), Vector3(0.035f, 0.1f, 0.01f),
                          engine::QuaternionMath::Euler(-6.f, 0.f, s * 16.f));
        AddPelvis(trousers, 0.012f);
        AddLegs(trousers, pose, 0.013f, 0.97f);
        // The shirt front between the lapels and the collar; the tie is the shirt's second part.
        shirt.AddBox(Vector3(0.f, 0.43f, 0.122f), Vector3(0.045f, 0.09f, 0.006f), engine::QuaternionMath::Euler(-8.f, 0.f, 0.f));
        for (float s : {-1.f, 1.f})
            shirt.AddBox(Vector3(s * 0.028f, 0.535f, 0.062f), Vector3(0.022f, 0.008f, 0.018f),
                         engine::QuaternionMath::Euler(-35.f, s * 25.f, s * -15.f));
        // Everything added from here on belongs to the tie's part, so the shirt front and collar
        // have to be added before this call.
        shirt.SetSubMesh(1);
        shirt.AddBox(Vector3(0.f, 0.41f, 0.131f), Vector3(0.013f, 0.085f, 0.005f), engine::QuaternionMath::Euler(-8.f, 0.f, 0.f));
        shirt.AddBox(Vector3(0.f, 0.505f, 0.118f), Vector3(0.016f, 0.012f, 0.007f), engine::QuaternionMath::Euler(-8.f, 0.f, 0.f));
        // Callers can tell the three meshes apart only by position, so this order is part of the
        // contract.
        return Meshes{jacket.Build("VipSuitJacket"), trousers.Build("VipSuitTrousers"), shirt.Build("VipSuitShirt")};
    }();
    return suit;
}

const std::shared_ptr<engine::Mesh>& Outfits::Phone()
{
    static const auto phone = [] {
        MeshBuilder builder;
        // Centred on its own origin, unlike the garments, which are built where they sit on the
        // body; whoever shows the phone has to place it.
        builder.AddBox(Vector3(0.f), Vector3(0.034f, 0.07f, 0.005f));
        return builder.Build("Phone");
    }();
    return phone;
}

std::shared_ptr<engine::Texture2D> Outfits::ShirtTexture(int number)
{
    static std::map<int, std::shared_ptr<engine::Texture2D>> built;
    auto& texture = built[number];
    if (!texture)
    {
        // A fixed hue step sets neighbouring numbers apart, and the wrap keeps the hue below 1.
        // Number 7 gives 0.07 + 0.959 = 1.029, so 0.029: a red with saturation 0.53 and value
        // 0.77. Numbers are expected to be zero or more.
        const float hue = std::fmod(0.07f + 0.137f * float(number), 1.f);
        const Color base = Hsv(hue, 0.45f + 0.04f * float(number % 5), 0.86f - 0.03f * float(number % 4));
        // Every third shirt has a near-white accent; the others take a dark tone of the opposite
        // hue. For number 7 that is hue 0.529.
        const Color accent = number % 3 == 0 ? Color(0.96f, 0.96f, 0.95f) : Hsv(std::fmod(hue + 0.5f, 1.f), 0.6f, 0.4f);
        // The remainder by 9 gives kinds 0 to 8, so shirts never get denim or corduroy. Number 7
        // gets pinstripes.
        texture = Pattern(CharacterClothsNormal::TexturePath("TTGTshirt", number), number % 9, base, accent, unsigned(number));
    }
    return texture;
}

std::shared_ptr<engine::Texture2D> Outfits::PantsTexture(int number)
{
    static std::map<int, std::shared_ptr<engine::Texture2D>> built;
    auto& texture = built[number];
    if (!texture)
    {
        static const Color kColors[] = {{0.24f, 0.34f, 0.55f}, {0.12f, 0.12f, 0.14f}, {0.72f, 0.62f, 0.44f}, {0.36f, 0.4f, 0.26f},
                                        {0.5f, 0.5f, 0.52f},   {0.9f, 0.88f, 0.84f},  {0.5f, 0.14f, 0.2f},  {0.16f, 0.2f, 0.36f},
                                        {0.45f, 0.3f, 0.2f},   {0.5f, 0.62f, 0.78f}};
        // The same index picks the colour here and the pattern in `kinds`, so both tables need ten
        // entries. Numbers 2 and 12 are both sand-coloured corduroy and differ only in the seed of
        // their noise, 102 and 112.
        const Color base = kColors[size_t(number) % 10];
        const int kinds[] = {9, 0, 10, 0, 4, 0, 7, 3, 10, 9};
        // The accent pulls each channel towards one third: a pale 0.9 drops to 0.73, while a dark
        // 0.12 rises to 0.184. The pattern therefore shows on light and dark cloth alike.
        texture = Pattern(CharacterClothsNormal::TexturePath("TTLegs", number), kinds[size_t(number) % 10], base,
                          base * 0.7f + Color(0.1f, 0.1f, 0.1f, 0.3f), unsigned(number + 100));
    }
    return texture;
}

const Outfits::Textures& Outfits::ShoeTextures()
{
    static const Textures textures{
        Pattern("Shoes0", 0, Color(0.95f, 0.95f, 0.95f), Color(0.2f, 0.4f, 0.8f), 1),
        Pattern("Shoes1", 10, Color(0.35f, 0.22f, 0.14f), Color(0.2f, 0.12f, 0.08f), 2),
        Pattern("Shoes2", 0, Color(0.75f, 0.1f, 0.18f), Color(0.3f, 0.05f, 0.1f), 3),
    };
    return textures;
}

const Outfits::Textures& Outfits::VipTextures(int outfit)
{
    static const std::vector<Textures> textures{
        {Pattern("VipDress0", 0, Color(0.85f, 0.7f, 0.2f), Color(1.f, 0.95f, 0.7f), 51),
         Pattern("VipDress1", 6, Color(0.6f, 0.05f, 0.15f), Color(0.95f, 0.75f, 0.3f), 52),
         Pattern("VipDress2", 2, Color(0.1f, 0.12f, 0.3f), Color(0.85f, 0.85f, 0.95f), 53)},
        {Pattern("VipBlouse0", 7, Color(0.95f, 0.93f, 0.9f), Color(0.6f, 0.5f, 0.3f), 61),
         Pattern("VipBlouse1", 0, Color(0.55f, 0.2f, 0.5f), Color(0.8f, 0.6f, 0.8f), 62),
         Pattern("VipBlouse2", 8, Color(0.1f, 0.45f, 0.45f), Color(0.9f, 0.85f, 0.6f), 63)},
        {Pattern("VipSuit0", 7, Color(0.15f, 0.15f, 0.18f), Color(0.6f, 0.6f, 0.65f), 71),
         Pattern("VipSuit1", 4, Color(0.85f, 0.85f, 0.82f), Color(0.5f, 0.45f, 0.4f), 72),
         Pattern("VipSuit2", 0, Color(0.45f, 0.08f, 0.12f), Color(0.2f, 0.02f, 0.05f), 73)},
    };
    // The rows are dress, blouse and suit, the last one listed with the suit patterns. An outfit
    // outside 0 to 2 gets the nearest row instead of reading past the table.
    return textures[size_t(std::clamp(outfit, 0, 2))];
}

void Outfits::Register(const std::vector<int>& shirtNumbers, const std::vector<int>& pantNumbers)
{
    // The registry path carries the folder, while the texture itself is named without it. Since
    // the getter keeps its textures, a repeated number registers the same object again and paints
    // nothing new.
    for (int number : shirtNumbers)
        engine::AssetRegistry<engine::Texture2D>::Register(CharacterClothsNormal::TexturePath("Shirts/TTGTshirt", number),
                                                           ShirtTexture(number));
    for (int number : pantNumbers)
        engine::AssetRegistry<engine::Texture2D>::Register(CharacterClothsNormal::TexturePath("Legs/TTLegs", number),
                                                           PantsTexture(number));
}
