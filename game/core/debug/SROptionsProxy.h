#pragma once

// The debug-options asset: the actions it adds to the in-game options panel.
class SROptionsProxy
{
public:
    static constexpr const char* kClearStateConfirmation =
        "Clear the whole preference store? Progress, currency and settings are lost.";

    virtual ~SROptionsProxy() = default;

    void Initialize();

    // Empties the whole preference store.
    static void ClearState();
    static void ShowMaxDebugger();
};
