/*
 * Builds the skin catalogue out of code: three tool families, each a list of skins with a model,
 * two pictures and two cabinet models. Build names the skins and colours, the kits' model
 * functions make an inactive template for each, and Skin derives the rest from that template.
 * Nothing is cached here, so each call to Build makes a new set of templates;
 * ToolScene::BuildBlackheads later reads the result for its materials.
 */
#include "game/content/tools/ToolSkinCatalogue.h"

#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/progression/CabinetRack.h"
#include "game/content/tools/BlackheadKit.h"
#include "game/content/tools/PaintKits.h"
#include "game/content/tools/ToolArt.h"
#include "game/content/tools/TrimmerKit.h"

#include <cmath>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace
{
// Colours that more than one skin list may use, kept here so that a skin of the same name looks
// alike in each family.
const Color kRoseGold{0.92f, 0.62f, 0.55f, 1.f};
const Color kOnyx{0.2f, 0.2f, 0.24f, 1.f};
const Color kLilac{0.72f, 0.58f, 0.9f, 1.f};

// The eyebrow trimmer's and the eyebrow tweezer's looks, as templates.
GameObject* TrimmerModel(const std::string& name, const Color& tint)
{
    // TrimmerKit also builds this model for the held tool, where it has to be visible, so it comes
    // back active and is switched off here to serve as a template.
    GameObject* model = TrimmerKit::EyebrowTrimmerModel(ToolArt::Holder(), name, ToolArt::Metal(name, tint));
    model->SetActive(false);
    return model;
}

GameObject* SlantTweezerModel(const std::string& name, const Color& tint)
{
    GameObject* model = TrimmerKit::TweezerModel(ToolArt::Holder(), name, ToolArt::Metal(name, tint));
    model->SetActive(false);
    return model;
}

// Fills one catalogue entry. The model must not be null, as it is dereferenced for the cabinet
// copies.
ToolSkin Skin(const std::string& name, ToolType type, bool subTool, bool active, GameObject* model, const Color& color)
{
    ToolSkin skin;
    skin.skinName = name;
    skin.toolType = type;
    skin.isSubTool = subTool;
    skin.toolSkinState = active ? ToolSkinState::Active : ToolSkinState::Locked;
    skin.skin = model;
    // The picture names come from the skin's name alone, so "Gold" gives "GoldUnlocked" in all
    // four lists. The lists pass the same colour for the same name, and a new skin should keep to
    // that or take another name.
    skin.lockedSprite = ToolArt::Picture(name + "Locked", color, true);
    skin.unlockedSprite = ToolArt::Picture(name + "Unlocked", color, false);
    // These names come from the model instead, which differs between families: "TrimmerGold" gives
    // "TrimmerGoldCabinet" and "TrimmerGoldReveal".
    skin.objectForToolUnlocked = CabinetModels::Standing(*model, (model->Name() + "Cabinet").c_str());
    // The reveal model is made from the cabinet model, so the line above has to run first.
    skin.templateForSkinUnlocked = CabinetModels::Enlarged(*skin.objectForToolUnlocked, (model->Name() + "Reveal").c_str());
    return skin;
}
} // namespace

namespace ToolSkinCatalogue
{
std::shared_ptr<ToolSkinData> Build()
{
    auto data = std::make_shared<ToolSkinData>();
    Tool trimmer;
    trimmer.name = "Trimmer";
    trimmer.toolType = ToolType::Tool1;
    // The two flags are the sub-tool mark and the active state, in that order. The first entry
    // alone starts active; the others start locked.
    trimmer.toolSkins = {Skin("Steel", ToolType::Tool1, false, true, TrimmerModel("TrimmerSteel", ToolArt::Steel), ToolArt::Steel),
                         Skin("Gold", ToolType::Tool1, false, false, TrimmerModel("TrimmerGold", ToolArt::Gold), ToolArt::Gold),
                         Skin("Rose Gold", ToolType::Tool1, false, false, TrimmerModel("TrimmerRoseGold", kRoseGold), kRoseGold),
                         Skin("Onyx", ToolType::Tool1, false, false, TrimmerModel("TrimmerOnyx", kOnyx), kOnyx)};
    trimmer.subTool.name = "Tweezer";
    // Sub-tool skins keep the type of their family, Tool1, so the type alone does not tell a
    // tweezer skin from a trimmer skin: isSubTool does.
    trimmer.subTool.toolSkins = {
        Skin("Silver", ToolType::Tool1, true, true, SlantTweezerModel("EyebrowTweezerSilver", ToolArt::Steel), ToolArt::Steel),
        Skin("Rose", ToolType::Tool1, true, false, SlantTweezerModel("EyebrowTweezerRose", Color(0.9f, 0.6f, 0.6f)),
             Color(0.9f, 0.6f, 0.6f)),
        Skin("Gold", ToolType::Tool1, true, false, SlantTweezerModel("EyebrowTweezerGold", ToolArt::Gold), ToolArt::Gold),
        Skin("Lilac", ToolType::Tool1, true, false, SlantTweezerModel("EyebrowTweezerLilac", kLilac), kLilac)};
    Tool brush;
    brush.name = "Brush";
    brush.toolType = ToolType::Tool2;
    brush.toolSkins = {Skin("Pink", ToolType::Tool2, false, true, PaintKits::EyeShadowBrushModel("BrushPink", Color(0.95f, 0.5f, 0.65f)), Color(0.95f, 0.5f, 0.65f)),
                       Skin("Teal", ToolType::Tool2, false, false, PaintKits::EyeShadowBrushModel("BrushTeal", Color(0.2f, 0.65f, 0.65f)), Color(0.2f, 0.65f, 0.65f)),
                       Skin("Lilac", ToolType::Tool2, false, false, PaintKits::EyeShadowBrushModel("BrushLilac", kLilac), kLilac),
                       Skin("Gold", ToolType::Tool2, false, false, PaintKits::EyeShadowBrushModel("BrushGold", ToolArt::Gold), ToolArt::Gold)};
    Tool tweezer;
    tweezer.name = "BlackheadTweezer";
    tweezer.toolType = ToolType::Tool6;
    // The steel model is tinted with DarkSteel, while its picture uses the lighter Steel. The
    // other three use one colour for both.
    tweezer.toolSkins = {Skin("Steel", ToolType::Tool6, false, true,
                              BlackheadKit::TweezerModel("BlackheadTweezerSteel", ToolArt::SeeThroughMetal("TweezerSteel", ToolArt::DarkSteel)),
                              ToolArt::Steel),
                         Skin("Gold", ToolType::Tool6, false, false,
                              BlackheadKit::TweezerModel("BlackheadTweezerGold", ToolArt::SeeThroughMetal("TweezerGold", ToolArt::Gold)),
                              ToolArt::Gold),
                         Skin("Rose Gold", ToolType::Tool6, false, false,
                              BlackheadKit::TweezerModel("BlackheadTweezerRoseGold", ToolArt::SeeThroughMetal("TweezerRoseGold", kRoseGold)),
                              kRoseGold),
                         Skin("Onyx", ToolType::Tool6, false, false,
                              BlackheadKit::TweezerModel("BlackheadTweezerOnyx", ToolArt::SeeThroughMetal("TweezerOnyx", kOnyx)),
                              kOnyx)};
    // The families are copied into the list, but the copies refer to the same model templates and
    // sprites, so nothing is built twice.
    data->tools = {trimmer, brush, tweezer};
    return data;
}
} // namespace ToolSkinCatalogue
