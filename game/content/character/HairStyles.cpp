#include "game/content/character/HairStyles.h"

#include "engine/math/Mathf.h"
#include "game/content/ContentMath.h"
#include "game/content/MeshBuilder.h"
#include "game/content/TexturePainter.h"
#include "game/content/character/FaceLayout.h"
#include "game/content/character/HeadGeometry.h"

#include <cmath>
#include <limits>
#include <map>

using engine::Vector2;
using engine::Vector3;

namespace
{
constexpr float kDeg = engine::Mathf::Deg2Rad;
constexpr int kTextureSize = 256;
constexpr int kColumns = 72;
constexpr int kHeadRows = 30; // crown to below the equator
constexpr float kHeadThetaEnd = 100.f;

// What a cut looks like, as numbers the shell and its texture are made from.
struct CutShape
{
    float offset = 0.008f;      // shell above the scalp
    float hang = 0.f;           // how far the long hair hangs below the head
    float flare = 0.25f;        // how much a hanging curtain widens towards its end
    float hairline = 0.84f;     // the front hairline (face v)
    float fringe = 0.f;         // a fringe lowers the hairline in front by this much
    float fringeSide = 0.f;     // the fringe's sweep: >0 towards +x, <0 towards -x
    float sideDown = 0.64f;     // lowest face v the hair reaches on the sides (the ears' top: 0.64)
    float backDown = 0.22f;     // lowest face v at the back
    bool coversEars = false;
    float waves = 0.f;
    float quiff = 0.f;
    float bun = 0.f;            // bun radius on the crown
    int tail = 0;               // 1 low ponytail, 2 high ponytail, 3 top knot
    unsigned seed = 1;
};

CutShape ShapeOf(HairCut cut)
{
    CutShape s;
    switch (cut)
    {
    case HairCut::Bob:
        s.offset = 0.011f, s.fringe = 0.07f, s.fringeSide = 0.6f, s.sideDown = 0.62f, s.backDown = 0.26f, s.seed = 3;
        break;
    case HairCut::LongStraight:
        s.offset = 0.009f, s.hang = 0.22f, s.sideDown = -1.f, s.backDown = -1.f, s.coversEars = true, s.seed = 5;
        break;
    case HairCut::HighBun:
        s.offset = 0.005f, s.hairline = 0.86f, s.sideDown = 0.66f, s.backDown = 0.3f, s.bun = 0.042f, s.seed = 7;
        break;
    case HairCut::LongWaves:
        s.offset = 0.012f, s.hang = 0.2f, s.flare = 0.45f, s.fringe = 0.04f, s.sideDown = -1.f, s.backDown = -1.f,
        s.coversEars = true, s.waves = 0.007f, s.seed = 11;
        break;
    case HairCut::Ponytail:
        s.offset = 0.005f, s.hairline = 0.85f, s.sideDown = 0.65f, s.backDown = 0.27f, s.tail = 1, s.seed = 13;
        break;
    case HairCut::HighPonytail:
        s.offset = 0.005f, s.hairline = 0.86f, s.sideDown = 0.66f, s.backDown = 0.3f, s.tail = 2, s.seed = 17;
        break;
    case HairCut::CrewCut:
        s.offset = 0.004f, s.hairline = 0.86f, s.sideDown = 0.62f, s.backDown = 0.3f, s.seed = 19;
        break;
    case HairCut::Shaggy:
        s.offset = 0.014f, s.fringe = 0.09f, s.sideDown = 0.44f, s.backDown = 0.2f, s.coversEars = true, s.seed = 23;
        break;
    case HairCut::Quiff:
        s.offset = 0.006f, s.hairline = 0.85f, s.sideDown = 0.63f, s.backDown = 0.28f, s.quiff = 0.03f, s.seed = 29;
        break;
    case HairCut::LongMen:
        s.offset = 0.011f, s.hang = 0.08f, s.sideDown = -1.f, s.backDown = -1.f, s.coversEars = true, s.seed = 31;
        break;
    case HairCut::SidePart:
        s.offset = 0.008f, s.fringe = 0.05f, s.fringeSide = -0.8f, s.sideDown = 0.63f, s.backDown = 0.26f, s.seed = 37;
        break;
    case HairCut::ManBun:
        s.offset = 0.005f, s.hairline = 0.86f, s.sideDown = 0.64f, s.backDown = 0.3f, s.tail = 3, s.seed = 41;
        break;
    }
    return s;
}

// The shell's rows: the head part by latitude, then the hanging part by drop.
struct ShellRow
{
    float theta;  // degrees, clamped to the head part's end
    float drop;   // metres below the head part's last ring
    float faceV;  // the face v the row's height matches
};

std::vector<ShellRow> Rows(const CutShape& cut, const HeadGeometry::Dimensions& head)
{
    std::vector<ShellRow> rows;
    for (int i = 0; i <= kHeadRows; ++i)
    {
        const float theta = kHeadThetaEnd * float(i) / float(kHeadRows);
        rows.push_back({theta, 0.f, 0.5f + 0.5f * std::cos(theta * kDeg)});
    }
    const int hangRows = cut.hang > 0.f ? 16 : 0;
    const float lastY = (head.ry + cut.offset) * std::cos(kHeadThetaEnd * kDeg);
    for (int i = 1; i <= hangRows; ++i)
    {
        const float drop = cut.hang * float(i) / float(hangRows);
        rows.push_back({kHeadThetaEnd, drop, 0.5f + (lastY - drop) / (2.f * head.ry)});
    }
    return rows;
}

// Whether hair grows at a longitude (degrees, 0 in front, +90 on the +x side) and face height.
float Coverage(const CutShape& cut, float phi, float faceV, float drop)
{
    const float side = std::abs(phi);
    // In front the hairline, lowered by the fringe towards its side.
    float line = cut.hairline;
    if (cut.fringe > 0.f)
    {
        const float sweep = cut.fringeSide == 0.f ? 1.f : engine::Mathf::Clamp01(0.5f + 0.5f * cut.fringeSide * phi / 60.f);
        line -= cut.fringe * sweep * (1.f - SmoothEdge(40.f, 75.f, side));
    }
    line += 0.012f * (side / 30.f) * (side / 30.f) * (1.f - SmoothEdge(25.f, 45.f, side)); // a rounded hairline
    line += 0.05f * SmoothEdge(30.f, 70.f, side) * (cut.fringe > 0.f ? 0.3f : 1.f); // temples
    const float sideLine = cut.sideDown < 0.f ? -10.f : cut.sideDown;
    const float backLine = cut.backDown < 0.f ? -10.f : cut.backDown;
    // From the front's line to the sides' and on to the back's.
    float lowest = line;
    if (side > 60.f)
        lowest = line + (sideLine - line) * SmoothEdge(60.f, 85.f, side);
    if (side > 105.f)
        lowest = sideLine + (backLine - sideLine) * SmoothEdge(105.f, 150.f, side);
    if (drop > 0.f && side < 68.f)
        return 0.f; // long hair hangs beside the face, never in front of it
    const float edge = 0.012f;
    return SmoothEdge(lowest - edge, lowest + edge, faceV);
}

HairModel BuildModel(HairCut which, CustomerLayout::HeadShape headShape)
{
    const CutShape cut = ShapeOf(which);
    const HeadGeometry::Dimensions& head = HeadGeometry::For(headShape).Size();
    const std::vector<ShellRow> rows = Rows(cut, head);
    const int rowCount = int(rows.size());

    auto shellPoint = [&](const ShellRow& row, float phiDegrees, float extra) {
        const float theta = row.theta * kDeg, phi = phiDegrees * kDeg;
        const Vector3 unit(std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi));
        const float off = cut.offset + extra;
        const float taper = 1.f - head.jaw * std::pow(std::max(0.f, -unit.y), 2.f);
        Vector3 p((head.rx + off) * unit.x * taper, (head.ry + off) * unit.y, (head.rz + off) * unit.z);
        if (cut.quiff > 0.f)
        {
            const float w = std::exp(-(phiDegrees / 35.f) * (phiDegrees / 35.f)) * std::exp(-((row.theta - 30.f) / 22.f) * ((row.theta - 30.f) / 22.f));
            p += Vector3(0.f, 0.7f, 0.5f) * (cut.quiff * w);
        }
        if (row.drop > 0.f)
        {
            const float widen = 1.f + cut.flare * row.drop / std::max(cut.hang, 1e-3f);
            p = Vector3(p.x * widen, p.y - row.drop, p.z * widen);
        }
        if (cut.waves > 0.f && row.theta > 60.f)
        {
            const float wave = std::sin((row.drop + row.theta * 0.002f) * 90.f + phiDegrees * 0.15f);
            const Vector3 outward = glm::normalize(Vector3(p.x, 0.f, p.z) + Vector3(0.f, 0.f, 1e-6f));
            p += outward * (cut.waves * wave * SmoothEdge(60.f, 90.f, row.theta));
        }
        return p;
    };
    auto uvOf = [&](int row, int column) {
        return Vector2(float(column) / float(kColumns), 1.f - float(row) / float(rowCount - 1));
    };
    auto phiOf = [](int column) { return -180.f + 360.f * float(column) / float(kColumns); };

