#pragma once
#include "engine/storage/AssetRegistry.h"
#include "engine/storage/JsonLinesReader.h"
#include "game/services/analytics/ServicesFile.h"
#include "game/services/consent/QuorvelGDPR.h"
#include "game/services/consent/QuorvelGDPRSettings.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

// The services file's lines of one service (and one event, when given), in order.
inline std::vector<nlohmann::json> ServiceLines(const std::filesystem::path& folder, std::string_view service,
                                                std::string_view event = {})
{
    std::vector<nlohmann::json> lines;
    for (nlohmann::json& line : engine::JsonLinesReader::Read(folder / ServicesFile::FileName))
        if (line["service"] == service && (event.empty() || line["event"] == event))
            lines.push_back(std::move(line));
    return lines;
}

// The events record's lines of one kind.
inline std::vector<nlohmann::json> RecordLines(const std::filesystem::path& file, std::string_view kind)
{
    std::vector<nlohmann::json> lines;
    for (nlohmann::json& line : engine::JsonLinesReader::Read(file))
        if (line["event"] == kind)
            lines.push_back(std::move(line));
    return lines;
}

// This run's consent status given as one that lets everything be recorded.
inline void ConsentDoesNotApply()
{
    using namespace QuorvelStudios::Suite::GDPR;
    engine::AssetRegistry<QuorvelGDPRSettings>::Register(QuorvelGDPRSettings::AssetPath,
                                                         std::make_shared<QuorvelGDPRSettings>());
    QuorvelGDPR::Initialize(UserStatus::DoesNotApply);
}
