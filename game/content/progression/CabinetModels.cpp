/*
 * Supplies one plain model per tool type, in a list indexed by the type's value. Three types
 * borrow the first skin found in the tool catalogue, and the other eight are put together here
 * from tubes, boxes and ellipsoids. Each of those builders fills one mesh per material and
 * attaches it through Piece to a template root. PlainTools then passes every model through
 * Standing and Enlarged, so borrowed and built ones are treated alike.
 */
#include "engine/object/GameObject.h"
#include "engine/platform/BuiltinShaders.h"
#include "engine/render3d/Material.h"
#include "game/content/MeshBuilder.h"
#include "game/content/SceneParts.h"
#include "game/content/progression/CabinetRack.h"
#include "game/content/tools/ToolArt.h"
#include "game/salon/ToolSkinData.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<engine::Material>;

namespace
{
// The half-gloss finish for the coloured parts; metal and see-through parts take their materials
// from ToolArt.
MaterialPtr Plastic(const std::string& name, const Color& color)
{
    MaterialPtr material = SceneParts::NewMaterial(engine::BuiltinShaders::Standard, name, color);
    material->SetFloat("_Smoothness", 0.5f);
    return material;
}

// Adds a mesh as a child of `root`, under one name for both object and mesh. A piece has a single
// material, so parts that differ in colour need separate builders.
void Piece(GameObject* root, const std::string& name, const MeshBuilder& mesh, const MaterialPtr& material)
{
    SceneParts::AddMesh(GameObject::Create(name, root->GetTransform()), mesh.Build(name), {material});
}

// Each model stands about 0.7 units tall from its origin, as the skin families' models do.
GameObject* Eyeliner()
{
    GameObject* root = ToolArt::Template("CabinetEyeliner");
    MeshBuilder body, tip;
    body.AddTube({Vector3(0.f, 0.1f, 0.f), Vector3(0.f, 0.7f, 0.f)}, {Vector2(0.03f), Vector2(0.03f)}, 12);
    // The pen stands on its point: the tip widens from 0.004 to 0.028 over the first 0.1 and meets
    // the body there.
    tip.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.1f, 0.f)}, {Vector2(0.004f), Vector2(0.028f)}, 12);
    Piece(root, "Body", body, Plastic("EyelinerBody", Color(0.12f, 0.1f, 0.14f, 1.f)));
    Piece(root, "Tip", tip, ToolArt::Metal("EyelinerTip", ToolArt::Gold));
    return root;
}

GameObject* FaceMask()
{
    GameObject* root = ToolArt::Template("CabinetFaceMask");
    MeshBuilder jar, cream, lid;
    jar.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.22f, 0.f)}, {Vector2(0.16f), Vector2(0.16f)}, 20);
    // The cream spans 0.18 to 0.28 in height while the jar ends at 0.22, so it bulges 0.06 over
    // the rim.
    cream.AddEllipsoid(Vector3(0.f, 0.23f, 0.f), Vector3(0.14f, 0.05f, 0.14f), 8, 16);
    // The builder named `lid` holds the spatula, which rises out of the cream from 0.23 to 0.67.
    lid.AddBox(Vector3(0.08f, 0.45f, 0.f), Vector3(0.025f, 0.22f, 0.01f));
    Piece(root, "Jar", jar, Plastic("MaskJar", Color(0.95f, 0.55f, 0.7f, 1.f)));
    Piece(root, "Cream", cream, Plastic("MaskCream", Color(0.55f, 0.8f, 0.55f, 1.f)));
    Piece(root, "Spatula", lid, Plastic("MaskSpatula", Color(0.95f, 0.95f, 0.92f, 1.f)));
    return root;
}

