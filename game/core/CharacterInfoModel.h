#pragma once
#include <string>

// A customer name shown on the level-end screen.
class CharacterInfoModel
{
public:
    int m_characterId = 0;
    std::string m_characterName;
};
