#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"

// One pierceable spot of a customer's ear; the ear piercing marks and pierces it.
class PiercingPoint : public engine::Behaviour
{
    ENGINE_COMPONENT(PiercingPoint)

public:
    // Marked (true) or not for this level; the marker shows exactly when marked.
    void Initialize(bool state);
    // Pierced: no longer pierceable, marker and collider off, the earring put in at the spot.
    void OnPierce(const engine::GameObject& earringTemplate);
    // The collider is on exactly while the spot is pierceable.
    void SetColliderState();

    void RemapReferences(const engine::ReferenceRemap& remap) override
    {
        remap(marker);
        remap(collider);
    }

    // Marked for this level and not yet pierced.
    bool isPierceable = false;
    // Shown on a marked spot.
    engine::Ref<engine::GameObject> marker;
    // The spot's trigger.
    engine::Ref<engine::Collider> collider;
};
