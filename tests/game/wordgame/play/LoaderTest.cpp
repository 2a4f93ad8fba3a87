#include "WordGameFixture.h"

#include "engine/jobs/JobSystem.h"
#include "game/wordgame/controller/LoadExtraWordsWorker.h"

#include <chrono>
#include <thread>

namespace wordgame_test
{
namespace
{
using Lexicrest::LoadExtraWordsWorker;
using Lexicrest::WordSet;

TEST(ExtraWordsLoader, LinesAreStrippedTrimmedAndLowerCased)
{
    WordSet words;
    LoadExtraWordsWorker::ParseInto("Art\r\n  rat \r\n\r\nTAR\nstar", words);
    EXPECT_EQ(words, WordSet({"art", "rat", "", "tar", "star"}));

    LoadExtraWordsWorker worker("one\r\ntwo\r\n");
    while (!worker.IsCompleted())
        std::this_thread::yield();
    std::unique_ptr<WordSet> taken = worker.TakeWords();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, WordSet({"one", "two", ""}));
    EXPECT_EQ(worker.TakeWords(), nullptr);
}

class LoaderTest : public WordGameFixture
{
};

TEST_F(LoaderTest, DestroyingTheWordGameWhileItsDictionaryLoadsIsSafe)
{
    // A long dictionary, so that the job is still running when the game goes.
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "word" + std::to_string(i) + "\r\n";
    UseCatalogue({Pack("P1", {Category("C1", 0, {Cross("a")})})}, std::move(text));
    Make(false);
    EXPECT_FALSE(game->ExtraWordsLoaded());
    engine::Object::DestroyImmediate(live);
    world.Step(3);
    // The job finishes on its own; nothing of the game is touched.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    while (engine::JobSystem::RunOneQueued())
    {
    }
    world.Step();
    SUCCEED();
}

} // namespace
} // namespace wordgame_test
