#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/salon/ToolSkinState.h"

namespace engine
{
class SpriteRenderer;
class Text;
} // namespace engine
struct ToolSkin;
class ToolSkinView;

// One skin slot of the skin picker: the skin's cabinet model with its name, a padlock and the
// locked picture for a skin not owned, and a marker under the active one. Its object carries the
// tag "ToolSkin", by which the cabinet's tap picking knows it.
class ToolSkinRackPosition : public engine::Behaviour
{
    ENGINE_COMPONENT(ToolSkinRackPosition)
public:
    static constexpr const char* Tag = "ToolSkin";
    static constexpr float ModelScale = 40.f;

    // Shows the skin as its state was now; a skin being earned (Unlocking) looks locked.
    void Initialize(ToolSkin& toolSkin);
    // Makes the skin the one its tool shows, when it is owned and not shown yet.
    void SetSkinActive();

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Transform> toolSkinAnchor;
    engine::Ref<engine::Text> toolNameText;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::SpriteRenderer> lockedSprite;
    engine::Ref<engine::GameObject> selectedObject;
    engine::Ref<engine::GameObject> toolSkinSilhouette;
    ToolSkinState currentSkinState = ToolSkinState::Locked;
    // The skin shown, a record of the live catalogue.
    ToolSkin* oToolSkin = nullptr;
    // The picker whose catalogue the activation goes to.
    engine::Ref<ToolSkinView> skinView;
};
