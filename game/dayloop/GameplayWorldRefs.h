#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/character/RemapList.h"
#include "game/dayloop/photos/RenderCharacterImage.h"
#include "game/salon/accessories/AccessoriesView.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/nails/HandView.h"

#include <memory>
#include <vector>

struct BackgroundColors;
class EyebrowLevelsRefs;
namespace engine
{
class Material;
}

// The in-level scene's references, set by the scene's content.
class GameplayWorldRefs : public engine::Behaviour
{
    ENGINE_COMPONENT(GameplayWorldRefs)

public:
    void RemapReferences(const engine::ReferenceRemap& remap) override
    {
        remap(m_CharactersContainer);
        remap(m_ToolsContainer);
        RemapList(remap, m_Tools);
        remap(m_DiyEyeMakeUp);
        remap(currentCharacter);
        remap(Chairs);
        remap(m_HandView);
        remap(m_NailContainer);
        remap(initCharacterRenderTexture);
        remap(m_LikeBurstParticle);
        remap(m_VipBurstParticle);
        remap(m_VipDiamondParticle);
        remap(accessoriesView);
    }

    // The parent of the seated customer.
    engine::Ref<engine::Transform> m_CharactersContainer;
    // The parent of the tools' objects.
    engine::Ref<engine::Transform> m_ToolsContainer;
    // One procedure per ToolType, at the index of its m_ToolType.
    std::vector<engine::Ref<AbstractProcedure>> m_Tools;
    // The free-colour eye make-up procedure, which takes the Tool2 slot when DIY make-up is on.
    engine::Ref<AbstractProcedure> m_DiyEyeMakeUp;
    // The customer's root, set when she is created.
    engine::Ref<engine::Transform> currentCharacter;
    // The customer's chair; the characters container sits on it.
    engine::Ref<engine::Transform> Chairs;
    // The level art the in-level controller and the tools pick from.
    std::shared_ptr<const EyebrowLevelsRefs> m_EyebrowLevelsRefs;
    // The nail-cutting hand, and the container of the nail meshes the cutter cuts.
    engine::Ref<HandView> m_HandView;
    engine::Ref<engine::Transform> m_NailContainer;
    // The portrait renderer of the photo studio.
    engine::Ref<RenderCharacterImage> initCharacterRenderTexture;
    // The bursts of the walk-out: likes for every served customer, notes and diamonds for a VIP.
    engine::Ref<engine::GameObject> m_LikeBurstParticle;
    engine::Ref<engine::GameObject> m_VipBurstParticle;
    engine::Ref<engine::GameObject> m_VipDiamondParticle;
    // The backdrop material of the photographs and its colours.
    std::shared_ptr<engine::Material> imageBackgroundMaterial;
    std::shared_ptr<const BackgroundColors> imageBackgroundColor;
    // The accessory offer; without one no accessory is offered.
    engine::Ref<AccessoriesView> accessoriesView;
};