    // Two-sided: the inner copy shows the hair from behind (a long curtain seen past the neck).
    auto shell = [&](MeshBuilder& builder, int lastRow, float maxPhi, float extra, bool twoSided) {
        for (int side = 0; side < (twoSided ? 2 : 1); ++side)
        {
            const int first = builder.VertexCount();
            for (int r = 0; r < lastRow; ++r)
                for (int c = 0; c <= kColumns; ++c)
                    builder.AddVertex(shellPoint(rows[size_t(r)], phiOf(c), extra - 0.0015f * float(side)), uvOf(r, c));
            const int stride = kColumns + 1;
            for (int r = 0; r + 1 < lastRow; ++r)
                for (int c = 0; c < kColumns; ++c)
                {
                    if (std::abs(phiOf(c) + 180.f / float(kColumns)) > maxPhi)
                        continue;
                    const int a = first + r * stride + c, b = a + 1, d = a + stride, e = d + 1;
                    const Vector3 mid = (builder.Vertex(a) + builder.Vertex(e)) * 0.5f;
                    Vector3 outward(mid.x, rows[size_t(r)].drop > 0.f ? 0.f : mid.y, mid.z);
                    if (side == 1)
                        outward = -outward;
                    if (r == 0)
                        builder.AddTriangleFacing(a, e, d, outward);
                    else
                        builder.AddQuadFacing(a, b, e, d, outward);
                }
        }
    };