GameObject* WaxStrip()
{
    GameObject* root = ToolArt::Template("CabinetWaxStrip");
    MeshBuilder strip, wax, stick;
    strip.AddBox(Vector3(-0.1f, 0.35f, 0.f), Vector3(0.09f, 0.3f, 0.008f));
    // The wax reaches from -0.014 to -0.006 in z and the paper's face is at -0.008. It is
    // therefore bedded slightly into the strip and stands out on the -z side; at the same depth it
    // would be hidden inside.
    wax.AddBox(Vector3(-0.1f, 0.3f, -0.01f), Vector3(0.07f, 0.2f, 0.004f));
    stick.AddBox(Vector3(0.12f, 0.35f, 0.f), Vector3(0.03f, 0.32f, 0.012f));
    Piece(root, "Strip", strip, Plastic("WaxStripPaper", Color(0.97f, 0.95f, 0.9f, 1.f)));
    Piece(root, "Wax", wax, Plastic("WaxStripWax", Color(0.96f, 0.66f, 0.2f, 1.f)));
    Piece(root, "Stick", stick, Plastic("WaxStick", Color(0.85f, 0.68f, 0.45f, 1.f)));
    return root;
}

GameObject* FaceFix()
{
    GameObject* root = ToolArt::Template("CabinetFaceFix");
    MeshBuilder roller, handle;
    // The roller lies along x. Its radius of 0.07 about height 0.6 puts its underside at 0.53,
    // exactly where the handle stops, so the two have to be changed together.
    roller.AddTube({Vector3(-0.12f, 0.6f, 0.f), Vector3(0.12f, 0.6f, 0.f)}, {Vector2(0.07f), Vector2(0.07f)}, 16);
    handle.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.53f, 0.f)}, {Vector2(0.025f), Vector2(0.02f)}, 12);
    Piece(root, "Roller", roller, Plastic("FaceFixRoller", Color(0.6f, 0.85f, 0.75f, 1.f)));
    Piece(root, "Handle", handle, ToolArt::Metal("FaceFixHandle", ToolArt::Gold));
    return root;
}

GameObject* Lipstick()
{
    GameObject* root = ToolArt::Template("CabinetLipstick");
    MeshBuilder tube, stick;
    tube.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.42f, 0.f)}, {Vector2(0.06f), Vector2(0.06f)}, 16);
    // Starts at the case's top edge, runs straight to 0.62 and narrows to a blunt tip at 0.68.
    stick.AddTube({Vector3(0.f, 0.42f, 0.f), Vector3(0.f, 0.62f, 0.f), Vector3(0.f, 0.68f, 0.f)},
                  {Vector2(0.045f), Vector2(0.045f), Vector2(0.012f)}, 16);
    Piece(root, "Case", tube, ToolArt::Metal("LipstickCase", ToolArt::Gold));
    Piece(root, "Stick", stick, Plastic("LipstickStick", Color(0.85f, 0.1f, 0.25f, 1.f)));
    return root;
}

GameObject* HairColour()
{
    GameObject* root = ToolArt::Template("CabinetHairColour");
    MeshBuilder bowl, dye, brush;
    bowl.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.16f, 0.f)}, {Vector2(0.12f), Vector2(0.2f)}, 20);
    // Lies level with the bowl's rim, at radius 0.18 inside the rim's 0.2, so it fills the opening
    // without coming through the side.
    dye.AddEllipsoid(Vector3(0.f, 0.16f, 0.f), Vector3(0.18f, 0.03f, 0.18f), 6, 16);
    // The brush's lower end is at 0.12, below the dye's surface, so it looks dipped in.
    brush.AddBox(Vector3(0.1f, 0.42f, 0.f), Vector3(0.02f, 0.3f, 0.015f));
    Piece(root, "Bowl", bowl, Plastic("HairBowl", Color(0.2f, 0.2f, 0.22f, 1.f)));
    Piece(root, "Dye", dye, Plastic("HairDye", Color(0.75f, 0.2f, 0.55f, 1.f)));
    Piece(root, "Brush", brush, Plastic("HairBrush", Color(0.95f, 0.4f, 0.6f, 1.f)));
    return root;
}

