#pragma once

namespace QuorvelStudios::Suite
{

// What the suite core hands its modules at each start-up step; the game's modules read nothing
// from it.
class QuorvelCoreContext
{
};

} // namespace QuorvelStudios::Suite
