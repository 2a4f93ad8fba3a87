#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/ToolType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Image;
class Sprite;
class Text;
} // namespace engine

// The level-end bar towards the next tool (or tool skin): its outline picture filling up with
// the coloured one from the percentage reached one level earlier to the percentage now.
class LevelEndToolProgressBarView : public engine::Behaviour
{
    ENGINE_COMPONENT(LevelEndToolProgressBarView)
public:
    // Seconds the fill takes per percent.
    static constexpr float SecondsPerPercent = 0.03f;

    // Percentages from 0 upwards (above 100 when levels passed without a reveal).
    void UpdateToolProgresssBar(ToolType toolType, const std::string& toolName, float previousProgress,
                                float newProgress);
    // The skin's pictures stand for the tool type from now on.
    void UpdateToolWithSkin(ToolType type, std::shared_ptr<engine::Sprite> locked,
                            std::shared_ptr<engine::Sprite> unlocked);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // Indexed by ToolType.
    std::vector<std::shared_ptr<engine::Sprite>> m_LockedToolIcons;
    std::vector<std::shared_ptr<engine::Sprite>> m_UnlockedToolIcons;
    engine::Ref<engine::Text> m_ToolNameText;
    engine::Ref<engine::Text> m_ProgressPercentage;
    engine::Ref<engine::Image> m_EmptyImage;
    engine::Ref<engine::Image> m_FillerImage;

private:
    void ShowPercent(float value);
};
