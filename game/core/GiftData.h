#pragma once

// A gift box offered after UnlockLevel; the gift screen keys rows by it, so it must be distinct.
struct GiftData
{
    int UnlockLevel = 0;
    int ToolID = 0;
    int ToolSkinID = 0;
};
