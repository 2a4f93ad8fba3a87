/*
 * Colours a background from a theme and keeps its pattern images moving left in an endless loop.
 * Awake has to come first: it gathers the images, their designed positions and the container's
 * size, which OnEnable and Drift rely on. OnEnable puts the images back and starts one Drift for
 * each, and Drift then calls itself again whenever its tween completes.
 */
#include "game/wordgame/ui/BackgroundUI.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/wordgame/data/PackInfo.h"

#include <cmath>

namespace Lexicrest
{

// The gathered images and the collected flag are not copied, so a copy gathers its own in Awake.
// The theme object is shared between the two.
BackgroundUI::BackgroundUI(const BackgroundUI& other)
    : Behaviour(other), backgroundImage(other.backgroundImage), patternContainer(other.patternContainer),
      currentTheme(other.currentTheme)
{
}

void BackgroundUI::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(backgroundImage);
    remap(patternContainer);
}

void BackgroundUI::Awake()
{
    if (patternContainer)
    {
        containerSize = patternContainer->GetRect().Size();
        for (engine::Image* image :
             patternContainer->GetGameObject()->GetComponentsInChildren<engine::Image>(true))
        {
            auto* rect = engine::RectTransform::From(image->GetTransform());
            // The container's own image is skipped, since moving it would carry the whole pattern
            // along.
            if (!rect || rect == patternContainer.Get())
                continue;
            // The two lists are filled together, so one index serves for an image and its designed
            // position.
            patternImages.emplace_back(image);
            pattermImagePositions.push_back(rect->AnchoredPosition());
        }
    }
    collected = true;
    ApplyTheme(currentTheme.get());
}

void BackgroundUI::ApplyTheme(const PackTheme* theme)
{
    if (!theme)
        return;
    if (backgroundImage)
        backgroundImage->SetColor(theme->color);
    for (const auto& image : patternImages)
        if (image)
            image->SetColor(theme->patternColor);
}

void BackgroundUI::OnEnable()
{
    if (!collected)
        return;
    for (size_t i = 0; i < patternImages.size(); ++i)
    {
        engine::Image* image = patternImages[i].Get();
        if (!image)
            continue;
        auto* rect = engine::RectTransform::From(image->GetTransform());
        // A tween left from the last time would otherwise run against the new one on the same
        // image.
        engine::Tweens::Kill(rect);
        rect->SetAnchoredPosition(pattermImagePositions[i]);
        Drift(i);
    }
}

void BackgroundUI::Drift(size_t index)
{
    engine::Image* image = patternImages[index].Get();
    const float width = containerSize.x;
    // A container without width gives no distance to cross and would make the duration below a
    // division by zero.
    if (!image || width <= 0.f)
        return;
    auto* rect = engine::RectTransform::From(image->GetTransform());
    const float to = -(width + 240.f) / 2.f;
    const float distance = std::abs(rect->AnchoredPosition().x - to);
    engine::Ref<BackgroundUI> self(this);
    // The duration follows the distance, so the speed is the same on every lap, one container
    // width in 20 s. With a width of 1080 the target is -660; after a wrap to 780 the way is 1440
    // units and takes about 26.7 s, which is 54 units a second.
    engine::DOAnchorPosX(*rect, to, 20.f * distance / width)
        .SetEase(engine::Ease::Linear)
        .OnComplete(
            [self, rect, index, width]
            {
                if (!self)
                    return;
                rect->SetAnchoredPosition({width / 2.f + 240.f, rect->AnchoredPosition().y});
                self->Drift(index);
            });
}

} // namespace Lexicrest
