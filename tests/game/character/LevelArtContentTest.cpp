/*
 * Builds the level and beard art in code and measures it: list sizes against the numbers in the
 * level rows, texture pixels against the face layout, and mesh vertices against the head geometry.
 * The helpers reduce a mesh or a texture to one number, such as a facing area or a count of wrong
 * pixels, which the tests hold to a limit. Art that has to fit a face is either checked in texture
 * space or put on a seated customer and brought back into the face's own space. Lengths are in
 * metres, so 0.002 is two millimetres.
 */
#include "CustomerFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render3d/MeshFilter.h"
#include "engine/render3d/MeshRenderer.h"
#include "game/character/MaleCharacterControls.h"
#include "game/character/beard/CharacterBeard.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/content/character/BeardArt.h"
#include "game/content/character/FaceLayout.h"
#include "game/content/character/HeadGeometry.h"
#include "game/content/levelart/EyebrowArt.h"
#include "game/content/levelart/LevelArt.h"
#include "game/content/levelart/LipArt.h"
#include "game/content/levelart/Palettes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using engine::Vector2;
using engine::Vector3;

namespace
{
// The area a mesh shows toward +x in its own space, as the eyebrow trimmer measures it.
float FacingAreaTowardX(const engine::Mesh& mesh)
{
    const std::vector<Vector3>& v = mesh.Vertices();
    const std::vector<int> triangles = mesh.Triangles();
    float sum = 0.f;
    // Written as t + 2 < size because size is unsigned: size - 2 would wrap to a huge number for
    // an empty list. An incomplete last triple is skipped.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    {
        const Vector3 a = v[size_t(triangles[t])], b = v[size_t(triangles[t + 1])],
                      c = v[size_t(triangles[t + 2])];
        // The cross product of two edges is twice the triangle's area along its normal, so its x
        // part is twice the area seen from +x. With a = (0,0,0), b = (0,0,1) and c = (0,1,0) it is
        // 1, and the final half makes 0.5. Triangles facing away come out negative and count as 0;
        // swapping the edges would count those instead.
        sum += std::max(0.f, glm::cross(c - a, b - a).x);
    }
    return 0.5f * sum;
}

int Alive(const engine::Texture2D& texture)
{
    // Counts any alpha above 0, so faint edge pixels are included here, while Mismatch ignores
    // alpha up to 32.
    int alive = 0;
    for (const engine::Color32& pixel : texture.GetPixels32())
        alive += pixel.a != 0;
    return alive;
}

// How badly a texture's alive area and a guide shape (both eyes) disagree, in pixels.
int Mismatch(const engine::Texture2D& texture, int shape)
{
    const std::vector<engine::Color32> pixels = texture.GetPixels32();
    const auto left = FaceLayout::EyeShadowShape(shape, true),
               right = FaceLayout::EyeShadowShape(shape, false);
    // Even-odd test: follows a ray from p toward +x and flips at each edge it crosses, so an odd
    // number of crossings means inside. Comparing both ends with the same strict > counts a corner
    // shared by two edges once. It also skips level edges, whose equal y values would make the
    // division below divide by zero. An empty polygon contains nothing.
    auto inside = [](const std::vector<Vector2>& polygon, Vector2 p)
    {
        bool in = false;
        for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
            if ((polygon[i].y > p.y) != (polygon[j].y > p.y) &&
                p.x < (polygon[j].x - polygon[i].x) * (p.y - polygon[i].y) / (polygon[j].y - polygon[i].y) +
                          polygon[i].x)
                in = !in;
        return in;
    };
    int mismatch = 0;
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x)
        {
            // Takes the pixel's centre to 0..1, so pixel 0 lies at 0.5 / 256 = 0.00195. The size
            // is fixed at 256 here, so the texture must be 256 by 256 for the shapes to line up.
            const Vector2 p((float(x) + 0.5f) / 256.f, (float(y) + 0.5f) / 256.f);
            const bool alive = pixels[size_t(y * texture.Width() + x)].a > 32;
            // Adds 1 when the texture and the shape disagree, in either direction: paint outside
            // both eyes, or a bare pixel inside one.
            mismatch += alive != (inside(left, p) || inside(right, p));
        }
    return mismatch;
}

