#pragma once
#include <string>

namespace BKKit::Configurations
{

// Texts of the sister-game dialogue; they carry the UI's rich-text tags.
struct CrossPromoDataConfigs
{
    std::string m_DialogueText = "Can you also pierce my tongue please? <size=60>\U0001F60A</size>";
    std::string m_DialogueAcceptButtonText = "<Color=#2683A2>Sure!</color>\n<size=10> step   into   my   ringmoor </size>";
    std::string m_DialogueDeclineButtonText = "Nope";

    static CrossPromoDataConfigs Default() { return {}; }
    std::string Encode() const;
    static CrossPromoDataConfigs Decode(const std::string& data);
    // Drops the first and the last character (the quotes of a JSON text).
    static std::string TrimInvertedCommas(const std::string& text);

    bool operator==(const CrossPromoDataConfigs&) const = default;
};

} // namespace BKKit::Configurations
