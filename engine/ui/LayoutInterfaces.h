#pragma once

namespace engine
{

// What a component tells layout groups about the size it wants. Values below zero mean "no
// opinion"; among the components of one object the highest priority with an opinion wins.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    // Called children first, horizontal before vertical, before any size is read.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

// Sets sizes and positions: of its children (groups) or of its own rect (fitters).
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController
{
};

class ILayoutSelfController : public ILayoutController
{
};

// A component that takes its object out of its parent's layout.
class ILayoutIgnorer
{
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace engine