std::vector<std::shared_ptr<engine::Texture2D>> Targets(const EyebrowLevelsRefs& art)
{
    std::vector<std::shared_ptr<engine::Texture2D>> all;
    for (const auto* list :
         {&art.EyeMakeUps, &art.VIPEyeMakeUps, &art.EyeLiners, &art.VIPEyeLiners, &art.FaceMasks,
          &art.VIPFaceMasks, &art.Pimples, &art.VIPPimples, &art.VIPMalePimples, &art.FaceHairs})
        all.insert(all.end(), list->begin(), list->end());
    // Every customer type shares the twenty lipstick shades.
    std::set<std::shared_ptr<engine::Texture2D>> lips;
    // The braces copy the outer lists, but the copied pointers still lead to the same textures, so
    // the set keeps one entry for a texture that several types share. The set is ordered by
    // pointer, so the order of the lip textures in the result is not fixed.
    for (const auto& lists : {art.LipSticks, art.DefaultLipSticks})
        for (const SaloonView::TexturesList& list : lists)
            lips.insert(list.textures.begin(), list.textures.end());
    all.insert(all.end(), lips.begin(), lips.end());
    return all;
}
} // namespace

TEST(LevelArtContent, EveryListCoversEveryVariantTheTablesAndTheGeneratorGive)
{
    CustomerFixture stage;
    const LevelArt::Built built = LevelArt::Build();
    const EyebrowLevelsRefs& art = *built.refs;
    // The generator's ranges (1-based, upper ends included) and the dial's.
    EXPECT_EQ(art.FinalEyebrows.size(), 16u);
    EXPECT_EQ(art.RawEyebrows.size(), 16u);
    EXPECT_EQ(art.EyeMakeUps.size(), 20u);
    EXPECT_EQ(art.VIPEyeMakeUps.size(), 5u);
    EXPECT_EQ(art.EyeLiners.size(), 20u);
    EXPECT_EQ(art.VIPEyeLiners.size(), art.EyeLiners.size());
    EXPECT_EQ(art.EyeLinerThumbnails.size(), art.EyeLiners.size());
    // This index counts from 0 and must stay below the size, while the level numbers checked
    // further down count from 1 and may equal it.
    EXPECT_LT(GameConst::EyelinerInitialIndex, int(art.EyeLinerThumbnails.size()));
    for (const auto* list :
         {&art.FaceMasks, &art.VIPFaceMasks, &art.FaceMaskTubeTextures, &art.VIPFaceMaskTubeTextures,
          &art.Pimples, &art.VIPPimples, &art.VIPMalePimples})
        EXPECT_EQ(list->size(), 4u);
    EXPECT_EQ(art.FaceHairs.size(), 3u);
    // Asserted, not just expected, because the loop below indexes both lists by customer type and
    // would read past the end of a shorter one.
    ASSERT_EQ(art.LipSticks.size(), size_t(CharacterTypeCount));
    ASSERT_EQ(art.DefaultLipSticks.size(), size_t(CharacterTypeCount));
    for (int type = 0; type < CharacterTypeCount; ++type)
    {
        EXPECT_EQ(art.LipSticks[size_t(type)].textures.size(), 20u);
        EXPECT_FALSE(art.DefaultLipSticks[size_t(type)].textures.empty());
    }
    EXPECT_EQ(art.LipStickTubeColors.size(), 20u);
    ASSERT_EQ(art.MakeUpsData.size(), 7u);
    for (const MakeUpData& set : art.MakeUpsData)
    {
        EXPECT_GE(set.m_MakeUpShades.size(), 4u);
        EXPECT_LE(set.m_MakeUpShades.size(), 8u);
    }
    EXPECT_EQ(art.MakeupColors.size(), 40u);
    EXPECT_EQ(art.VipHairOverlayColor.size(), 8u);
    EXPECT_EQ(art.VipHairSprayColor.size(), 6u);

    // The shipped colour file lists the same forty shades.
    EyebrowLevelsRefs fromFile;
    // Loaded into refs of their own, so nothing from the built art can fill a gap in the file. The
    // comparison covers the order of the shades as well as their values.
    fromFile.LoadColorFromCSV();
    EXPECT_EQ(fromFile.MakeupColors, art.MakeupColors);

    // Every authored row's numbers land in the lists.
    stage.data->LoadMetaData();
    // Numbers count from 1, so one equal to a list's size picks its last entry, such as brow 16 of
    // 16. Eye make-up, eyeliner and face masks are held to the list of the customer's kind. The
    // other numbers are compared with one list for both kinds.
    auto check = [&](const LevelData& level, bool vip)
    {
        SCOPED_TRACE("level " + std::to_string(level.m_LevelNumber) + (vip ? " (VIP)" : ""));
        EXPECT_LE(level.finalEyebrow, int(art.FinalEyebrows.size()));
        EXPECT_LE(level.eyeMakeup, int((vip ? art.VIPEyeMakeUps : art.EyeMakeUps).size()));
        EXPECT_LE(level.eyeLiner, int((vip ? art.VIPEyeLiners : art.EyeLiners).size()));
        EXPECT_LE(level.pimple, int(art.Pimples.size()));
        EXPECT_LE(level.facemask, int((vip ? art.VIPFaceMasks : art.FaceMasks).size()));
        EXPECT_LE(level.faceHair, int(art.FaceHairs.size()));
        EXPECT_LE(level.lipstick, int(art.LipStickTubeColors.size()));
    };
    for (const LevelDataPtr& level : stage.data->m_LevelsData)
        check(*level, false);
    for (const LevelDataPtr& level : stage.data->m_VIPLevelsData)
        check(*level, true);
}

