#pragma once
#include <typeindex>

class AbstractTool;

// Whether the camera rig turns after a tool and zooms in while it is used, looked up by the
// tool's exact run-time type: a class derived from a listed tool counts as any other tool.
struct ToolCameraFlags
{
    bool enableCameraDynamics = true;
    bool enableToolZooming = false;

    // The row of the tool's exact type; any other tool turns and (through the turn) zooms.
    static ToolCameraFlags For(const AbstractTool& tool);
    // Adds or replaces the row of one exact type.
    static void Set(std::type_index toolType, ToolCameraFlags flags);
};
