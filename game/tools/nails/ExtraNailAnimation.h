#pragma once
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/render3d/Material.h"

#include <memory>

// Makes its renderer's shared material pulse between a mid grey and a darker one, forever.
class ExtraNailAnimation : public engine::Behaviour
{
    ENGINE_COMPONENT(ExtraNailAnimation)

public:
    ~ExtraNailAnimation() override;
    void Start() override;
    void AnimateMaterial();

    std::shared_ptr<engine::Material> m_Material;
    engine::Color m_InitialColor;
};
