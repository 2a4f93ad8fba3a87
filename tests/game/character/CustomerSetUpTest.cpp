/*
 * Seats customers through the shared fixture and checks what they end up wearing: clothes, eyes,
 * hair, brows and the textures on them. The level, its tools and any accessory decide the look
 * while the customer is being seated, so a test sets the level before it calls Seat. Outfit
 * textures arrive later, once the world has stepped. The helpers turn what is shown on the
 * customer back into list indices, which are compared with fixed tables or gathered over many
 * seeds where the choice is drawn.
 */
#include "CustomerFixture.h"

#include "engine/math/Random.h"
#include "engine/storage/AssetRegistry.h"
#include "game/character/face/CharacterEyebrow.h"
#include "game/character/outfit/CharacterClothsNormal.h"
#include "game/character/outfit/CharacterHairRefs.h"
#include "game/content/character/HairStyles.h"
#include "game/salon/Accessory.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Gives the index of the active object, or -1 when none is. A second active one records a failure
// but does not stop the loop, so the last index is returned.
int Shown(const std::vector<engine::Ref<engine::GameObject>>& objects)
{
    int shown = -1;
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->ActiveSelf())
        {
            EXPECT_EQ(shown, -1) << "more than one shown";
            shown = int(i);
        }
    return shown;
}

// Finds the index by comparing the material's texture with the list. The first match wins, so
// equal entries would be told apart by nothing; -1 means the eye wears a texture from outside the
// list.
int EyeTexture(const CharacterControls& hub)
{
    for (size_t i = 0; i < hub.EyeTextures.size(); ++i)
        if (hub.EyeMaterial->GetTexture("_MainTex") == hub.EyeTextures[i])
            return int(i);
    return -1;
}

// Reads the first hair material alone, so it needs at least one and says nothing of the others. -1
// means a colour outside the list.
int HairColor(const CharacterControls& hub)
{
    for (size_t i = 0; i < hub.HairColors.size(); ++i)
        if (hub.HairMaterials.front()->GetColor() == hub.HairColors[i])
            return int(i);
    return -1;
}

// Goes through the same registry paths that outfits are named by, so the textures have to be
// registered, by CustomerTemplates::Build, before a comparison means anything.
std::shared_ptr<engine::Texture> Loaded(const std::string& path)
{
    return engine::AssetRegistry<engine::Texture2D>::Load(path);
}
} // namespace

TEST(CustomerSetUp, TheFirstFiveLevelsDressTheCustomerAsAuthored)
{
    struct Case
    {
        int level, pants, shirtTexture, shirt, eye, hairColor, hair;
        const char* shirtPath;
    };
    // shirtTexture is an index into the outfit's list of texture numbers, not the number in the
    // file name: at level 1, index 9 holds 11, which gives TTGTshirt11. The shirt column is a
    // separate choice, of the shirt object that is shown.
    const Case cases[] = {
        {1, 5, 9, 1, 3, 1, 1, "Shirts/TTGTshirt11"}, {2, 1, 3, 0, 2, 0, 4, "Shirts/TTGTshirt04"},
        {3, 3, 1, 4, 1, 0, 2, "Shirts/TTGTshirt02"}, {4, 0, 4, 4, 3, 1, 0, "Shirts/TTGTshirt05"},
        {5, 6, 7, 3, 0, 1, 3, "Shirts/TTGTshirt09"},
    };
    for (const Case& c : cases)
    {
        // A new stage for each level, so that nothing worn in one case carries into the next.
        CustomerFixture stage;
        CustomerTemplates::Build(); // registers the numbered textures
        stage.SetLevel(c.level, {});
        CharacterControls* hub = stage.Seat(CustomerFixture::Woman(2), false);
        ASSERT_NE(hub, nullptr);
        stage.world.Step(1); // the outfit's textures land
        EXPECT_EQ(Shown(hub->Pents), c.pants) << c.level;
        EXPECT_EQ(Shown(hub->Shirts), c.shirt) << c.level;
        EXPECT_EQ(EyeTexture(*hub), c.eye) << c.level;
        EXPECT_EQ(HairColor(*hub), c.hairColor) << c.level;
        EXPECT_EQ(hub->GetActiveHairIndex(), c.hair) << c.level;
        const auto* cloths = hub->GetComponent<CharacterClothsNormal>();
        EXPECT_EQ(CharacterClothsNormal::TexturePath("Shirts/TTGTshirt", cloths->ShirtTextureNumbers[size_t(c.shirtTexture)]),
                  c.shirtPath);
        EXPECT_EQ(cloths->ShirtMaterial->MainTexture(), Loaded(c.shirtPath)) << c.level;
        // The hair texture follows the hair that was chosen; it is not a choice of its own.
        EXPECT_EQ(cloths->HairMaterial->MainTexture(), cloths->HairTextures[size_t(c.hair)]) << c.level;
    }
}

