/*
 * Makes the game's small data assets in code: nail meshes, background palettes, speech lines, an
 * empty blackhead set and a face-fix level. Each function returns a newly made asset that the
 * caller shares in owning. Only the nail meshes are kept between calls: NailLevels builds them
 * through NailPart on its first call and puts the same list into each later asset. The palettes
 * all go through Colors.
 */
#include "game/content/levelart/DataAssets.h"

#include "game/content/MeshBuilder.h"

#include <cmath>

using engine::Color;
using engine::Vector3;

namespace
{
// A nail's outline at height y (0 at the cuticle, 1 at the free edge): half its width.
struct NailShape
{
    const char* name;
    float width, length, tip; // metres: half-width, length of the base, length of the tip
    // Acts on the tip alone; the base keeps its full width.
    float roundness;          // 0 square to 1 almond
};

// Builds one strip of the nail as a grid of 7 by 7 vertices, between the distances from and to
// along +z, measured from the cuticle. Base and tip share this origin, so they line up without
// being moved.
std::shared_ptr<engine::Mesh> NailPart(const NailShape& shape, float from, float to, bool tip,
                                       const std::string& name)
{
    MeshBuilder builder;
    constexpr int kRows = 6, kColumns = 6;
    const float total = shape.length + shape.tip;
    std::vector<int> grid;
    for (int r = 0; r <= kRows; ++r)
    {
        const float y = from + (to - from) * float(r) / kRows;
        const float end = y / total; // 0 at the cuticle, 1 at the free edge
        // Narrowing starts at 60% of the whole nail and grows with the square of the distance. At
        // the free edge the almond is left with 1 - 0.8 = 0.2 of its width, the round nail with
        // 0.6 and the square one with all of it.
        const float narrowing =
            tip ? 1.f - shape.roundness * std::pow(std::max(0.f, (end - 0.6f) / 0.4f), 2.f) * 0.8f : 1.f;
        for (int c = 0; c <= kColumns; ++c)
        {
            const float x = (-1.f + 2.f * float(c) / kColumns) * shape.width * narrowing;
            // A parabola across the nail: a quarter of the half-width high in the middle and 0 at
            // full half-width. It is measured against the unnarrowed width, so a narrowed row
            // stays on the same curved surface.
            const float curve = 0.25f * shape.width * (1.f - (x / shape.width) * (x / shape.width));
            grid.push_back(builder.AddVertex(Vector3(x, curve, y),
                                             engine::Vector2(float(c) / kColumns, float(r) / kRows)));
        }
    }
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
        {
            // A row holds kColumns + 1 = 7 vertices, so the cell at r = 1, c = 2 has corners 9,
            // 10, 16 and 17.
            const int a = grid[size_t(r * (kColumns + 1) + c)], b = grid[size_t(r * (kColumns + 1) + c + 1)];
            const int d = grid[size_t((r + 1) * (kColumns + 1) + c)],
                      e = grid[size_t((r + 1) * (kColumns + 1) + c + 1)];
            // The corners go round the cell, a, b, e, d; in plain grid order the quad would cross
            // itself.
            builder.AddQuadFacing(a, b, e, d, Vector3(0.f, 1.f, 0.f));
        }
    return builder.Build(name);
}

std::shared_ptr<BackgroundColors> Colors(std::vector<Color> colors)
{
    auto asset = std::make_shared<BackgroundColors>();
    asset->m_Colors = std::move(colors);
    return asset;
}
} // namespace

namespace DataAssets
{
std::shared_ptr<NailLevelsRefs> NailLevels()
{
    // Built on the first call only, as the meshes are the same for each asset.
    static const std::vector<NailModel> models = []
    {
        const NailShape shapes[] = {{"Almond", 0.0055f, 0.011f, 0.004f, 1.f},
                                    {"Square", 0.006f, 0.010f, 0.003f, 0.f},
                                    {"Round", 0.0058f, 0.0105f, 0.0035f, 0.5f}};
        std::vector<NailModel> list;
        for (const NailShape& shape : shapes)
        {
            const float total = shape.length + shape.tip;
            // The tip starts at the length where the base ends, and runs on to the total.
            list.push_back(
                {NailPart(shape, 0.f, shape.length, false, std::string("Nail") + shape.name + "Base"),
                 NailPart(shape, shape.length, total, true, std::string("Nail") + shape.name + "Tip")});
        }
        return list;
    }();
    auto asset = std::make_shared<NailLevelsRefs>();
    asset->NailMesh = models;
    return asset;
}

std::shared_ptr<BackgroundColors> StartUpBackgrounds()
{
    return Colors({Color(0.98f, 0.84f, 0.86f), Color(0.84f, 0.90f, 0.99f), Color(0.88f, 0.96f, 0.86f),
                   Color(0.99f, 0.93f, 0.80f), Color(0.90f, 0.86f, 0.98f)});
}

std::shared_ptr<BackgroundColors> SalonBackground()
{
    return Colors({Color(0.96f, 0.86f, 0.88f), Color(0.86f, 0.92f, 0.97f), Color(0.93f, 0.95f, 0.86f)});
}

std::shared_ptr<BackgroundColors> SalonFloor()
{
    return Colors({Color(0.78f, 0.62f, 0.52f), Color(0.62f, 0.64f, 0.70f), Color(0.70f, 0.74f, 0.60f)});
}

std::shared_ptr<BackgroundColors> SalonRoof()
{
    return Colors({Color(0.99f, 0.95f, 0.95f), Color(0.95f, 0.97f, 0.99f), Color(0.97f, 0.98f, 0.94f)});
}

std::shared_ptr<BackgroundColors> PhotoBackgrounds()
{
    // Keep the order when adding colours, since an entry here is picked by its position.
    return Colors({Color(0.99f, 0.86f, 0.62f), Color(0.78f, 0.9f, 0.99f), Color(0.97f, 0.84f, 0.9f),
                   Color(0.86f, 0.95f, 0.84f), Color(0.9f, 0.86f, 0.99f)});
}

std::shared_ptr<SpeechBubbleText> SpeechBubbles()
{
    auto asset = std::make_shared<SpeechBubbleText>();
    asset->m_Text = {"Can you fix my brows?",       "I have a party tonight!",
                     "Make me look fabulous!",      "My friend said you're the best!",
                     "I'd love a fresh new look.",  "Be gentle, please!",
                     "I want to feel like a star.", "Surprise me!"};
    return asset;
}

std::shared_ptr<BlackheadsData> Blackheads()
{
    // Left as the type's own defaults make it.
    return std::make_shared<BlackheadsData>();
}

std::shared_ptr<FaceFixLevelData> FaceFixLevel(const std::string& name, engine::GameObject* characterTemplate)
{
    auto asset = std::make_shared<FaceFixLevelData>();
    // The lists below have one entry each, and entry 0 of each belongs to the same character;
    // another character would need an entry in each of them.
    asset->characterName = {name};
    asset->characterTemplate = {engine::Ref<engine::GameObject>(characterTemplate)};
    asset->isRandomCustomization = {true};
    asset->bodyPartsToFix = {CharacterBody{{CharacterBodyPart::Jaw, CharacterBodyPart::Nose,
                                            CharacterBodyPart::Cheek, CharacterBodyPart::CheekBlow}}};
    asset->isUserDefinedLevel = {false};
    return asset;
}
} // namespace DataAssets
