/*
 * Fills one picker slot from a skin record and passes an activation on to the catalogue.
 * Initialize keeps a pointer to the record and rebuilds the label, model and markers from it.
 * SetSkinActive reads the state through that pointer, so Initialize has to come first and the
 * record must stay alive while the slot is used. currentSkinState is a snapshot from the last
 * Initialize, while SetSkinActive looks at the live record.
 */
#include "game/salon/cabinet/ToolSkinRackPosition.h"

#include "engine/log/Debug.h"
#include "engine/math/QuaternionMath.h"
#include "engine/object/Instantiate.h"
#include "engine/render3d/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameConst.h"
#include "game/salon/ToolSkinView.h"

void ToolSkinRackPosition::Initialize(ToolSkin& toolSkin)
{
    oToolSkin = &toolSkin;
    currentSkinState = toolSkin.toolSkinState;
    if (engine::Text* name = toolNameText.Get())
        name->SetText(toolSkin.skinName);
    if (engine::SpriteRenderer* picture = lockedSprite.Get())
        picture->SetSprite(toolSkin.lockedSprite);

    // A slot can be filled again, so the former model goes first; otherwise two would sit on the
    // anchor.
    if (toolSkinSilhouette)
        engine::Object::Destroy(toolSkinSilhouette.Get());
    toolSkinSilhouette = nullptr;
    if (const engine::GameObject* model = toolSkin.objectForToolUnlocked.Get(); model && toolSkinAnchor)
    {
        engine::GameObject* copy = engine::Instantiate(*model, toolSkinAnchor.Get());
        engine::Transform* transform = copy->GetTransform();
        transform->SetLocalRotation(engine::QuaternionMath::Euler(90.f, 0.f, 0.f));
        transform->SetLocalPosition(engine::Vector3(0.f, 0.f, 38.f));
        transform->SetLocalScale(engine::Vector3(ModelScale));
        ExtensionMethods::SetLayerRecursively(copy, GameConst::SalonLayer());
        toolSkinSilhouette = copy;
    }

    // Active gives true, so the model and marker show and the padlock and picture hide; Unlocked
    // differs in the marker alone.
    const bool owned = currentSkinState == ToolSkinState::Unlocked || currentSkinState == ToolSkinState::Active;
    ExtensionMethods::SetActive(lockObject, !owned);
    ExtensionMethods::SetActive(selectedObject, currentSkinState == ToolSkinState::Active);
    ExtensionMethods::SetActive(toolSkinSilhouette, owned);
    ExtensionMethods::SetActive(lockedSprite, !owned);
    GetGameObject()->SetTag(Tag);
}

void ToolSkinRackPosition::SetSkinActive()
{
    // A skin whose record is already Active stops here too, so activating it again doesn't reach
    // the catalogue.
    if (!oToolSkin || oToolSkin->toolSkinState != ToolSkinState::Unlocked)
        return;
    ExtensionMethods::SetActive(selectedObject, true);
    ToolSkinView* view = skinView.Get();
    if (!view || !view->toolSkinDataObject)
    {
        engine::Debug::LogError("ToolSkinRackPosition: no skin catalogue to activate " + oToolSkin->skinName + " in");
        return;
    }
    view->toolSkinDataObject->SetSkinActive(*oToolSkin);
}

// oToolSkin is left out, as it points at a catalogue record and not at a scene object.
void ToolSkinRackPosition::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(toolSkinAnchor);
    remap(toolNameText);
    remap(lockObject);
    remap(lockedSprite);
    remap(selectedObject);
    remap(toolSkinSilhouette);
    remap(skinView);
}
