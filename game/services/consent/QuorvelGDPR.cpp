#include "game/services/consent/QuorvelGDPR.h"

#include "engine/core/Engine.h"

namespace QuorvelStudios::Suite::GDPR
{
namespace
{
struct ConsentEvents : engine::EngineService
{
    engine::Event<> onOpen;
    engine::Event<> onClosed;
    engine::Event<> onAdConsentUpdated;
};

ConsentEvents& Events()
{
    return engine::Engine::Current().Service<ConsentEvents>();
}
} // namespace

engine::Event<>& QuorvelGDPR::OnOpen()
{
    return Events().onOpen;
}

engine::Event<>& QuorvelGDPR::OnClosed()
{
    return Events().onClosed;
}

engine::Event<>& QuorvelGDPR::OnAdConsentUpdated()
{
    return Events().onAdConsentUpdated;
}

} // namespace QuorvelStudios::Suite::GDPR