    HairModel model;
    model.coversEars = cut.coversEars;
    MeshBuilder main;
    shell(main, rowCount, 181.f, 0.f, true);
    // Strands for the extras come from the texture's crown, where the hair is always thick.
    const Vector2 crownUv(0.5f, 0.97f);
    if (cut.bun > 0.f)
    {
        const Vector3 centre(0.f, head.ry + cut.offset + cut.bun * 0.5f, -0.03f);
        main.AddSphereGrid(
            10, 16, [&](const Vector3& unit) { return centre + unit * cut.bun; },
            [&](const Vector3& unit) { return crownUv + Vector2(unit.x, unit.z) * 0.02f; }, centre);
    }
    if (cut.tail > 0)
    {
        std::vector<Vector3> centres;
        std::vector<Vector2> radii;
        const int steps = cut.tail == 3 ? 4 : 12;
        for (int k = 0; k <= steps; ++k)
        {
            const float t = float(k) / float(steps);
            if (cut.tail == 3)
            {
                // A knot on the crown.
                centres.emplace_back(0.f, head.ry + cut.offset + 0.035f * t, -0.02f - 0.01f * t);
                const float r = 0.018f + 0.012f * std::sin(t * 3.1f);
                radii.emplace_back(r, r);
            }
            else if (cut.tail == 2)
            {
                // Tied high at the back, falling down behind.
                const float startY = head.ry * 0.55f;
                centres.emplace_back(0.015f * std::sin(t * 2.f), startY - 0.22f * t * t - 0.02f * t,
                                     -(head.rz + cut.offset) * 0.85f - 0.035f * t + 0.01f * t * t);
                const float r = 0.022f * (1.f - 0.65f * t) + 0.004f;
                radii.emplace_back(r, r * 0.8f);
            }
            else
            {
                // Tied low at the nape and brought forward over the shoulder on the +x side, so
                // the face camera sees it.
                const float angle = (175.f - 95.f * std::min(t * 1.6f, 1.f)) * kDeg;
                const float around = head.rx * 1.05f + 0.02f * t;
                const float y = -0.035f - 0.2f * t;
                centres.emplace_back(around * std::sin(angle), y, (head.rz * 1.05f + 0.01f * t) * std::cos(angle) + 0.06f * t * t);
                const float r = 0.02f * (1.f - 0.55f * t) + 0.005f;
                radii.emplace_back(r, r * 0.85f);
            }
        }
        const int first = main.VertexCount();
        main.AddTube(centres, radii, 12);
        for (int k = first; k < main.VertexCount(); ++k)
            main.Uv(k) = Vector2(main.Uv(k).x, 0.96f + 0.035f * main.Uv(k).y);
    }
    model.main = main.Build("Hair" + std::to_string(int(which)) + "_" + std::to_string(int(headShape)));

