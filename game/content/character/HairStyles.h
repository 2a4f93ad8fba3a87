#pragma once
#include "engine/math/Color.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/Texture2D.h"
#include "game/content/character/CustomerLayout.h"

#include <array>
#include <memory>
#include <vector>

// The hair cuts, as shells around the head in head-centre space with spherical UVs (u around
// from the back, v from the crown down) and a readable 256 x 256 texture whose alpha marks the
// hair; the strands are light grey so the hair material's colour dyes them.
enum class HairCut
{
    Bob,
    LongStraight,
    HighBun,
    LongWaves,
    Ponytail,
    HighPonytail,
    CrewCut,
    Shaggy,
    Quiff,
    LongMen,
    SidePart,
    ManBun,
};

struct HairModel
{
    std::shared_ptr<engine::Mesh> main;
    // The front layer of the same hair: its fringe, a little further out.
    std::shared_ptr<engine::Mesh> front;
    // A closed, coarse shell the hair spray's rays hit.
    std::shared_ptr<engine::Mesh> collider;
    std::shared_ptr<engine::Texture2D> texture;
    bool coversEars = false;
};

class HairStyles
{
public:
    // Built once per cut and head shape.
    static const HairModel& Get(HairCut cut, CustomerLayout::HeadShape shape);

    // The hairs of a normal template's Hairs, by index: women 0 short bob, 1 long straight,
    // 2 high bun, 3 long waves, 4 ponytail (1 and 3 cover the ears); men 0 crew cut, 1 shaggy
    // (covers), 2 quiff.
    static const std::vector<HairCut>& WomenCuts();
    static const std::vector<HairCut>& MenCuts();
    // The colourable hairs a normal template carries for the hair colour; 0 and 3 cover the
    // ears, 5 is tied up high.
    static const std::vector<HairCut>& SprayCuts(bool male);
    static std::vector<int> CoveringEars(const std::vector<HairCut>& cuts);

    // Black, dark brown, chestnut, auburn, golden blonde, copper.
    static const std::vector<engine::Color>& HairColors();
};
