#pragma once
#include <string>
#include <vector>

// The lines the salon's waiting customer may say in her speech bubble.
struct SpeechBubbleText
{
    std::vector<std::string> m_Text;
};
