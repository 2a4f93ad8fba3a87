/*
 * Registers two static actions with the debug options: one wipes the preference store, the other
 * only logs a message.
 */
#include "game/core/debug/SROptionsProxy.h"

#include "engine/log/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/debug/DebugOptions.h"

void SROptionsProxy::Initialize()
{
    DebugOptions& options = DebugOptions::Get();
    // Only this action carries a confirmation text, since the deletion covers every stored
    // preference; the other passes an empty one.
    options.AddOption({"ClearState", "Utilities", 0, &ClearState, kClearStateConfirmation});
    options.AddOption({"MaxDebugger", "Default", 0, &ShowMaxDebugger, {}});
}

void SROptionsProxy::ClearState()
{
    engine::PlayerPrefs::DeleteAll();
    engine::Debug::Log("Debug options: the preference store was cleared");
}

// The local advert stand-in has no debugger screen of its own.
void SROptionsProxy::ShowMaxDebugger() { engine::Debug::Log("Debug options: the advert mediation debugger is not available"); }