TEST(CustomerSetUp, LaterLevelsAndVipLevelsDrawTheLook)
{
    // Past level 5 each value varies with the draw.
    std::set<int> pants, shirts, eyes, colors, hairs, shoes;
    // Twelve seeds have to give at least three different values for each part. A part that stopped
    // being drawn would give one value and fail below.
    for (unsigned seed = 1; seed <= 12; ++seed)
    {
        CustomerFixture stage(seed);
        stage.SetLevel(6, {});
        CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
        pants.insert(Shown(hub->Pents));
        shirts.insert(Shown(hub->Shirts));
        eyes.insert(EyeTexture(*hub));
        colors.insert(HairColor(*hub));
        hairs.insert(hub->GetActiveHairIndex());
        shoes.insert(Shown(hub->Shoes));
    }
    for (const auto* values : {&pants, &shirts, &eyes, &colors, &hairs, &shoes})
        EXPECT_GT(values->size(), 2u);

    // On a VIP level, even level 2, the hair, shirt and pants stay as authored and the hair
    // colour is the template's own.
    CustomerFixture stage;
    // Level 2 is one of the fixed levels: a normal customer there gets hair 4, shirt 0 and pants
    // 1. That makes it a good level to show that the VIP look takes precedence over the table.
    stage.SetLevel(2, {});
    const CustomerLooks::Look& look = CustomerFixture::Vip(1);
    CharacterControls* vip = stage.Seat(look, true);
    EXPECT_EQ(vip->GetActiveHairIndex(), look.hair);
    // One index, vipOutfit, picks both the shirt and the pants, so the two stay a matching set.
    EXPECT_EQ(Shown(vip->Shirts), look.vipOutfit);
    EXPECT_EQ(Shown(vip->Pents), look.vipOutfit);
    EXPECT_EQ(HairColor(*vip), look.vipHairColor);
}

TEST(CustomerSetUp, HairLeavesTheEarsFreeForEarringsAndPiercingAndFitsAHat)
{
    Accessory earrings;
    earrings.type = AccessoryType::Earings;
    Accessory hat;
    hat.type = AccessoryType::Hats;
    hat.hairIndex = 3;
    struct Case
    {
        const Accessory* accessory;
        bool piercing;
        bool earsFree;
    };
    // In order: earrings need free ears; a hat alone brings its own hair, 3, although that covers
    // the ears; with piercing on the level the ears win over the hat; and piercing needs free ears
    // even with no accessory.
    const Case cases[] = {{&earrings, false, true}, {&hat, false, false}, {&hat, true, true}, {nullptr, true, true}};
    for (const Case& c : cases)
        for (unsigned seed = 1; seed <= 6; ++seed)
        {
            CustomerFixture stage(seed);
            // Tool11 in the level's tools is what marks piercing. Level 7 lies past the fixed
            // levels, so the hair is drawn and several seeds are tried.
            stage.SetLevel(7, c.piercing ? std::vector<ToolType>{ToolType::Tool11} : std::vector<ToolType>{});
            CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false, c.accessory);
            const int hair = hub->GetActiveHairIndex();
            const bool overEars = hair == 1 || hair == 3;
            if (c.earsFree)
                EXPECT_FALSE(overEars) << "seed " << seed << " hair " << hair;
            else
                EXPECT_EQ(hair, 3) << "the hat's hair";
        }
}

TEST(CustomerSetUp, BrowsTakeMostOfTheHairColourButAMaleVipTheWholeColour)
{
    const engine::Color chestnut = HairStyles::HairColors()[2];
    for (const auto& [look, vip, shade] : {std::tuple{&CustomerFixture::Woman(0), false, 0.65f},
                                           std::tuple{&CustomerFixture::Man(6), false, 0.65f},
                                           std::tuple{&CustomerFixture::Vip(0), true, 0.65f},
                                           std::tuple{&CustomerFixture::Vip(2), true, 1.f}})
    {
        CustomerFixture stage;
        CharacterControls* hub = stage.Seat(*look, vip);
        CharacterEyebrow* rig = hub->m_Eyebrows.Get();
        ASSERT_NE(rig, nullptr);
        // Made by hand here, since seating alone does not provide the animated copy. It is a
        // separate material, so its colour is checked apart from the brows'.
        rig->m_AnimatedExtraEyebrowMaterial = std::make_shared<engine::Material>(*rig->m_ExtraEyebrowMaterial);
        hub->SetEyebrowColor(chestnut);
        const engine::Color brow = hub->EyebrowMaterials.front()->GetColor();
        EXPECT_FLOAT_EQ(brow.r, chestnut.r * shade);
        EXPECT_FLOAT_EQ(brow.g, chestnut.g * shade);
        EXPECT_FLOAT_EQ(brow.b, chestnut.b * shade);
        // The shade applies to red, green and blue; alpha passes through unchanged. The hair
        // particles and the animated copy below take the unshaded colour for every look.
        EXPECT_FLOAT_EQ(brow.a, chestnut.a);
        EXPECT_EQ(hub->HairParticleMaterial->GetColor("_TintColor"), chestnut);
        EXPECT_EQ(rig->m_AnimatedExtraEyebrowMaterial->GetColor(), chestnut);
    }
    // Before the level's brows are set up, the rig has no animated copy to colour.
    CharacterEyebrow bare;
    // The copy is still null here, so the update has to skip it and must not create one either.
    bare.UpdateEyebrowColor(chestnut);
    EXPECT_EQ(bare.m_AnimatedExtraEyebrowMaterial, nullptr);
}

