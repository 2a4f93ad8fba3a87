/*
 * Shows progress towards an unlock as a picture that fills up with a matching percentage.
 * UpdateToolProgresssBar sets the pictures and the name, then runs a tween that calls ShowPercent
 * with each value in between. UpdateToolWithSkin swaps the pictures for a tool type and has to
 * come before it to be seen in that run.
 */
#include "game/dayloop/ui/LevelEndToolProgressBarView.h"

#include "engine/object/GameObject.h"
#include "engine/render3d/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/SoundsController.h"
#include "game/core/TweenExt.h"

#include <algorithm>

void LevelEndToolProgressBarView::ShowPercent(float value)
{
    // The fill is a fraction, so 40 percent becomes 0.4.
    if (m_FillerImage)
        m_FillerImage->SetFillAmount(value / 100.f);
    if (m_ProgressPercentage)
        m_ProgressPercentage->SetText(engine::FormatN0(double(value)) + "%");
}

void LevelEndToolProgressBarView::UpdateToolProgresssBar(ToolType toolType, const std::string& toolName,
                                                         float previousProgress, float newProgress)
{
    const size_t index = size_t(toolType);
    // A type without an entry in the list leaves the picture that was there before.
    if (m_EmptyImage && index < m_LockedToolIcons.size())
        m_EmptyImage->SetSprite(m_LockedToolIcons[index]);
    if (m_FillerImage && index < m_UnlockedToolIcons.size())
        m_FillerImage->SetSprite(m_UnlockedToolIcons[index]);
    if (m_ToolNameText)
        m_ToolNameText->SetText(toolName);
    ShowPercent(previousProgress);

    // A bar that goes back (a new tool's lower share) jumps there at once.
    const float duration = std::max(0.f, (newProgress - previousProgress) * SecondsPerPercent);
    // The time grows with the distance: from 40 to 60 percent takes 20 * 0.03 = 0.6 s. The
    // callbacks hold a Ref because the view may be gone before the fill ends.
    TweenExt::DOFloat(previousProgress, newProgress, duration, [weak = engine::Ref<LevelEndToolProgressBarView>(this)](float value) {
        if (LevelEndToolProgressBarView* live = weak.Get())
            live->ShowPercent(value);
    })
        .SetEase(engine::Ease::Linear)
        .OnComplete([weak = engine::Ref<LevelEndToolProgressBarView>(this), newProgress] {
            // Sets the exact end value, whatever the last step of the tween was.
            if (LevelEndToolProgressBarView* live = weak.Get())
                live->ShowPercent(newProgress);
            if (newProgress >= 100.f)
                SoundsController::PlaySound(SoundType::ToolComplete);
        });
    SoundsController::PlaySound(SoundType::ToolProgressBar);
    if (m_EmptyImage)
        engine::DOPunchScale(*m_EmptyImage->GetTransform(), engine::Vector3(0.1f), 2.f * duration, 1, 0.f)
            .SetEase(engine::Ease::Linear);
}

// Grows both lists as needed, so type 4 in a list of 2 makes it 5 long, with the new entries in
// between left empty.
void LevelEndToolProgressBarView::UpdateToolWithSkin(ToolType type, std::shared_ptr<engine::Sprite> locked,
                                                     std::shared_ptr<engine::Sprite> unlocked)
{
    const size_t index = size_t(type);
    if (m_LockedToolIcons.size() <= index)
        m_LockedToolIcons.resize(index + 1);
    if (m_UnlockedToolIcons.size() <= index)
        m_UnlockedToolIcons.resize(index + 1);
    m_LockedToolIcons[index] = std::move(locked);
    m_UnlockedToolIcons[index] = std::move(unlocked);
}

void LevelEndToolProgressBarView::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_ToolNameText);
    remap(m_ProgressPercentage);
    remap(m_EmptyImage);
    remap(m_FillerImage);
}