GameObject* LipBotox()
{
    GameObject* root = ToolArt::Template("CabinetLipBotox");
    MeshBuilder barrel, needle, plunger;
    // The parts stack without gaps: needle 0 to 0.12, barrel to 0.5, plunger rod to 0.68 and thumb
    // plate to 0.7. Moving one joint means changing both of its neighbours.
    barrel.AddTube({Vector3(0.f, 0.12f, 0.f), Vector3(0.f, 0.5f, 0.f)}, {Vector2(0.045f), Vector2(0.045f)}, 14);
    needle.AddTube({Vector3(0.f, 0.f, 0.f), Vector3(0.f, 0.12f, 0.f)}, {Vector2(0.004f), Vector2(0.006f)}, 8);
    plunger.AddTube({Vector3(0.f, 0.5f, 0.f), Vector3(0.f, 0.68f, 0.f)}, {Vector2(0.015f), Vector2(0.015f)}, 8);
    // Goes into the rod's builder because the two share a material and form one piece.
    plunger.AddBox(Vector3(0.f, 0.69f, 0.f), Vector3(0.06f, 0.01f, 0.03f));
    Piece(root, "Barrel", barrel, ToolArt::SeeThrough("BotoxBarrel", Color(0.8f, 0.9f, 1.f, 0.6f)));
    Piece(root, "Needle", needle, ToolArt::Metal("BotoxNeedle", ToolArt::Steel));
    Piece(root, "Plunger", plunger, Plastic("BotoxPlunger", Color(0.3f, 0.55f, 0.95f, 1.f)));
    return root;
}

GameObject* PiercingGun()
{
    GameObject* root = ToolArt::Template("CabinetPiercingGun");
    MeshBuilder body, grip, nozzle;
    // Box sizes are half extents: 0.16 about 0.5 spans 0.34 to 0.66. The grip ends at 0.36,
    // overlapping the body by 0.02, and the nozzle starts at 0.66.
    body.AddBox(Vector3(0.f, 0.5f, 0.f), Vector3(0.09f, 0.16f, 0.05f));
    grip.AddBox(Vector3(0.f, 0.18f, 0.f), Vector3(0.05f, 0.18f, 0.04f));
    nozzle.AddTube({Vector3(0.f, 0.66f, 0.f), Vector3(0.f, 0.75f, 0.f)}, {Vector2(0.02f), Vector2(0.006f)}, 10);
    Piece(root, "Body", body, Plastic("PiercingBody", Color(0.55f, 0.57f, 0.62f, 1.f)));
    Piece(root, "Grip", grip, Plastic("PiercingGrip", Color(0.95f, 0.45f, 0.6f, 1.f)));
    Piece(root, "Nozzle", nozzle, ToolArt::Metal("PiercingTip", ToolArt::Steel));
    return root;
}

// Returns the unlocked model of the first skin in the first family of this type that has skins. A
// matching family without skins is passed over and the search goes on. The result is null when no
// family fits, and may also be null when that skin has no model.
const engine::GameObject* FirstSkin(const ToolSkinData& catalogue, ToolType type)
{
    for (const Tool& family : catalogue.tools)
        if (family.toolType == type && !family.toolSkins.empty())
            return family.toolSkins.front().objectForToolUnlocked.Get();
    return nullptr;
}
} // namespace

namespace CabinetModels
{
// The list has ToolTypeCount slots, all null at first, and each model goes into the slot of its
// type's value.
std::vector<GameObject*> PlainTools(const ToolSkinData& catalogue)
{
    std::vector<GameObject*> models(ToolTypeCount, nullptr);
    // The name carries the type's value plus one, while the slot uses the value itself: value 0
    // gives "CabinetTool1" in slot 0. The intermediate model has "Standing" added to its name.
    const auto plain = [&](ToolType type, const GameObject* model) {
        const std::string name = "CabinetTool" + std::to_string(int(type) + 1);
        models[size_t(type)] = Enlarged(*Standing(*model, (name + "Standing").c_str()), name.c_str());
    };
    // A type without a skin in the catalogue keeps its null slot, so callers must check these
    // three entries before using them.
    for (ToolType type : {ToolType::Tool1, ToolType::Tool2, ToolType::Tool6})
        if (const GameObject* skin = FirstSkin(catalogue, type))
            plain(type, skin);
    // The remaining types are built from code, so they do not depend on what the catalogue holds.
    plain(ToolType::Tool3, Eyeliner());
    plain(ToolType::Tool4, FaceMask());
    plain(ToolType::Tool5, WaxStrip());
    plain(ToolType::Tool7, FaceFix());
    plain(ToolType::Tool8, Lipstick());
    plain(ToolType::Tool9, HairColour());
    plain(ToolType::Tool10, LipBotox());
    plain(ToolType::Tool11, PiercingGun());
    return models;
}
} // namespace CabinetModels
