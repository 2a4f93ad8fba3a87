#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Texture2D.h"
#include "game/character/beard/BeardHair.h"
#include "game/character/beard/HeightmapFromTexture.h"

#include <vector>

// A male customer's beard, below the face: it grows a style's strands, one object each, that
// the beard trimmer cuts. The styles themselves are made from a beard-area mask mesh and a
// grey-scale height map by GenerateBeardMask.
class CharacterBeard : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterBeard)

public:
    // A new "Trimmer Beard" container under the beard and one strand per record, in order.
    void GenerateBeard(const std::vector<BeardHair>& hairs);
    // A strand of a random template under `parent`, at the record's position, oriented.
    void CreateBeardHair(const BeardHair& hairData, engine::Transform* parent);

    // One strand per triangle of the mask whose centre's height (the length curve at the map's
    // value there) is above 0.1, skipping triangles outside the map and repeated centres. The
    // positions come out in the beard's space, the normals in world space.
    std::vector<BeardHair> GenerateBeardMask(const engine::Texture2D* heightMapTexture,
                                             const HeightMap* heightMap) const;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // The beard-area mask mesh (hidden) the generator reads.
    engine::Ref<engine::MeshRenderer> m_Mask;
    std::vector<engine::Ref<engine::GameObject>> m_BeardHairTemplates;
    float m_Diameter = 1.f;
    float m_Length = 1.f;
    engine::AnimationCurve m_LengthCurve;
    // How far a strand bends from its normal toward straight down, 0 to 1.
    float m_Gravity = 0.5f;
    float m_Density = 2.f;
    engine::Ref<engine::Transform> m_BeardContainer;
};