TEST(CustomerSetUp, AnOutfitTextureIsKeptUntilItsLoadLands)
{
    CustomerFixture stage;
    CustomerTemplates::Build();
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    stage.world.Step(1);
    auto* cloths = hub->GetComponent<CharacterClothsNormal>();
    const auto before = cloths->PantsMaterial->MainTexture();
    const int index = cloths->PantTextureNumbers[0] == 7 ? 1 : 3; // number 7
    cloths->LoadLegsTexture(index);
    // The load is not finished inside the call: the old texture stays on the material until the
    // world steps, so the customer is not left without one in between.
    EXPECT_EQ(cloths->PantsMaterial->MainTexture(), before);
    stage.world.Step(1);
    EXPECT_EQ(cloths->PantsMaterial->MainTexture(), Loaded("Legs/TTLegs07"));
    EXPECT_EQ(CharacterClothsNormal::TexturePath("Legs/TTLegs", 7), "Legs/TTLegs07");
    EXPECT_EQ(CharacterClothsNormal::TexturePath("Legs/TTLegs", 21), "Legs/TTLegs21");

    // A number with no texture leaves the material as it was.
    cloths->PantTextureNumbers = {99};
    // Index 0 now leads to number 99. The failed load must not clear the material, so the texture
    // from the earlier load is expected again.
    cloths->LoadLegsTexture(0);
    stage.world.Step(1);
    EXPECT_EQ(cloths->PantsMaterial->MainTexture(), Loaded("Legs/TTLegs07"));
}

TEST(CustomerSetUp, SetArrayShowsOneObjectAndWhitensItsMaterials)
{
    CustomerFixture stage;
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    std::vector<engine::Ref<engine::GameObject>> one{hub->Shoes[1]};
    // Hidden and coloured red first, so that showing the object and whitening its material are
    // both visible changes.
    hub->Shoes[1]->SetActive(false);
    hub->GetComponent<CharacterClothsNormal>()->ShoesMaterial->SetColor(engine::Color::red);
    // The list has one object, so 0 is the sole index that can come back.
    EXPECT_EQ(hub->setArray(one, -1), 0);
    EXPECT_TRUE(hub->Shoes[1]->ActiveSelf());
    EXPECT_EQ(hub->GetComponent<CharacterClothsNormal>()->ShoesMaterial->GetColor(), engine::Color::white);
}

TEST(CustomerSetUp, TheVipHairSwap)
{
    // Without an accessory offer the last VIP hair never comes.
    std::set<int> picked;
    for (unsigned seed = 1; seed <= 40; ++seed)
    {
        CustomerFixture stage(seed);
        CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
        ASSERT_NE(hub->ActivateVipHair(), nullptr);
        picked.insert(hub->currentVIPHairIndex);
        // The swap hides the normal hair, so no normal hair counts as active.
        EXPECT_EQ(hub->GetActiveHairIndex(), -1);
    }
    EXPECT_EQ(picked.count(5), 0u);
    // Together with the check above, this means that indices 0 to 4 were each picked at least once
    // over the forty seeds.
    EXPECT_EQ(picked.size(), 5u);

    // With one, never a hair over the ears.
    for (unsigned seed = 1; seed <= 20; ++seed)
    {
        CustomerFixture stage(seed);
        CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
        // Has to be set before the swap, which reads it when it picks the hair. Indices 0 and 3
        // are the VIP hairs that lie over the ears.
        stage.gameplay->canShowAccessoryView = true;
        hub->ActivateVipHair();
        EXPECT_TRUE(hub->currentVIPHairIndex != 0 && hub->currentVIPHairIndex != 3) << seed;
    }

    // A second swap takes the first VIP hair off: one hair is ever shown.
    CustomerFixture stage(3);
    CharacterControls* hub = stage.Seat(CustomerFixture::Woman(0), false);
    hub->ActivateVipHair();
    const auto material = hub->ActivateVipHair();
    int shown = 0;
    for (const auto& renderer : hub->m_CharacterHairRefs->m_CharacterHairMeshRenderer)
        shown += renderer->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The material handed back is the one on the shown renderer, not a copy, so a change made
    // through it appears on the hair.
    EXPECT_EQ(material, hub->m_CharacterHairRefs->m_CharacterHairMeshRenderer[size_t(hub->currentVIPHairIndex)]->SharedMaterial());
    hub->DeactivateVipHair();
    // The index is read after the hair is taken off, so DeactivateVipHair has to leave it within
    // the list.
    EXPECT_FALSE(hub->m_CharacterHairRefs->m_CharacterHairMeshRenderer[size_t(hub->currentVIPHairIndex)]->GetGameObject()->ActiveSelf());
}
