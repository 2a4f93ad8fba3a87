#include "game/content/stage/players/FaceFixPlayer.h"

#include "engine/core/Screen.h"
#include "game/tools/facefix/FaceFixCharacterController.h"
#include "game/tools/framework/AbstractProcedure.h"

#include <algorithm>

namespace
{
const engine::Vector2 kDirections[] = {{1.f, 0.f}, {-1.f, 0.f}, {0.f, 1.f}, {0.f, -1.f}};
// Pixels of drag without any change of tint before another way is tried.
constexpr float kFlatBudget = 70.f;
constexpr float kSmallestStroke = 1.f;
constexpr float kGreen = 0.95f;
constexpr float kChange = 1e-4f;
} // namespace

float FaceFixPlayer::Greenness(const engine::Color& tint)
{
    return tint.g / std::max(1e-6f, tint.r + tint.g);
}

void FaceFixPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    auto* tool = view.procedure ? dynamic_cast<FaceFixCharacterController*>(view.procedure->CurrentTool()) : nullptr;
    if (!tool || !tool->isAllSet)
        return;
    if (m_Wait > 0)
    {
        --m_Wait;
        return;
    }
    if (!finger.IsDown())
    {
        if (!finger.Done())
            return;
        SetPhase("drag");
        PressAt(finger, view.ScreenSize() * 0.5f);
        m_Before = -1.f;
        m_Stroke = 16.f;
        m_Flat = 0.f;
        m_Wait = kSettleFrames;
        return;
    }
    // The tinted region is the one being worked on.
    float green = -1.f;
    for (const auto& material : tool->faceHighlightMaterials)
        if (material)
            if (const engine::Color tint = material->GetColor("_TintColor"); tint.a > 0.f)
                green = Greenness(tint);
    if (green < 0.f)
        return;
    if (green >= kGreen)
    {
        SetPhase("release");
        Lift(finger);
        m_Wait = kSettleFrames;
        return;
    }
    if (m_Before >= 0.f)
    {
        if (green < m_Before - kChange)
        {
            // Worse: back the other way with a shorter stroke; worse both ways at the
            // shortest stroke means this way is as good as it gets, so on to the other axis.
            m_Flat = 0.f;
            if (m_Stroke <= kSmallestStroke && ++m_WorseAtSmallest >= 3)
            {
                m_Direction = m_Direction < 2 ? 2 : 0;
                m_Stroke = 16.f;
                m_WorseAtSmallest = 0;
            }
            else
            {
                m_Direction = m_Direction ^ 1;
                m_Stroke = std::max(kSmallestStroke, m_Stroke * 0.5f);
            }
        }
        else if (green <= m_Before + kChange)
        {
            m_Flat += m_Stroke;
            if (m_Flat > kFlatBudget)
            {
                m_Direction = (m_Direction + 1) % 4;
                m_Stroke = 16.f;
                m_Flat = 0.f;
                m_WorseAtSmallest = 0;
            }
        }
        else
            m_Flat = 0.f;
    }
    m_Before = green;
    Drag(finger, kDirections[m_Direction] * m_Stroke, m_Stroke + 1.f);
    m_Wait = kSettleFrames;
}
