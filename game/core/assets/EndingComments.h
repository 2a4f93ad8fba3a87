#pragma once
#include <string>
#include <vector>

// Comments for a level's end by how well it went; no component reads them.
struct EndingComments
{
    std::vector<std::string> TopComments;
    std::vector<std::string> MidComments;
    std::vector<std::string> WorstComments;
};
