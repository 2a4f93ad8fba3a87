/*
 * Feeds AudioClip with WAV bytes built in memory, plain float vectors and generator functions,
 * then checks the floats, sizes and log messages that come out. Wav puts a header and a chunk list
 * around raw sample bytes, which Bytes makes from typed values, so a case decides exactly what the
 * decoder meets. Clip positions count frames while buffers count floats, so a stereo clip has two
 * floats for each position. LogCapture objects are made just before the calls whose messages
 * matter.
 */
#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

using namespace engine;

namespace
{
// Builds a RIFF/WAVE file around raw sample bytes.
std::vector<std::uint8_t> Wav(int format, int channels, int frequency, int bits, const std::vector<std::uint8_t>& data,
                              bool extensible = false, int declaredDataSize = -1)
{
    std::vector<std::uint8_t> out;
    // Both number writers put the lowest byte first, as RIFF wants whatever the host's order is:
    // 40 goes out as 40, 0, 0, 0.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(std::uint8_t(v)); out.push_back(std::uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(t[i])); };
    const int fmtSize = extensible ? 40 : 16;
    tag("RIFF");
    u32(0); // readers must not trust this
    tag("WAVE");
    tag("LIST"); // an unrelated chunk of odd size, padded
    // The size field leaves out the pad byte, so it says 3 while four bytes follow. A reader that
    // steps by the bare size lands one byte before the fmt tag and loses its place.
    u32(3);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    tag("fmt ");
    u32(std::uint32_t(fmtSize));
    // 0xFFFE announces the extensible layout, in which the real format code stands in the first
    // two bytes of the subformat field further down.
    u16(std::uint16_t(extensible ? 0xFFFE : format));
    u16(std::uint16_t(channels));
    u32(std::uint32_t(frequency));
    // Bytes per second, then bytes per frame: 44100 Hz, 2 channels and 16 bits give 176400 and 4.
    u32(std::uint32_t(frequency * channels * bits / 8));
    u16(std::uint16_t(channels * bits / 8));
    u16(std::uint16_t(bits));
    if (extensible)
    {
        // The extension is 22 bytes long: 2 for the valid bits, 4 for the speaker mask and 16 for
        // the subformat. With its own 2-byte length and the basic 16 bytes that makes the 40 of
        // fmtSize.
        u16(22);
        u16(std::uint16_t(bits));
        u32(3);
        u16(std::uint16_t(format));
        out.insert(out.end(), 14, 0);
    }
    tag("data");
    // A negative size declares the true one; another value lets a header promise more than the
    // file holds. No pad byte follows data of odd length, so the 3-byte u8 case ends right after
    // its last sample.
    u32(std::uint32_t(declaredDataSize < 0 ? int(data.size()) : declaredDataSize));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Copies the values in the host's byte order, which is the order WAV data needs on a little-endian
// machine.
template <class T>
std::vector<std::uint8_t> Bytes(std::initializer_list<T> values)
{
    std::vector<std::uint8_t> out(values.size() * sizeof(T));
    std::memcpy(out.data(), values.begin(), out.size());
    return out;
}
} // namespace

TEST(AudioClip, DecodesEveryWavSampleFormat)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> wav;
        std::vector<float> expected;
    };
    // Integers are divided by half their range, so the lowest value is exactly -1 and the highest
    // falls just short of 1. Unsigned 8-bit is shifted first: 255 gives (255 - 128) / 128. The
    // 24-bit bytes 00 00 40 are 4194304, and over 8388608 that is 0.5.
    const std::vector<Case> cases = {
        {"u8", Wav(1, 1, 8000, 8, {0, 128, 255}), {-1.f, 0.f, 127.f / 128.f}},
        {"s16", Wav(1, 2, 44100, 16, Bytes<std::int16_t>({-32768, 16384, 0, 32767})),
         {-1.f, 0.5f, 0.f, 32767.f / 32768.f}},
        {"s24", Wav(1, 1, 48000, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}), {-1.f, 0.5f}},
        {"s32", Wav(1, 1, 48000, 32, Bytes<std::int32_t>({-1073741824})), {-0.5f}},
        {"f32", Wav(3, 1, 22050, 32, Bytes<float>({0.25f, -0.75f})), {0.25f, -0.75f}},
        {"f64", Wav(3, 1, 22050, 64, Bytes<double>({0.125})), {0.125f}},
        // Float samples outside [-1, 1] are clamped and NaN is silence; a clip holds no others.
        {"f32 out of range", Wav(3, 1, 22050, 32, Bytes<float>({std::nanf(""), INFINITY, -INFINITY, 3.f, -1e30f})),
         {0.f, 1.f, -1.f, 1.f, -1.f}},
        {"f64 out of range", Wav(3, 1, 22050, 64, Bytes<double>({1e300, -1e300, std::nan("")})), {1.f, -1.f, 0.f}},
        {"extensible s16", Wav(1, 1, 16000, 16, Bytes<std::int16_t>({-16384}), true), {-0.5f}},
    };
    for (const Case& c : cases)
    {
        auto clip = AudioClip::FromWav(c.name, c.wav);
        ASSERT_NE(clip, nullptr) << c.name;
        std::vector<float> samples(c.expected.size());
        ASSERT_TRUE(clip->GetData(samples, 0)) << c.name;
        for (size_t i = 0; i < samples.size(); ++i)
            EXPECT_NEAR(samples[i], c.expected[i], 1e-6f) << c.name << " sample " << i;
        // GetData was asked for just the expected number of floats, so this line is what catches a
        // clip that holds more. The stereo s16 case has 2 frames of 2 channels, 4 floats.
        EXPECT_EQ(clip->Samples() * clip->Channels(), int(c.expected.size())) << c.name;
    }
}

