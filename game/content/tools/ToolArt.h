#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/object/GameObject.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/ParticleSystem.h"
#include "engine/render3d/Sprite.h"
#include "engine/render3d/Texture2D.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the tool kits share: the holder their templates live under, the looks of steel, gold
// and plastic, thin two-sided sheets (the strips), sprites drawn for the cabinet and the small
// effects. Tools are built in world units unless a kit says otherwise.
namespace ToolArt
{
// The inactive holder of the tool templates in the current engine, kept across scene loads.
engine::Transform* Holder();
// An inactive template under the holder.
engine::GameObject* Template(const std::string& name);

// Lit steel or gold; the see-through ones are lit too, blended by their colour's alpha.
std::shared_ptr<engine::Material> Metal(const std::string& name, const engine::Color& tint);
std::shared_ptr<engine::Material> SeeThroughMetal(const std::string& name, const engine::Color& tint);
std::shared_ptr<engine::Material> SeeThrough(const std::string& name, const engine::Color& color,
                                             std::shared_ptr<engine::Texture2D> texture = nullptr);
inline const engine::Color Steel{0.74f, 0.77f, 0.8f, 1.f};
inline const engine::Color Gold{0.93f, 0.74f, 0.3f, 1.f};
// Steel for an unlit see-through tool over skin: darker, so it reads as metal.
inline const engine::Color DarkSteel{0.5f, 0.54f, 0.6f, 1.f};

// A thin sheet of `columns` x `rows` cells on each side (front facing `outward`, the back
// `thickness` behind it), laid by `place` from (u, v) in 0..1; `shapes` are blend shapes at
// weight 100, each an offset from a point of the front sheet.
struct Sheet
{
    int columns = 36;
    int rows = 20;
    std::function<engine::Vector3(float u, float v)> place;
    engine::Vector3 outward{0.f, 0.f, -1.f};
    float thickness = 0.0004f;
    std::vector<std::pair<std::string, std::function<engine::Vector3(const engine::Vector3& front)>>> shapes;
    // Cells whose centre this refuses are left out (both sides); none refused by default.
    std::function<bool(float u, float v)> keep;
    int subMesh = 0;
};
std::shared_ptr<engine::Mesh> BuildSheet(const std::string& name, const std::vector<Sheet>& sheets);

// A square sprite of a tool's picture for the cabinet and the level-end bar.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, const engine::Color& color, bool locked);

// A looping trail of small gold sparks, for the held tools of VIP levels.
engine::ParticleSystem* AddGoldenTrail(engine::GameObject* object);
// A one-shot puff of `count` small particles of `color`.
engine::ParticleSystem* AddPuff(engine::GameObject* object, const engine::Color& color, int count, float size);
// The tutorial hand (a skin-coloured palm with capsule fingers pointing up), hidden, under
// `track`, which sets its size and where it moves.
engine::GameObject* TutorialHand(engine::Transform* track);
} // namespace ToolArt
