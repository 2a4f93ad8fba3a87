#pragma once
#include "engine/object/Behaviour.h"
#include "game/content/review/WordPlayer.h"
#include "game/content/review/WordReviewOptions.h"

namespace Lexicrest
{
class LC_GameController;
}

// The word game's review aid: makes the word game from "Lexicrest" as the salon will, starts the
// level asked for on the game screen and has the WordPlayer play it by touch as the options say.
// When the play is over (and no finger is held) it asks the app to stop.
class WordGameReview : public engine::Behaviour
{
    ENGINE_COMPONENT(WordGameReview)
public:
    WordGameReview() = default;
    explicit WordGameReview(WordReviewOptions options) : m_Options(std::move(options)) {}

    // The word game and its driver in the active scene, with a camera behind it.
    static WordGameReview* Build(const WordReviewOptions& options);

    bool Finished() const { return m_Phase == Phase::Done; }
    WordPlayer& Player() { return m_Player; }

    void Start() override;
    void Update() override;

private:
    void StartAskedLevel(Lexicrest::LC_GameController& game);
    void Tour();
    enum class Phase
    {
        Opening, // the phone opens into the next level
        Tour,    // after the level: home, the lists, a replay and the close
        Words,
        Popup,
        Hint,
        Hold,
        Done,
    };
    void Finish();

    WordReviewOptions m_Options;
    WordPlayer m_Player;
    Phase m_Phase = Phase::Opening;
    int m_WordsSpelled = 0;
    int m_StartPack = -1;
    int m_LevelsStarted = 0;
    int m_IdleFrames = 0;
    int m_TourStep = 0;
};
