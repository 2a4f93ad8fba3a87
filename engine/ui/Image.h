#pragma once
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutInterfaces.h"

#include <memory>

namespace engine
{

class Sprite;

// Draws a sprite (or plain colour) over its rect: stretched (simple), as nine slices that keep
// the sprite's borders, or filled part way horizontally, vertically or radially.
class Image : public Graphic, public ILayoutElement, public ICanvasRaycastFilter
{
    ENGINE_COMPONENT(Image)
public:
    enum class Type
    {
        Simple,
        Sliced,
        Filled,
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial90,
        Radial180,
        Radial360,
    };
    // Fill origins by method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1;
    // Radial90 the corner BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3;
    // Radial180 the edge Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0, Right 1, Top 2, Left 3.
    static constexpr int OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return m_Type; }
    void SetType(Type type);
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve);
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fill);
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount); // clamped to 0..1
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise);
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    // Pixels of the sprite less opaque than this take no pointer; 0 turns the test off.
    float AlphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { m_AlphaHitTestMinimumThreshold = threshold; }

    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    // Sizes the rect to the sprite's own size.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override;
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.f; }
    float MinHeight() const override;
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.f; }
    int LayoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    // The part of the rect the sprite covers: all of it, or less when keeping the aspect.
    Rect DrawingRect() const;
    // Borders in canvas units, shrunk when the rect is too small for them.
    Vector4 AdjustedBorders(const Rect& area) const;
    Vector4 OuterUV() const; // the sprite's rect in texture coordinates: xMin, yMin, xMax, yMax
    void AddSliced(VertexHelper& mesh, const Rect& area) const;
    void AddFilled(VertexHelper& mesh, const Rect& area) const;

    std::shared_ptr<Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.f;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    float m_AlphaHitTestMinimumThreshold = 0.f;
};

} // namespace engine
