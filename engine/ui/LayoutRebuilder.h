#pragma once

namespace engine
{

class RectTransform;

// Runs layout passes over a part of the UI tree: sizes wanted are gathered children first, then
// groups and fitters set sizes parents first, horizontally, then vertically.
class LayoutRebuilder
{
public:
    // Queues the outermost layout group around `rect` (or `rect` itself when it controls
    // layout) for the next canvas update. Ignored while a layout pass runs: the pass itself
    // causes those changes.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays `rect` and everything below it out now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    static bool IsRebuilding();
};

} // namespace engine
