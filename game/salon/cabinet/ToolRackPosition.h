#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/ToolUnlockData.h"

#include <memory>

namespace engine
{
class Material;
class Sprite;
class SpriteRenderer;
class Text;
} // namespace engine

// One slot of the tools cabinet: its tool's model on the main anchor (the trimmer family's slot
// also has the tweezer on its sub-tool anchor), or while the tool is locked a padlock and the
// tool's lock icon; a label with the tool's name. Every model in the slot carries one flat dark
// copy of itself, its shadow. Revealed tools and won skins fly in along a curve; an activated
// skin swaps the model; a tap punches it.
//
// Poses in the anchor's space: a skin model (and the trimmer slot's main model) at (0, 0, 30),
// turned (90, 0, 0), scale 40; a plain tool at (0, 0, 15), scale 0.1; the sub-tool 30 along the
// anchor's forward axis, turned (65, 10, 10), scale 40. The models are sized for this: a plain
// tool model is 400 times its skin's cabinet model.
//
// Note: a model that flies in becomes its side's model (toolSilhouette or subToolObject), so a
// later swap or flight replaces it instead of leaving two models in the slot.
class ToolRackPosition : public engine::Behaviour
{
    ENGINE_COMPONENT(ToolRackPosition)
public:
    static constexpr const char* ShadowName = "Shadow";
    static constexpr engine::Vector3 SkinPosition{0.f, 0.f, 30.f};
    static constexpr engine::Vector3 ToolPosition{0.f, 0.f, 15.f};
    static constexpr engine::Vector3 ModelRotation{90.f, 0.f, 0.f};
    static constexpr engine::Vector3 SubToolRotation{65.f, 10.f, 10.f};
    static constexpr float SkinScale = 40.f;
    static constexpr float ToolScale = 0.1f;
    static constexpr float SubToolDistance = 30.f;
    static constexpr float FlightSeconds = 0.75f;
    static constexpr float FlightDelay = 0.1f;

    // A tool slot at start-up: the entry, the model (posed as a skin's or a plain tool's), the
    // label; unlocked it shows the model, locked the padlock and the lock icon.
    void Initialize(const ToolUnlockData& itemData, bool isUnlocked, const engine::GameObject* objectToInstantiate,
                    bool isSkin);
    // The trimmer family's slot: the main model in the skin pose and, when given, the sub-tool.
    void InitializeToolWithSkins(bool isUnlocked, const engine::GameObject* objectToInstantiate,
                                 const engine::GameObject* subToolObjectToInstantiate);
    void SetLockIcon(std::shared_ptr<engine::Sprite> lockSprite);
    // Opaque copies of the model's materials, and the object with its children on the "Salon" layer.
    static void SetupToolObject(engine::GameObject& toolObject);
    // A dark copy of the model that moves with it; nothing when it already has one.
    void AddShadowToModel(engine::GameObject& obj);
    // A short scale punch of the tap target.
    void PunchAnimateTool();

    // A revealed tool or skin flies from below the cabinet into the main or sub-tool anchor.
    void AddToolToPosition(const ToolUnlockData& itemData, engine::GameObject& tool, bool isSubtool);
    // A gift-box skin flies into `anchor` (the slot's own), ending in the skin or sub-tool pose.
    void MoveToolToPosition(engine::GameObject& tool, engine::Transform& anchor, engine::GameObject* goLock,
                            engine::SpriteRenderer* srLockIcon);
    void MoveSubToolToPosition(engine::GameObject& tool, engine::Transform& anchor, engine::GameObject* goLock,
                               engine::SpriteRenderer* srLockIcon);
    // The side's model becomes a new instance of `objectToInstantiate`.
    void ChangeDisplayToolSkinObject(const engine::GameObject& objectToInstantiate, bool isSubTool);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Transform> toolAnchor;
    engine::Ref<engine::Transform> subToolAnchor;
    engine::Ref<engine::Text> toolName;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::SpriteRenderer> lockIcon;
    // The main model: the one set up or swapped in, or the last that flew in.
    engine::Ref<engine::GameObject> toolSilhouette;
    // A placeholder on the sub-tool anchor, removed when a sub-tool flies in.
    engine::Ref<engine::GameObject> subToolSilhouette;
    // The entry the slot stands for; an empty name means none.
    ToolUnlockData ItemData;
    bool IsUnlocked = false;
    // What a tap punches: the main model when unlocked, the lock icon when locked, or the last
    // model that flew in.
    engine::Ref<engine::Transform> toolObject;
    engine::Ref<engine::Transform> subToolObject;
    std::shared_ptr<engine::Material> shadowMaterial;

private:
    engine::GameObject* NewModel(const engine::GameObject& original, engine::Transform& anchor) const;
    static void PoseAsSkin(engine::Transform& model);
    static void PoseAsSubTool(engine::Transform& model);
    void SetLocked(bool locked, engine::GameObject* model);
    void ShowLabel(const ToolUnlockData& itemData);
    // Flies `tool` from below the cabinet to `end` (world), then calls `arrive`.
    void Fly(engine::Transform& tool, const engine::Vector3& end, std::function<void()> arrive);
    static void DestroyChildren(engine::Transform& anchor);
};
