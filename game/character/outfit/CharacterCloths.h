#pragma once
#include "engine/object/Behaviour.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Texture2D.h"

#include <memory>
#include <vector>

// The outfit textures of a customer, on the hub's object. The base dresses nothing.
class CharacterCloths : public engine::Behaviour
{
    ENGINE_COMPONENT(CharacterCloths)

public:
    using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;

    // The hair model, shoe and shirt texture the set-up chose; -1 where it chose none.
    virtual void Setup(int hair, int shoes, int shirts);

    // Index -1 picks one at random; the material's "_MainTex" becomes that texture.
    static void SetTexture(engine::Material* material, const Textures& textures, int index);
};
