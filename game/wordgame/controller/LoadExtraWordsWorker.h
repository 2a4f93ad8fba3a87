#pragma once
#include "engine/jobs/JobHandle.h"

#include <memory>
#include <string>
#include <unordered_set>

namespace Lexicrest
{

using WordSet = std::unordered_set<std::string>;

// Loads the extra-words dictionary as one job on the engine's worker pool. The text is moved
// into the job, which alone owns the text and the set it fills until the handle completes; the
// main thread then takes the set. The job holds nothing of the word game's, so the game may be
// destroyed while it runs.
class LoadExtraWordsWorker
{
public:
    // Schedules the job at once.
    explicit LoadExtraWordsWorker(std::string text);
    LoadExtraWordsWorker(const LoadExtraWordsWorker&) = delete;
    LoadExtraWordsWorker& operator=(const LoadExtraWordsWorker&) = delete;

    // Non-blocking.
    bool IsCompleted() const { return m_Handle.IsCompleted(); }
    // The finished set; none before the job completed, and after it was taken once.
    std::unique_ptr<WordSet> TakeWords();

    // One line per word: carriage returns removed, trimmed, lower-cased; a blank line gives
    // the empty word, which no spelled word equals.
    static void ParseInto(const std::string& text, WordSet& words);

private:
    // What the job owns while it runs: the worker's steps, Begin, DoWork until the stop.
    struct Job
    {
        std::string text;
        std::unique_ptr<WordSet> words;
        bool stopRequested = false;

        void Begin() { words = std::make_unique<WordSet>(); }
        void DoWork()
        {
            ParseInto(text, *words);
            stopRequested = true;
        }
        void Run()
        {
            Begin();
            while (!stopRequested)
                DoWork();
            text.clear();
            text.shrink_to_fit();
        }
    };

    std::shared_ptr<Job> m_Job;
    engine::JobHandle m_Handle;
};

} // namespace Lexicrest