    MeshBuilder front;
    // The fringe and the top in front, a hair further out.
    int frontRows = 0;
    while (frontRows < rowCount && rows[size_t(frontRows)].theta < 85.f && rows[size_t(frontRows)].drop == 0.f)
        ++frontRows;
    shell(front, frontRows, 80.f, 0.002f, false);
    model.front = front.Build("HairFront" + std::to_string(int(which)) + "_" + std::to_string(int(headShape)));

    MeshBuilder collider;
    const Vector3 centre(0.f, 0.f, 0.f);
    auto colliderPoint = [&](const Vector3& unit)
    {
        const float drop = unit.y < 0.f && cut.hang > 0.f ? -unit.y * cut.hang : 0.f;
        return Vector3((head.rx + cut.offset + 0.004f) * unit.x, (head.ry + cut.offset + 0.004f) * unit.y - drop,
                       (head.rz + cut.offset + 0.004f) * unit.z);
    };
    collider.AddSphereGrid(12, 18, colliderPoint, nullptr, centre);
    // A spray hit paints the hair's texture where the hair is: around, the grid's u is the
    // hair's own (both run from the back through the front); down, v is that of the nearest
    // strand of the hair.
    for (int k = 0; k < collider.VertexCount(); ++k)
    {
        float best = std::numeric_limits<float>::max();
        for (int i = 0; i < main.VertexCount(); ++i)
            if (const float d = glm::length(main.Vertex(i) - collider.Vertex(k)); d < best)
            {
                best = d;
                collider.Uv(k).y = main.Uv(i).y;
            }
    }
    model.collider = collider.Build("HairCollider" + std::to_string(int(which)) + "_" + std::to_string(int(headShape)));

