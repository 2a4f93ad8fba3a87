/*
 * Holds layout sizes set by its owner and serves them to the layout pass through the
 * ILayoutElement getters. The setters go through Set, which stores a changed value and calls
 * SetDirty to ask for a new pass. Turning the component on or off, or moving its object to another
 * parent, asks for one too.
 */
#pragma once
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine
{

// Overrides the sizes its object asks of layout groups (values below 0 are left to the other
// components), or takes the object out of the layout altogether.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer
{
    ENGINE_COMPONENT(LayoutElement)
public:
    bool IgnoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { Set(m_IgnoreLayout, ignore); }
    void SetMinWidth(float value) { Set(m_MinWidth, value); }
    void SetMinHeight(float value) { Set(m_MinHeight, value); }
    void SetPreferredWidth(float value) { Set(m_PreferredWidth, value); }
    void SetPreferredHeight(float value) { Set(m_PreferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(m_FlexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(m_FlexibleHeight, value); }
    void SetLayoutPriority(int priority) { Set(m_LayoutPriority, priority); }

    // Nothing to gather: the getters return the stored fields as they are.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return m_MinWidth; }
    float PreferredWidth() const override { return m_PreferredWidth; }
    float FlexibleWidth() const override { return m_FlexibleWidth; }
    float MinHeight() const override { return m_MinHeight; }
    float PreferredHeight() const override { return m_PreferredHeight; }
    float FlexibleHeight() const override { return m_FlexibleHeight; }
    int LayoutPriority() const override { return m_LayoutPriority; }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    template <class T> void Set(T& field, T value)
    {
        // An equal value queues nothing, so setting the same size every frame costs no layout
        // pass.
        if (field == value)
            return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool m_IgnoreLayout = false;
    // Below zero counts as no opinion, so a fresh element changes no size until a setter is
    // called.
    float m_MinWidth = -1.f;
    float m_MinHeight = -1.f;
    float m_PreferredWidth = -1.f;
    float m_PreferredHeight = -1.f;
    float m_FlexibleWidth = -1.f;
    float m_FlexibleHeight = -1.f;
    // One above LayoutGroup's 0: on an object with both, a preferred width of 120 here beats the
    // group's 300.
    int m_LayoutPriority = 1;
};

} // namespace engine
