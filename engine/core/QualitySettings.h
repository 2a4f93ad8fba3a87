#pragma once
#include <string>
#include <vector>

namespace engine
{

// The engine's named quality levels, best first. The renderer reads the current level.
class QualitySettings
{
public:
    static const std::vector<std::string>& Names();
    static int GetQualityLevel() { return s_Level; }
    // Out-of-range levels are clamped. The renderer picks a change up at its next frame, costly
    // parts included, so the flag changes nothing here.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const std::string& CurrentName() { return Names()[size_t(s_Level)]; }

private:
    static inline int s_Level = 0;
};

} // namespace engine