TEST(LevelArtContent, TargetsAreReadableSquareRgbaWithoutMipsAndHaveSomethingToPaint)
{
    CustomerFixture stage;
    const LevelArt::Built built = LevelArt::Build();
    const auto targets = Targets(*built.refs);
    // The ten plain lists give 20 + 5 + 20 + 20 + 5 x 4 + 3 = 88, which leaves 26 different lip
    // textures. Adding a target to a list changes this total.
    EXPECT_EQ(targets.size(), 114u);
    for (const auto& texture : targets)
    {
        SCOPED_TRACE(texture->Name());
        EXPECT_EQ(texture->Width(), 256);
        EXPECT_EQ(texture->Height(), 256);
        EXPECT_EQ(texture->Format(), engine::TextureFormat::RGBA32);
        EXPECT_FALSE(texture->HasMipChain());
        // Four bytes for each pixel and nothing more: the smaller levels of a mip chain would make
        // the data longer.
        EXPECT_EQ(texture->GetRawTextureData().size(), 256u * 256u * 4u);
        EXPECT_GT(Alive(*texture), 100);
    }
    // The lipsticks lie on the lips of the lips' own map, and nowhere else.
    for (const auto& texture : built.refs->LipSticks.front().textures)
    {
        const std::vector<engine::Color32> pixels = texture->GetPixels32();
        // Steps by three both ways, which samples 86 x 86 = 7396 of the 65536 pixels.
        for (int y = 0; y < 256; y += 3)
            for (int x = 0; x < 256; x += 3)
            {
                if (pixels[size_t(y * 256 + x)].a == 0)
                    continue;
                // LipsArea takes the pixel's centre in 0..1, as the shapes in Mismatch do. A
                // painted pixel where it gives 0 or less ends the test.
                ASSERT_GT(LipArt::LipsArea((float(x) + 0.5f) / 256.f, (float(y) + 0.5f) / 256.f), 0.f)
                    << texture->Name();
            }
    }
}

