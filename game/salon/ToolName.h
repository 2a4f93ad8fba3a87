#pragma once

// The tools cabinet's skin families; the value is the family's index in ToolSkinData::tools.
enum class ToolName : int
{
    EyebrowTrimmer = 0, // trimmers and tweezers: the only family with sub-tool skins
    EyeMakeupBrush = 1,
    BlackheadTweezer = 2,
};
