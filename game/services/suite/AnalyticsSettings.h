#pragma once
#include "game/services/suite/IQuorvelSettingsInfo.h"

namespace QuorvelStudios::Suite
{

// The settings record of the game's two modules; it has no fields.
class AnalyticsSettings : public IQuorvelSettingsInfo
{
};

} // namespace QuorvelStudios::Suite