TEST(LevelArtContent, EachEyeShadowIsDrawnInTheGuideShapeItsNameGives)
{
    CustomerFixture stage;
    const LevelArt::Built built = LevelArt::Build();
    // The eye make-up brush's guide tables (1-based shapes), by the number its name gives.
    const int normal[20] = {3, 3, 2, 5, 4, 1, 4, 4, 4, 4, 2, 3, 1, 3, 4, 1, 4, 4, 2, 1};
    const int vip[5] = {2, 2, 2, 2, 1};
    auto check =
        [](const std::vector<std::shared_ptr<engine::Texture2D>>& list, const int* table, int tableSize)
    {
        for (const auto& texture : list)
        {
            const std::string& name = texture->Name();
            // The name must end in two digits. EyeShadow01 gives 1, and table[0] = 3 means shape 2
            // counted from 0. EyeShadowGlam10 gives 10 + 10 = 20, and table[19] = 1 means shape 0.
            int n = std::stoi(name.substr(name.size() - 2));
            if (name.find("Glam") != std::string::npos)
                n += 10;
            // Asserted before the table is read, since n - 1 is used as an index and an n outside
            // 1..tableSize would read beyond the array.
            ASSERT_GE(n, 1);
            ASSERT_LE(n, tableSize) << name;
            const int shape = table[n - 1] - 1;
            // Starts at the expected shape, and only a strictly smaller mismatch replaces it, so a
            // tie goes to the expected one.
            int best = shape;
            for (int other = 0; other < FaceLayout::EyeShadowShapeCount; ++other)
                if (Mismatch(*texture, other) < Mismatch(*texture, best))
                    best = other;
            EXPECT_EQ(best, shape) << name;
            // Being the closest shape is not enough: fewer than a tenth of the painted pixels may
            // be wrong. With 1000 painted, 99 pass and 100 fail.
            EXPECT_LT(Mismatch(*texture, shape), Alive(*texture) / 10) << name;
        }
    };
    check(built.refs->EyeMakeUps, normal, 20);
    check(built.refs->VIPEyeMakeUps, vip, 5);
    EXPECT_EQ(built.refs->EyeMakeUps.front()->Name(), "EyeShadow01");
    EXPECT_EQ(built.refs->EyeMakeUps.back()->Name(), "EyeShadowGlam10");
}

TEST(LevelArtContent, BrowPiecesCarryTheirTagsPartsAndAnAreaTowardTheTrimmer)
{
    CustomerFixture stage;
    const LevelArt::Built built = LevelArt::Build();
    // Has to come before the loop, which asks for the brows and so has them built.
    EXPECT_EQ(built.holder->GetTransform()->ChildCount(), 0) << "a brow is built when a level first asks for it";
    for (size_t i = 0; i < built.refs->FinalEyebrows.size(); ++i)
    {
        SCOPED_TRACE("brow " + std::to_string(i + 1));
        const engine::Transform* final = built.refs->FinalEyebrows[i]->GetTransform();
        EXPECT_GE(final->ChildCount(), 6);
        EXPECT_LE(final->ChildCount(), 10);
        const engine::Transform* raw = built.refs->RawEyebrows[i]->GetTransform();
        EXPECT_GE(raw->ChildCount(), 30);
        EXPECT_LE(raw->ChildCount(), 60);
        for (const engine::Transform* group : {final, raw})
            for (int k = 0; k < group->ChildCount(); ++k)
            {
                const engine::GameObject* piece = group->GetChild(k)->GetGameObject();
                EXPECT_EQ(piece->Tag(), group == final ? EyebrowArt::FinalTag : EyebrowArt::ExtraTag);
                const auto* filter = piece->GetComponent<engine::MeshFilter>();
                // Stops the test when there is no mesh, because the area and the bounds below are
                // read through this pointer.
                ASSERT_TRUE(filter && filter->SharedMesh());
                EXPECT_NE(piece->GetComponent<engine::MeshRenderer>(), nullptr);
                EXPECT_NE(piece->GetComponent<engine::MeshCollider>(), nullptr);
                // mm² x 0.1, as the trimmer scales it: a hair shows a few tenths, a strip tens.
                const float area = FacingAreaTowardX(*filter->SharedMesh()) * 100000.f;
                EXPECT_GT(area, group == final ? 1.f : 0.05f) << piece->Name();
                if (group == raw)
                {
                    const engine::Bounds bounds = filter->SharedMesh()->GetBounds();
                    // The diagonal of the bounds in the y-z plane, so a slanted hair is not
                    // measured short: 0.003 by 0.004 gives 0.005. The limits allow 4.5 to 10.5 mm.
                    const float length = glm::length(engine::Vector2(bounds.Size().y, bounds.Size().z));
                    EXPECT_GT(length, 0.0045f) << piece->Name();
                    EXPECT_LT(length, 0.0105f) << piece->Name();
                }
            }
    }
}

