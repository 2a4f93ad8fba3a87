/*
 * Builds the extra-words set away from the main thread: the constructor moves the text into a job
 * and schedules it, the job runs ParseInto, and the caller polls IsCompleted until TakeWords hands
 * over the set.
 */
#include "game/wordgame/controller/LoadExtraWordsWorker.h"

#include "engine/jobs/JobSystem.h"

#include <algorithm>
#include <cctype>

namespace Lexicrest
{

LoadExtraWordsWorker::LoadExtraWordsWorker(std::string text) : m_Job(std::make_shared<Job>())
{
    m_Job->text = std::move(text);
    // The lambda holds its own reference to the job, so the text and set outlive a worker
    // destroyed early.
    m_Handle = engine::JobSystem::Schedule([job = m_Job] { job->Run(); });
}

std::unique_ptr<WordSet> LoadExtraWordsWorker::TakeWords()
{
    if (!m_Job || !IsCompleted())
        return nullptr;
    std::unique_ptr<WordSet> words = std::move(m_Job->words);
    m_Job.reset();
    return words;
}

void LoadExtraWordsWorker::ParseInto(const std::string& text, WordSet& words)
{
    size_t start = 0;
    std::string word;
    // With <= a text ending in a newline, or an empty one, still yields a last empty line.
    while (start <= text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        word.clear();
        for (size_t i = start; i < end; ++i)
            if (text[i] != '\r')
                word.push_back(char(std::tolower(static_cast<unsigned char>(text[i]))));
        const auto notSpace = [](char c) { return !std::isspace(static_cast<unsigned char>(c)); };
        const auto first = std::find_if(word.begin(), word.end(), notSpace);
        // On an all-blank line first is the end and last the beginning, so the test below picks
        // the empty word.
        const auto last = std::find_if(word.rbegin(), word.rend(), notSpace).base();
        words.emplace(first < last ? std::string(first, last) : std::string());
        start = end + 1;
    }
}

} // namespace Lexicrest
