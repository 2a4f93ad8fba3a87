#pragma once
#include "engine/object/Behaviour.h"

#include <string>

// Starts the attribution service when its object is created: the build's app token, the
// production environment, verbose logging.
class AttributionInit : public engine::Behaviour
{
    ENGINE_COMPONENT(AttributionInit)
public:
    // The app token of the services settings; empty in a build without one (attribution off).
    static const std::string& ATTRIBUTION_APP_KEY();

    void Awake() override { Initialize(); }
    void Initialize();
};
