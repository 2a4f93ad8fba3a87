#pragma once

// A tool skin's state, stored as its integer value.
enum class ToolSkinState : int
{
    Locked = 0,    // not owned
    Unlocked = 1,  // owned, not shown
    Active = 2,    // owned and shown by its tool
    Unlocking = 3, // chosen as the next level-end skin reward; not owned yet
};
