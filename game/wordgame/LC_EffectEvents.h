#pragma once
#include "engine/events/Event.h"

#include <string>

namespace Lexicrest
{

using StringEvent = engine::Event<const std::string&>;

// The word game's sound requests to the host game; the host's sound controller listens while it
// is enabled.
class LC_EffectEvents
{
public:
    // A word-game sound id ("word-correct", "letter-selected", a button's id...).
    static inline StringEvent OnPlaySoundEffect;
    // The name of a host sound type ("ToolProgressBar").
    static inline StringEvent OnPlayEnumSoundEffect;
    // The name of a host sound type with variants ("FemaleWow").
    static inline StringEvent OnPlayMultiSoundEffect;
};

} // namespace Lexicrest
