#pragma once
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine
{

// Sizes its own rect to the minimum or preferred size of what is on it (a text, a layout
// group), per axis; the anchors stay.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController
{
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };

    FitMode HorizontalFit() const { return m_Fit[0]; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return m_Fit[1]; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine
