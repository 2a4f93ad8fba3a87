#pragma once
#include "game/content/review/WordPlayer.h"

class GameManager;

// The customer's word-game tutorial on her phone, played as a player does once the help
// request has been accepted: watch the hand trace its word, spell the level's words by finger
// and tap back to the salon on the closing popup.
class BotWordHelp
{
public:
    // The tutorial is open over the help request (the request's own buttons are gone).
    static bool Open(const GameManager& manager);

    // One frame: the next stroke or tap when the last one is done.
    void Play();
    // Still touching or letting the feedback run.
    bool Busy() const { return m_Player.Busy(); }

private:
    WordPlayer m_Player;
    bool m_HandSeen = false;
};
