#pragma once
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render3d/AnimatedProperties.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

#include <memory>

namespace engine
{

class Camera;
class Canvas;
class Material;
class Texture;

// Something a canvas draws: a colour, a mesh built in the rect's local space, and whether
// pointers hit it. The mesh is rebuilt only after SetVerticesDirty(); derived graphics fill it
// in OnPopulateMesh (the base fills the rect with the colour).
class Graphic : public UIBehaviour, public AnimatedProperties
{
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    // Clips fade and tint it through "Graphic.color.r" to "Graphic.color.a".
    std::string_view AnimatedKind() const override { return "Graphic"; }
    int AnimatedChannel(std::string_view name) const override;
    float ReadAnimated(int channel) const override;
    void WriteAnimated(int channel, float value) override;

    const Color& GetColor() const { return m_Color; }
    virtual void SetColor(const Color& color);
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    // Whether masks above clip it.
    bool Maskable() const { return m_Maskable; }
    void SetMaskable(bool maskable);

    // The nearest enabled canvas at or above this graphic.
    Canvas* GetCanvas() const;
    // Place in the drawing order of all canvases (higher is on top); -1 while not drawn.
    int Depth() const { return m_Depth; }
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    // The material whose UI shader draws this graphic ("UI/Default", "UI/Glitch"); none draws
    // with the default UI shader. Shared, not copied: a copy of the graphic draws with the same.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    // A tint over the colour that button transitions fade; white unless faded.
    const Color& RendererColor() const { return m_RendererColor; }
    void SetRendererColor(const Color& color);
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool IsFading() const { return m_Fade.running; }

    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetAllDirty();
    bool VerticesDirty() const { return m_VerticesDirty; }
    // The mesh, rebuilt first when dirty.
    const VertexHelper& GetMesh();

    // Whether a pointer at the screen point hits this graphic, after every filter above it
    // (masks, canvas groups, alpha thresholds) had its say. The rect test is the raycaster's.
    bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

protected:
    virtual void OnPopulateMesh(VertexHelper& mesh);
    // Called after the colour changed; graphics whose mesh does not depend on it skip the rebuild.
    virtual void OnColorChanged() { SetVerticesDirty(); }
    // True when the mesh is out of date for a reason of the graphic's own (a text's font atlas).
    virtual bool MeshOutdated() const { return false; }

private:
    friend class UISystem;
    // Advances a running cross fade; false once it is over.
    bool UpdateFade();

    struct Fade
    {
        Color from;
        Color to;
        float duration = 0.f;
        float elapsed = 0.f;
        bool ignoreTimeScale = true;
        bool useRGB = true;
        bool useAlpha = true;
        bool running = false;
    };

    Color m_Color = Color::white;
    std::shared_ptr<Material> m_Material;
    bool m_RaycastTarget = true;
    bool m_Maskable = true;
    Color m_RendererColor = Color::white;
    Fade m_Fade;
    VertexHelper m_Mesh;
    bool m_VerticesDirty = true;
    int m_Depth = -1;
};

} // namespace engine
