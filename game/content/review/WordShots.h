#pragma once
#include <string>

// The review aids' pictures at their moments: DIR/NAME.png of the last frame drawn, logged; none
// without a folder.
namespace WordShots
{
void Take(const std::string& dir, const std::string& name);
}
