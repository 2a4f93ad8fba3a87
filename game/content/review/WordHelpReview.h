#pragma once
#include "engine/object/Behaviour.h"
#include "game/content/review/WordPlayer.h"
#include "game/content/review/WordReviewOptions.h"

#include <string>

// The help request's review aid: once the lobby has seated its customer, the help request shows
// as the post-level branch shows it; the player asks, accepts (or, with --word-play decline,
// declines), watches one trace of the hand, spells ART and then RAT, and taps back to the salon.
// Each step is a "word_help" line of the events record; --word-shots writes its pictures.
class WordHelpReview : public engine::Behaviour
{
    ENGINE_COMPONENT(WordHelpReview)
public:
    WordHelpReview() = default;
    explicit WordHelpReview(WordReviewOptions options) : m_Options(std::move(options)) {}
    static WordHelpReview* Build(const WordReviewOptions& options);

    void Update() override;

private:
    enum class Step
    {
        Lobby,
        Sup,
        Consent,
        Tutorial,
        Trace,
        Spell,
        Popup,
        Closing,
        Done,
    };
    void Next(Step step, const char* name);
    void Finish();

    WordReviewOptions m_Options;
    WordPlayer m_Player;
    Step m_Step = Step::Lobby;
    int m_Frames = 0;
    int m_Words = 0;
    bool m_HandSeen = false;
};