TEST(LevelArtContent, TheBrowsLieOnEveryHeadShapeWithinTwoMillimetres)
{
    CustomerFixture stage;
    const LevelArt::Built built = LevelArt::Build();
    // LoadEyebrow has to find these brows, so the built lists are put into the stage's refs before
    // it runs.
    stage.refs->m_EyebrowLevelsRefs = built.refs;
    for (int look : {0, 1, 2}) // oval, round and long
    {
        const CustomerLooks::Look& woman = CustomerFixture::Woman(look);
        SCOPED_TRACE(woman.name);
        const HeadGeometry& head = HeadGeometry::For(woman.headShape);
        // The first brow, the last and two between them, on three head shapes: twelve customers in
        // all.
        for (int brow : {1, 6, 11, 16})
        {
            stage.SetLevel(6, {ToolType::Tool1});
            // Written after SetLevel and before LoadEyebrow, so the wanted brow replaces the
            // level's own. The raw brow stays at 1 throughout.
            stage.data->m_LevelData->finalEyebrow = brow;
            stage.data->m_LevelData->rawEyebrow = 1;
            CharacterControls* hub = stage.Seat(woman, false);
            stage.gameplay->LoadEyebrow();
            const engine::Transform* face = hub->m_Face->GetTransform();
            float worst = 0.f;
            for (const engine::Transform* group : {hub->m_Eyebrows->m_FinalEyebrowsContainer.Get(),
                                                   hub->m_Eyebrows->m_ExtraEyebrowsContainer.Get()})
                for (const engine::MeshFilter* filter :
                     group->GetGameObject()->GetComponentsInChildren<engine::MeshFilter>())
                    for (const Vector3& vertex : filter->SharedMesh()->Vertices())
                    {
                        // From the piece's space to the world and from there into the face's
                        // space, in which the head geometry gives its surface.
                        const Vector3 p =
                            face->InverseTransformPoint(filter->GetTransform()->TransformPoint(vertex));
                        const Vector2 uv = head.UvOf(p);
                        // Height over the skin: the offset from the surface point at the same uv,
                        // measured along the normal there. Positive is outside, so a vertex 0.0015
                        // out passes both this check and the 0.002 limit, and one at exactly 0
                        // fails.
                        const float above = glm::dot(p - head.SurfacePoint(uv), head.SurfaceNormal(uv));
                        EXPECT_GT(above, 0.f) << "under the skin at " << uv.x << ", " << uv.y;
                        worst = std::max(worst, std::abs(above));
                    }
            EXPECT_LT(worst, 0.002f) << "brow " << brow;
            // Removes the customer's whole tree at once, from its root down, so that the next pass
            // does not seat its customer beside the old one.
            engine::Object::DestroyImmediate(hub->GetTransform()->Root()->GetGameObject());
        }
    }
}

