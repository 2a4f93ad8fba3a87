/*
 * Turns the dialogue texts into a one-line JSON record and back, with the quoting and parsing
 * helpers it shares with the economy record. Decode does not let a parse error out: it logs it and
 * returns a usable object.
 */
#include "game/core/config/CrossPromoDataConfigs.h"

#include "engine/log/Debug.h"
#include "game/core/config/RemoteValueText.h"

namespace BKKit::Configurations
{

std::string CrossPromoDataConfigs::Encode() const
{
    // The first two texts may arrive already quoted and are then inserted as they are; the decline
    // text is quoted in any case, so quotes of its own survive a Decode.
    return "{\"speech_bubble\":" + QuoteUnlessQuoted(m_DialogueText) +
           ", \"accept\":" + QuoteUnlessQuoted(m_DialogueAcceptButtonText) +
           ",\"decline\":" + QuoteText(m_DialogueDeclineButtonText) + "}";
}

CrossPromoDataConfigs CrossPromoDataConfigs::Decode(const std::string& data)
{
    LogRemoteValue(data);
    CrossPromoDataConfigs result;
    // Fields are read one by one; a failure keeps what was read before it.
    try
    {
        const engine::Json json = ParseRemoteValue(data);
        // at() throws on a missing key, so a record with only speech_bubble keeps the default
        // button texts.
        result.m_DialogueText = ValueText(json.at("speech_bubble"));
        result.m_DialogueAcceptButtonText = ValueText(json.at("accept"));
        result.m_DialogueDeclineButtonText = ValueText(json.at("decline"));
    }
    catch (const std::exception& error)
    {
        engine::Debug::Log(std::string("Exception:\n") + error.what());
    }
    return result;
}

std::string CrossPromoDataConfigs::TrimInvertedCommas(const std::string& text)
{
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

} // namespace BKKit::Configurations
