#pragma once
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/OnDemand.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"
#include "game/salon/SaloonView.h"

#include <memory>
#include <string_view>
#include <vector>

// The shades of one do-it-yourself eye make-up set.
struct MakeUpData
{
    std::vector<engine::Color> m_MakeUpShades;
};

// The level art: what a level's 1-based variant numbers point into (entry = list[number - 1]).
// The paint targets are 256 x 256 RGBA32 textures, readable and without mips, drawn in the face
// layout: their alpha is the area to paint and their colour the shade. The lipstick lists are
// indexed by CharacterType and drawn in the lips' own UV map. The eyebrow templates live under
// an inactive holder kept across scene loads, each built the first time a level asks for it.
class EyebrowLevelsRefs
{
public:
    using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;
    using Templates = std::vector<engine::OnDemand<engine::GameObject>>;

    // The excess-hair sets and the final shapes, indexed alike by finalEyebrow - 1.
    Templates RawEyebrows;
    Templates FinalEyebrows;
    Textures EyeMakeUps;
    Textures VIPEyeMakeUps;
    Textures EyeLiners;
    Textures VIPEyeLiners;
    std::vector<std::shared_ptr<engine::Sprite>> EyeLinerThumbnails;
    Textures FaceMasks;
    Textures FaceMaskTubeTextures;
    Textures VIPFaceMasks;
    Textures VIPFaceMaskTubeTextures;
    Textures Pimples;
    Textures VIPPimples;
    Textures VIPMalePimples;
    Textures FaceHairs;
    std::vector<MakeUpData> MakeUpsData;
    // The pool generated shade sets draw from.
    std::vector<engine::Color> MakeupColors;
    // Per CharacterType: the bare lips first, and the shades.
    std::vector<SaloonView::TexturesList> DefaultLipSticks;
    std::vector<SaloonView::TexturesList> LipSticks;
    std::vector<engine::Color> LipStickTubeColors;
    // One per colourable hair index.
    std::vector<engine::Color> VipHairSprayColor;
    std::vector<engine::Color> VipHairOverlayColor;

    // The shades of set `index` (0-based; callers pass diyEyeMakeup - 1), wrapped into the list;
    // a set without shades gets a fresh random one at every call.
    std::vector<engine::Color> GetMakeUpData(int index) const;
    // n shades (4 to 8), one from each of n consecutive equal slices of MakeupColors, in order.
    std::vector<engine::Color> GenerateMakeupShades() const;
    // Rebuilds MakeupColors from the colour-code file: the first comma-separated cell of each
    // line, read as an HTML colour code without its '#'; lines that do not parse are skipped.
    void LoadColorFromCSV(std::string_view path = kMakeupColorsFile);

    static constexpr std::string_view kMakeupColorsFile = "Data/MakeupColors.csv";
};
