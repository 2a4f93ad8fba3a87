#pragma once
#include "game/wordgame/save/SaveValue.h"

#include <string>

namespace WrenfieldGames
{

// Something that keeps its state in the word game's save file, as one object under its id.
class ISaveable
{
public:
    virtual ~ISaveable() = default;
    virtual std::string SaveId() const = 0;
    // The saver's object: a map from texts to values.
    virtual WordGame::SaveValue Save() = 0;
};

} // namespace WrenfieldGames
