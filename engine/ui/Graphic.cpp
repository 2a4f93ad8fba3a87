/*
 * Keeps a UI element's colour, tint and mesh, and marks what has to be redone when something
 * changes. Setters only flag the mesh or the layout, so GetMesh() rebuilds once however many
 * changes came before it. The tint lives apart from the mesh: CrossFadeColor() registers the
 * graphic with UISystem, and UpdateFade() moves the tint until the fade ends. Raycast() settles a
 * pointer hit by asking the filters from this object upwards.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine
{

// A copy draws the same: colour and switches; its mesh is built anew.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other), m_Color(other.m_Color), m_Material(other.m_Material), m_RaycastTarget(other.m_RaycastTarget),
      m_Maskable(other.m_Maskable)
{
}

int Graphic::AnimatedChannel(std::string_view name) const
{
    static constexpr std::string_view channels[] = {"color.r", "color.g", "color.b", "color.a"};
    for (int i = 0; i < 4; ++i)
        if (name == channels[i])
            return i;
    return -1;
}

namespace
{
float* ColorChannel(Color& color, int channel)
{
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    // An unknown channel, such as the -1 from AnimatedChannel(), gives null; reads then return 0
    // and writes do nothing.
    return channel >= 0 && channel < 4 ? channels[channel] : nullptr;
}
} // namespace

float Graphic::ReadAnimated(int channel) const
{
    Color color = m_Color;
    const float* value = ColorChannel(color, channel);
    return value ? *value : 0.f;
}

void Graphic::WriteAnimated(int channel, float value)
{
    Color color = m_Color;
    float* target = ColorChannel(color, channel);
    if (!target || *target == value)
        return;
    *target = value;
    // Goes through the virtual setter on a changed copy, so overrides and OnColorChanged() see
    // animated colours too.
    SetColor(color);
}

void Graphic::SetColor(const Color& color)
{
    if (color == m_Color)
        return;
    m_Color = color;
    OnColorChanged();
}

void Graphic::SetMaskable(bool maskable)
{
    m_Maskable = maskable;
    UISystem::StructureChanged();
}

Canvas* Graphic::GetCanvas() const
{
    return Canvas::Find(GetTransform());
}

void Graphic::SetRendererColor(const Color& color)
{
    // A fade left running would overwrite this colour at its next update.
    m_Fade.running = false;
    m_RendererColor = color;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB)
{
    if (!useRGB && !useAlpha)
        return;
    // Channels that are not faded keep their present tint as the target, so the blend leaves them
    // alone.
    Color to = m_RendererColor;
    if (useRGB)
        to = {target.r, target.g, target.b, to.a};
    if (useAlpha)
        to.a = target.a;
    // Already at the target: an older fade is stopped where it stands instead of carrying the tint
    // away.
    if (to == m_RendererColor)
    {
        m_Fade.running = false;
        return;
    }
    // UpdateFade() divides by the duration, so zero must not get past this point.
    if (duration <= 0.f || !IsActive())
    {
        SetRendererColor(to);
        return;
    }
    // Starts from the tint shown now, so a fade that interrupts another does not jump.
    m_Fade = {m_RendererColor, to, duration, 0.f, ignoreTimeScale, useRGB, useAlpha, true};
    UISystem::Get().AddFade(*this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    // The white is a filler: with useRGB false only alpha is taken.
    CrossFadeColor(Color(1.f, 1.f, 1.f, alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::UpdateFade()
{
    if (!m_Fade.running)
        return false;
    m_Fade.elapsed += m_Fade.ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Clamping makes a long frame land exactly on the target. After 0.05 s of a 0.2 s fade t is
    // 0.25, so alpha going from 1 to 0 stands at 0.75.
    const float t = std::clamp(m_Fade.elapsed / m_Fade.duration, 0.f, 1.f);
    m_RendererColor = Color::Lerp(m_Fade.from, m_Fade.to, t);
    m_Fade.running = t < 1.f;
    return m_Fade.running;
}

void Graphic::SetVerticesDirty()
{
    m_VerticesDirty = true;
}

void Graphic::SetLayoutDirty()
{
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::SetAllDirty()
{
    SetVerticesDirty();
    SetLayoutDirty();
}

const VertexHelper& Graphic::GetMesh()
{
    if (m_VerticesDirty || MeshOutdated())
    {
        // Cleared before the build, so a SetVerticesDirty() made during OnPopulateMesh() survives
        // and causes another rebuild next time.
        m_VerticesDirty = false;
        m_Mesh.Clear();
        Engine::SafeCall(this, "OnPopulateMesh", [this] { OnPopulateMesh(m_Mesh); });
    }
    return m_Mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh)
{
    const RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    mesh.AddRect(rect->GetRect(), Color32(m_Color));
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const
{
    bool ignoreParentGroups = false;
    for (GameObject* object = GetGameObject(); object; object = object->ParentObject())
    {
        const UIParts& parts = UIParts::Of(*object);
        for (const UIParts::Filter& filter : parts.filters)
        {
            if (filter.group)
            {
                // Once a group ignores its parents, later groups are skipped, but masks and other
                // filters above still count. The group that sets the flag is itself still asked.
                if (ignoreParentGroups)
                    continue;
                ignoreParentGroups = filter.group->IgnoreParentGroups();
            }
            if (!filter.filter->IsRaycastLocationValid(screenPoint, eventCamera))
                return false;
        }
        // A canvas with its own sorting is where the filters of this graphic end.
        if (parts.canvas && parts.canvas->OverrideSorting())
            break;
    }
    return true;
}

void Graphic::OnEnable()
{
    UISystem::Get().MarkStructureChanged();
    SetAllDirty();
}

void Graphic::OnDisable()
{
    UISystem::StructureChanged();
    // Resets the place in the drawing order, as the graphic is no longer drawn.
    m_Depth = -1;
    SetLayoutDirty();
}

void Graphic::OnRectTransformDimensionsChange()
{
    SetVerticesDirty();
    // Size changes made by a layout pass must not ask for another pass.
    if (!LayoutRebuilder::IsRebuilding())
        SetLayoutDirty();
}

void Graphic::OnTransformParentChanged()
{
    SetAllDirty();
}

} // namespace engine
