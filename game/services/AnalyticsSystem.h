#pragma once

// The analytics asset the level events go through; its logger comes with the analytics layer.
class AnalyticsSystem
{
public:
    virtual ~AnalyticsSystem() = default;
};
