#pragma once
#include "engine/math/MathTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/ui/ScrollItemData.h"

#include <functional>

// One item on a dial. It keeps the world rotation it was set up with, so its thumbnail stays
// upright while the dial turns.
class ScrollItem : public engine::Behaviour
{
    ENGINE_COMPONENT(ScrollItem)
public:
    void Update() override;

    void Initialize(const ScrollItemData& data, const engine::Vector3& position, const engine::Vector3& eulerAngles,
                    bool selected);
    void OnItemSelect();
    void OnItemUnselect() { isSelected = false; }

    const ScrollItemData& Data() const { return m_Data; }

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> bg;
    std::function<void()> OnSelectAction;
    bool isSelected = false;
    engine::Vector3 rotation{0.f};

private:
    ScrollItemData m_Data;
};