TEST(LevelArtContent, StrayHairsAreCurvedAndRunDownTheFaceAlongTheirForwardAxis)
{
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(), false);
    const auto& templates = hub->m_Eyebrows->m_TweezerEyebrowTemplates;
    ASSERT_EQ(templates.size(), 3u);
    for (const auto& hair : templates)
    {
        EXPECT_EQ(hair->Tag(), EyebrowArt::StrayTag);
        const engine::Bounds bounds = hair->GetComponent<engine::MeshFilter>()->SharedMesh()->GetBounds();
        // The bounds are in the mesh's own space, where z runs along the hair: 8 to 12 mm long. A
        // span of more than 1 mm in x shows the bend.
        EXPECT_GE(bounds.Size().z, 0.008f);
        EXPECT_LE(bounds.Size().z, 0.012f);
        EXPECT_GT(bounds.Size().x, 0.001f) << "curved";
        // Forward is the template's z axis, the one the length was measured on, so the hair points
        // straight down.
        EXPECT_NEAR(glm::distance(hair->GetTransform()->Forward(), Vector3(0.f, -1.f, 0.f)), 0.f, 1e-5f);
        EXPECT_NE(hair->GetComponent<engine::MeshCollider>(), nullptr);
    }
}

TEST(LevelArtContent, BeardMasksAndStylesAreMadeTheSameEveryTime)
{
    CustomerFixture stage;
    for (CustomerLayout::HeadShape shape :
         {CustomerLayout::HeadShape::Oval, CustomerLayout::HeadShape::Round, CustomerLayout::HeadShape::Long})
    {
        SCOPED_TRACE(int(shape));
        const auto& mask = BeardArt::MaskMesh(shape);
        // Three indices make one triangle.
        const int triangles = mask->TriangleIndexCount() / 3;
        EXPECT_GT(triangles, 5000);
        EXPECT_LT(triangles, 7000);
        const auto styles = BeardArt::Styles(shape);
        ASSERT_EQ(styles->m_TrimmerStyles.size(), 3u);
        const HeadGeometry& head = HeadGeometry::For(shape);
        for (const auto& style : styles->m_TrimmerStyles)
        {
            EXPECT_GE(style->m_Hairs.size(), 1500u);
            EXPECT_LE(style->m_Hairs.size(), 3000u);
            for (const BeardHair& hair : style->m_Hairs)
            {
                ASSERT_GT(hair.length, 0.1f);
                // The hair's root may lie up to 2 mm from the skin on either side, as the absolute
                // value shows, while a brow must stay above it.
                ASSERT_LT(std::abs(glm::dot(hair.position - head.SurfacePoint(head.UvOf(hair.position)),
                                            hair.normal)),
                          0.002f);
            }
        }
    }
    for (const auto& map : BeardArt::HeightMaps())
    {
        EXPECT_EQ(map->Width(), 256);
        EXPECT_EQ(map->Height(), 256);
    }
    // Every male template wears them: the styles of its head shape, and the beard's material
    // among the hair materials.
    CharacterControls* man = stage.Seat(CustomerFixture::Man(7), false);
    auto* male = dynamic_cast<MaleCharacterControls*>(man);
    // The cast gives null when the seated customer's controls are not the male kind, and the lines
    // below go through the pointer.
    ASSERT_NE(male, nullptr);
    // Compares pointers, so the man must wear the very object BeardArt::Styles returns for his
    // head shape. A new set made on each call would fail even with the same hairs.
    EXPECT_EQ(male->m_Styles, BeardArt::Styles(CustomerFixture::Man(7).headShape));
    EXPECT_NE(std::find(man->HairMaterials.begin(), man->HairMaterials.end(), BeardArt::BeardMaterial()),
              man->HairMaterials.end());
    ASSERT_TRUE(male->m_Beard);
    EXPECT_FALSE(male->m_Beard->m_Mask->IsEnabled()) << "the mask stays hidden";
    EXPECT_EQ(male->m_Beard->m_BeardHairTemplates.size(), 3u);
}