    // The texture: grey strands with darker roots, its alpha where the hair grows.
    model.texture = TexturePainter::Later(
        "HairTexture" + std::to_string(int(which)) + "_" + std::to_string(int(headShape)), kTextureSize,
        [rows, cut, rowCount]
        {
            TexturePainter painter(kTextureSize, engine::Color(0.f, 0.f, 0.f, 0.f));
            const float totalRows = float(rowCount - 1);
            painter.Fill(
                [&](float u, float v)
                {
                    const float rowPosition = (1.f - v) * totalRows;
                    const int r0 = std::min(int(rowPosition), rowCount - 1),
                              r1 = std::min(r0 + 1, rowCount - 1);
                    const float f = rowPosition - float(r0);
                    const float faceV =
                        rows[size_t(r0)].faceV + (rows[size_t(r1)].faceV - rows[size_t(r0)].faceV) * f;
                    const float drop =
                        rows[size_t(r0)].drop + (rows[size_t(r1)].drop - rows[size_t(r0)].drop) * f;
                    const float phi = -180.f + 360.f * u;
                    float alpha = Coverage(cut, phi, faceV, drop);
                    if (v > 0.955f)
                        alpha = 1.f; // the crown, where the extras take their strands from
                    // Ragged ends on hanging hair.
                    if (drop > 0.f)
                        alpha *= SmoothEdge(
                            cut.hang + 0.01f,
                            cut.hang - 0.03f - 0.03f * ValueNoise(u * 40.f, 0.f, 40, cut.seed), drop);
                    const float strand = 0.55f * ValueNoise(u * 64.f, v * 3.f, 64, cut.seed) +
                                         0.45f * ValueNoise(u * 160.f, v * 6.f, 160, cut.seed + 1);
                    const float shade = 0.62f + 0.38f * strand;
                    const float sheen = 0.12f * std::exp(-((v - 0.78f) / 0.05f) * ((v - 0.78f) / 0.05f));
                    const float value = std::min(1.f, shade + sheen);
                    return engine::Color(value, value * 0.97f, value * 0.94f, alpha);
                });
            return painter;
        });
    return model;
}
} // namespace

const HairModel& HairStyles::Get(HairCut cut, CustomerLayout::HeadShape shape)
{
    static std::map<std::pair<HairCut, CustomerLayout::HeadShape>, HairModel> built;
    auto key = std::make_pair(cut, shape);
    auto found = built.find(key);
    if (found == built.end())
        found = built.emplace(key, BuildModel(cut, shape)).first;
    return found->second;
}

const std::vector<HairCut>& HairStyles::WomenCuts()
{
    static const std::vector<HairCut> cuts{HairCut::Bob, HairCut::LongStraight, HairCut::HighBun, HairCut::LongWaves,
                                           HairCut::Ponytail};
    return cuts;
}

const std::vector<HairCut>& HairStyles::MenCuts()
{
    static const std::vector<HairCut> cuts{HairCut::CrewCut, HairCut::Shaggy, HairCut::Quiff};
    return cuts;
}

const std::vector<HairCut>& HairStyles::SprayCuts(bool male)
{
    static const std::vector<HairCut> women{HairCut::LongStraight, HairCut::Bob,      HairCut::HighBun,
                                            HairCut::LongWaves,    HairCut::Ponytail, HairCut::HighPonytail};
    static const std::vector<HairCut> men{HairCut::Shaggy,  HairCut::CrewCut,  HairCut::Quiff,
                                          HairCut::LongMen, HairCut::SidePart, HairCut::ManBun};
    return male ? men : women;
}

std::vector<int> HairStyles::CoveringEars(const std::vector<HairCut>& cuts)
{
    std::vector<int> covering;
    for (size_t i = 0; i < cuts.size(); ++i)
        if (ShapeOf(cuts[i]).coversEars)
            covering.push_back(int(i));
    return covering;
}

const std::vector<engine::Color>& HairStyles::HairColors()
{
    static const std::vector<engine::Color> colors{
        {0.07f, 0.06f, 0.06f}, // black
        {0.23f, 0.14f, 0.09f}, // dark brown
        {0.45f, 0.24f, 0.12f}, // chestnut
        {0.56f, 0.2f, 0.12f},  // auburn
        {0.93f, 0.74f, 0.42f}, // golden blonde
        {0.85f, 0.42f, 0.17f}, // copper
    };
    return colors;
}
