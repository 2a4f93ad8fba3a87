#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine
{
class GameObject;
class Material;
class SkinnedMeshRenderer;
} // namespace engine

// A teeth model whose alignment, braces, cavity, plaque and shine follow a state from 0 to 1,
// through the blend shapes of its rows (0 misalignment, 1 mouth closing, 2 cavity) and the
// properties of its materials. No other code drives it; scenes and animations may.
class CharacterTeeth : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterTeeth)
public:
    static constexpr int kMisalignmentShape = 0;
    static constexpr int kMouthClosingShape = 1;
    static constexpr int kCavityShape = 2;
    static constexpr float kShineSeconds = 0.4f;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // 0 crooked, 0.5 braces fully on, 1 straight with the braces gone.
    void SetTeethAlignment(float state, bool silentUpdate);
    void SetBracesState(float state);
    void SetTeethCavity(float state, bool silentUpdate);
    void SetTeethPlaque(float state, bool silentUpdate);
    void SetTeethFlossing(float state, bool silentUpdate);
    void SetBlendShapeWeight(int index, float weight);
    void SetMouthCloseState(float weight);
    // A highlight sweeps once across the teeth (or the braces); a second one starts again from 0.
    void PlayTeethShine();
    void PlayTeethBracesShine();

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_TeethMeshRenderers;
    engine::Ref<engine::GameObject> m_TeethShineObject;
    engine::Ref<engine::GameObject> m_BraceShineObject;
    std::shared_ptr<engine::Material> m_TeethShineMaterial;
    std::shared_ptr<engine::Material> m_TeethBracesShineMaterial;
    std::shared_ptr<engine::Material> m_TeethMaterial;
    std::shared_ptr<engine::Material> m_BracesMaterial;
    engine::Tween shineTween;
    engine::Tween bracesShineTween;

private:
    engine::Tween Sweep(const std::shared_ptr<engine::Material>& material, const engine::Ref<engine::GameObject>& shown);
};
