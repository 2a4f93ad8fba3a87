#pragma once
#include "engine/object/Behaviour.h"
#include "game/content/review/WordPlayer.h"
#include "game/content/review/WordReviewOptions.h"

namespace Lexicrest
{
class LC_GameController;
}

// The word game's review aid: once the salon's lobby has seated its customer, the WordPlayer taps
// the lobby's word-game button as a finger would (the phone grows into the next level), the level
// asked for is started on the game screen and played by touch as the options say. After a close
// it waits for the lobby's ads-free badge and pictures its countdown. When the play is over (and
// no finger is held) it asks the app to stop.
class WordGameReview : public engine::Behaviour
{
    ENGINE_COMPONENT(WordGameReview)
public:
    WordGameReview() = default;
    explicit WordGameReview(WordReviewOptions options) : m_Options(std::move(options)) {}

    // The driver, kept across the game's scene loads.
    static WordGameReview* Build(const WordReviewOptions& options);

    bool Finished() const { return m_Phase == Phase::Done; }
    WordPlayer& Player() { return m_Player; }

    void Update() override;

private:
    void StartAskedLevel(Lexicrest::LC_GameController& game);
    void Tour();
    void TapLobbyButton();
    void WatchBadge();
    enum class Phase
    {
        Lobby,   // waits for the seated customer and taps the word-game button
        Opening, // the phone opens into the next level
        Tour,    // after the level: home, the lists, a replay and the close
        Words,
        Popup,
        Hint,
        Hold,
        Badge, // back in the lobby: the badge counts down the earned seconds
        Done,
    };
    void Finish();

    WordReviewOptions m_Options;
    WordPlayer m_Player;
    Phase m_Phase = Phase::Lobby;
    int m_WordsSpelled = 0;
    int m_StartPack = -1;
    int m_LevelsStarted = 0;
    int m_IdleFrames = 0;
    int m_TourStep = 0;
};
