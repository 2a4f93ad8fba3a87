#pragma once
#include <string>
#include <vector>

namespace engine
{

// The engine's named quality levels, best first, that the device tiers choose between. The
// renderer draws every level alike for now; a level is where its costly options would go.
class QualitySettings
{
public:
    static const std::vector<std::string>& Names();
    static int GetQualityLevel() { return s_Level; }
    // Out-of-range levels are clamped. The flag is kept for callers; nothing costly is switched yet.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const std::string& CurrentName() { return Names()[size_t(s_Level)]; }

private:
    static inline int s_Level = 0;
};

} // namespace engine
