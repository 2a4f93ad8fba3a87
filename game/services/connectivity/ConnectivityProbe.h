#pragma once
#include <memory>
#include <string>

// One request of the connectivity probe: done once the answer came, with the error text of a
// network or HTTP failure (empty on success).
struct ConnectivityRequest
{
    bool isDone = false;
    bool failed = false;
    std::string error;
};

// The HTTP facility the loading screen asks whether the device is online. Answers arrive on the
// main thread, on a later frame than the request.
class ConnectivityProbe
{
public:
    virtual ~ConnectivityProbe() = default;

    // The current engine's probe (the local stand-in).
    static ConnectivityProbe& Current();

    // A GET of `url`; the request is filled in when it ends.
    virtual std::shared_ptr<const ConnectivityRequest> Get(const std::string& url) = 0;
};
