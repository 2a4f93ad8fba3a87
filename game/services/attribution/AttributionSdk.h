#pragma once
#include <string>

enum class AttributionEnvironment
{
    Sandbox,
    Production,
};

enum class AttributionLogLevel
{
    Verbose,
    Debug,
    Info,
    Warn,
    Error,
    Suppress,
};

struct AttributionConfig
{
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Production;
};

// The attribution service: started once with the app's token.
class AttributionSdk
{
public:
    virtual ~AttributionSdk() = default;

    // The current engine's SDK (the local stand-in).
    static AttributionSdk& Current();

    virtual void Start(const AttributionConfig& config, AttributionLogLevel logLevel) = 0;
};
