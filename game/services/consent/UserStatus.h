#pragma once
#include <string_view>

namespace QuorvelStudios::Suite::GDPR
{

// Whether consent rules apply to this player, as the consent service is told at start-up.
enum class UserStatus
{
    NotSet = 0,
    Applies = 1,
    DoesNotApply = 2,
    Unknown = 3,
};

constexpr std::string_view UserStatusName(UserStatus status)
{
    switch (status)
    {
    case UserStatus::NotSet: return "NotSet";
    case UserStatus::Applies: return "Applies";
    case UserStatus::DoesNotApply: return "DoesNotApply";
    case UserStatus::Unknown: return "Unknown";
    }
    return "NotSet";
}

} // namespace QuorvelStudios::Suite::GDPR
