/*
 * Collects the art a level draws on into one EyebrowLevelsRefs table. The brow templates hang
 * under a holder object made here, while the textures and colours come from the other art
 * namespaces and need no holder. Table and holder go back together in Built, since the brow
 * entries rely on objects under that holder.
 */
#include "game/content/levelart/LevelArt.h"

#include "engine/object/Object.h"
#include "game/character/CharacterType.h"
#include "game/content/levelart/EyeArt.h"
#include "game/content/levelart/EyebrowArt.h"
#include "game/content/levelart/LipArt.h"
#include "game/content/levelart/Palettes.h"
#include "game/content/levelart/SkinArt.h"

LevelArt::Built LevelArt::Build()
{
    Built built;
    engine::GameObject* holder = engine::GameObject::Create("Level Art");
    // Switched off before EyebrowArt::Build hangs anything on it, so no template becomes active in
    // the scene.
    holder->SetActive(false);
    engine::Object::DontDestroyOnLoad(holder);
    built.holder = holder;

    auto refs = std::make_shared<EyebrowLevelsRefs>();
    const EyebrowArt::Templates brows = EyebrowArt::Build(holder->GetTransform());
    refs->FinalEyebrows = brows.finals;
    refs->RawEyebrows = brows.raws;

    refs->EyeMakeUps = EyeArt::EyeShadows();
    refs->VIPEyeMakeUps = EyeArt::VipEyeShadows();
    refs->EyeLiners = EyeArt::EyeLiners();
    refs->VIPEyeLiners = EyeArt::VipEyeLiners();
    refs->EyeLinerThumbnails = EyeArt::EyeLinerThumbnails();
    refs->FaceMasks = SkinArt::FaceMasks(false);
    refs->FaceMaskTubeTextures = SkinArt::FaceMaskTubeTextures(false);
    refs->VIPFaceMasks = SkinArt::FaceMasks(true);
    refs->VIPFaceMaskTubeTextures = SkinArt::FaceMaskTubeTextures(true);
    refs->Pimples = SkinArt::Pimples(SkinArt::PimpleSet::Normal);
    refs->VIPPimples = SkinArt::Pimples(SkinArt::PimpleSet::Vip);
    refs->VIPMalePimples = SkinArt::Pimples(SkinArt::PimpleSet::VipMale);
    refs->FaceHairs = SkinArt::FaceHairs();

    refs->MakeUpsData = Palettes::MakeUpsData();
    refs->MakeupColors = Palettes::MakeupColors();
    // Every customer type has the same twenty shades; the bare lips are each type's own.
    for (int type = 0; type < CharacterTypeCount; ++type)
    {
        refs->LipSticks.push_back({LipArt::Shades()});
        // Indexed by character type without a bounds check, so BareLips needs one texture for each
        // type, in the enum's order.
        refs->DefaultLipSticks.push_back({{LipArt::BareLips()[size_t(type)]}});
    }
    refs->LipStickTubeColors = LipArt::ShadeColors();
    refs->VipHairOverlayColor = Palettes::VipHairOverlayColors();
    refs->VipHairSprayColor = Palettes::VipHairSprayColors();
    // The table is filled completely before it moves into the result; refs is empty afterwards.
    built.refs = std::move(refs);
    return built;
}