TEST(AudioClip, RejectsUnreadableWavWithALoggedReason)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<std::uint8_t> noData = Wav(1, 1, 8000, 16, {});
    // With no samples, the chunk's 4-byte tag and 4-byte size are the last bytes of the file, so
    // cutting 8 leaves a whole fmt chunk and nothing after it.
    noData.resize(noData.size() - 8); // drop the data chunk header
    const std::vector<Case> cases = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE file"},
        {"adpcm", Wav(2, 1, 8000, 4, {1, 2}), "unsupported sample format 2"},
        {"no data", noData, "no data chunk"},
        {"zero channels", Wav(1, 0, 8000, 16, {1, 2}), "bad format values"},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case, so that a message from an earlier one cannot satisfy the
        // checks.
        LogCapture log;
        EXPECT_EQ(AudioClip::FromWav(c.name, c.bytes), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(LogType::Error, c.reason)) << c.name;
        EXPECT_TRUE(log.Contains(LogType::Error, c.name)) << "the message names the clip";
    }
}

TEST(AudioClip, KeepsTheSamplesOfATruncatedDataChunk)
{
    LogCapture log;
    // The header promises 600 bytes, or 300 frames, but only 6 bytes follow. The 3 whole frames
    // are kept and the loss is a warning, not an error.
    auto clip = AudioClip::FromWav("cut", Wav(1, 1, 8000, 16, Bytes<std::int16_t>({100, 200, 300}), false, 600));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 3);
    EXPECT_TRUE(log.Contains(LogType::Warning, "cut short"));
}

TEST(AudioClip, LoadsAWavFileNamedAfterItsStem)
{
    const auto path = std::filesystem::temp_directory_path() / "salon_audio_test_click.wav";
    {
        auto bytes = Wav(1, 1, 8000, 16, Bytes<std::int16_t>({1, 2, 3, 4}));
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the clip is loaded from the path.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    auto clip = AudioClip::LoadWavFile(path);
    // Removed before the first assertion, so a failure leaves no file behind. The clip has to
    // answer without its file from here on, and the second load meets a missing one.
    std::filesystem::remove(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "salon_audio_test_click");
    EXPECT_FLOAT_EQ(clip->Length(), 4.f / 8000.f);

    LogCapture log;
    EXPECT_EQ(AudioClip::LoadWavFile(path), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot open"));
}

TEST(AudioClip, GeneratedClipKnowsItsLengthAndGuardsItsData)
{
    // 88200 interleaved floats over 2 channels are 44100 frames, one second at this rate.
    auto clip = AudioClip::Create("tone", std::vector<float>(44100 * 2, 0.1f), 2, 44100);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 44100);
    EXPECT_FLOAT_EQ(clip->Length(), 1.f);

    // While this buffer is held, SetData has to put its change into another one; writing in place
    // would turn the 0.1 read through it below into 0.5.
    auto before = clip->SampleData();
    const float chunk[] = {0.5f, -0.5f};
    // Offsets are in frames: 44099 is the last one, floats 88198 and 88199, and 44100 is already
    // past the end.
    EXPECT_TRUE(clip->SetData(chunk, 44099));
    EXPECT_EQ((*before)[44099 * 2], 0.1f) << "a voice holding the old data must not see the change";
    float back[2];
    EXPECT_TRUE(clip->GetData(back, 44099));
    EXPECT_EQ(back[1], -0.5f);

    LogCapture log;
    EXPECT_FALSE(clip->SetData(chunk, 44100));
    EXPECT_FALSE(clip->GetData(back, -1));
    EXPECT_EQ(log.Count(LogType::Error), 2);
    // Comes after the error count, so that a message logged here cannot disturb the expected 2.
    EXPECT_EQ(AudioClip::Create("bad", 10, 0, 44100), nullptr);
}

TEST(AudioClip, AGeneratedClipMakesItsSamplesAtTheFirstReadOfAnyKindAndOnlyOnce)
{
    // Each entry is the first read of a clip of its own, because a clip that has made its samples
    // can no longer show which call triggers the making.
    const std::pair<const char*, std::function<void(AudioClip&)>> reads[] = {
        {"Samples", [](AudioClip& clip) { EXPECT_EQ(clip.Samples(), 3); }},
        {"Length", [](AudioClip& clip) { EXPECT_FLOAT_EQ(clip.Length(), 3.f / 8000.f); }},
        {"SampleData", [](AudioClip& clip) { EXPECT_EQ(clip.SampleData()->size(), 6u); }},
        {"GetData",
         [](AudioClip& clip) {
             float last[2];
             // Frame 2 is floats 4 and 5, so the second channel reads 0.6. The seventh value, 0.7,
             // has no partner and is not part of the clip.
             EXPECT_TRUE(clip.GetData(last, 2));
             EXPECT_EQ(last[1], 0.6f);
         }},
        {"SetData",
         [](AudioClip& clip) {
             const float frame[] = {0.f, 0.f};
             // Writing counts as a read too: the samples have to exist before a part of them can
             // be replaced.
             EXPECT_TRUE(clip.SetData(frame, 2));
         }},
    };
    for (const auto& [name, read] : reads)
    {
        SCOPED_TRACE(name);
        int made = 0;
        // Two channels; the partial last frame is dropped, as Create drops it.
        auto clip = AudioClip::Generated("made", 2, 8000, [&made] {
            ++made;
            return std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
        });
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->Frequency(), 8000);
        // Channels and Frequency were given when the clip was set up, so asking for them must not
        // run the generator.
        EXPECT_EQ(made, 0);
        read(*clip);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(clip->Samples(), 3);
        EXPECT_EQ(made, 1);
    }
}
