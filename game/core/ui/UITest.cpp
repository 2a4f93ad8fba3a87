/*
 * Builds one dial item per eyeliner thumbnail, numbered by its index, and hands them to the
 * scroller, or logs an error when either reference is empty.
 */
#include "game/core/ui/UITest.h"

#include "engine/log/Debug.h"
#include "game/core/assets/EyebrowLevelsRefs.h"

void UITest::Awake()
{
    RoundScroller* dial = scroller.Get();
    if (!refs || !dial)
    {
        engine::Debug::LogError("UITest: no level art or no dial to try");
        return;
    }
    std::vector<ScrollItemData> items;
    for (size_t i = 0; i < refs->EyeLinerThumbnails.size(); ++i)
        items.push_back({int(i), refs->EyeLinerThumbnails[i], {}});
    dial->InitializeUI(items, 0);
}
