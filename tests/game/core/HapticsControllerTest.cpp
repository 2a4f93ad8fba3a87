/*
 * Tests the path of a haptic pulse from the game's three strengths through the stored on/off
 * switch to the device. HapticsController holds the switch and picks a preset; HapticFeedback
 * records the pulse and hands it to a backend if one is set. The record and the backend are
 * static, so the tests read results from there and take their fake device out again.
 */
#include "game/core/HapticsController.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/services/HapticFeedback.h"

#include <gtest/gtest.h>

namespace
{
// Writes into a vector owned by the test, because SetBackend takes ownership of the fake itself.
// That vector must outlive the backend.
class FakeDevice : public HapticBackend
{
public:
    explicit FakeDevice(bool supported, std::vector<HapticPreset>* played)
        : m_Supported(supported), m_Played(played)
    {
    }
    bool IsSupported() const override { return m_Supported; }
    void Play(HapticPreset preset) override { m_Played->push_back(preset); }

private:
    bool m_Supported;
    std::vector<HapticPreset>* m_Played;
};

// Drops the frame numbers, leaving the order of presets to compare.
std::vector<HapticPreset> Recorded()
{
    std::vector<HapticPreset> presets;
    for (const HapticFeedback::Pulse& pulse : HapticFeedback::RecordedPulses())
        presets.push_back(pulse.preset);
    return presets;
}

void PulseAll()
{
    HapticsController::HeavyHapticImpact();
    HapticsController::MediumHapticImpact();
    HapticsController::LowHapticImpact();
}
} // namespace

TEST(HapticsController, PresetsBehindTheSwitchAndTheDeviceSupport)
{
    engine::TestWorld world;
    PulseAll(); // before Initialize the switch is off
    EXPECT_TRUE(Recorded().empty());

    HapticsController::Initialize(); // missing key means on
    EXPECT_TRUE(HapticsController::HapticsState());
    PulseAll();
    using P = HapticPreset;
    // The strengths do not map by name: heavy plays the medium preset, and medium and low both
    // play the light one.
    EXPECT_EQ(Recorded(), (std::vector<P>{P::MediumImpact, P::LightImpact, P::LightImpact}));

    HapticsController::SetHapticsState(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Haptics", -1), 0);
    PulseAll();
    EXPECT_EQ(Recorded().size(), 3u);

    HapticsController::SetHapticsState(true);
    std::vector<HapticPreset> played;
    HapticFeedback::SetBackend(std::make_unique<FakeDevice>(false, &played));
    // A device without support blocks the pulse before it is recorded, so the count stays at 3.
    PulseAll();
    EXPECT_EQ(Recorded().size(), 3u);
    HapticFeedback::SetBackend(std::make_unique<FakeDevice>(true, &played));
    HapticsController::HeavyHapticImpact();
    // Takes the fake out before the vector it points to goes out of scope.
    HapticFeedback::SetBackend(nullptr);
    EXPECT_EQ(played, (std::vector<P>{P::MediumImpact}));
    // Three pulses from the first round plus the one on the supported device.
    EXPECT_EQ(Recorded().size(), 4u);
}

TEST(HapticsController, OnlyAStoredOneIsOn)
{
    for (const auto& [stored, on] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}})
    {
        // A new world for each value keeps pulses and stored settings of the previous one out of
        // the count.
        engine::TestWorld world;
        engine::PlayerPrefs::SetInt("Haptics", stored);
        HapticsController::Initialize();
        EXPECT_EQ(HapticsController::HapticsState(), on) << stored;
        HapticsController::LowHapticImpact();
        EXPECT_EQ(HapticFeedback::RecordedPulses().size(), on ? 1u : 0u) << stored;
    }
}

TEST(HapticsController, ALongRunsRecordKeepsItsLatestPulsesInOrderAndStaysBounded)
{
    engine::TestWorld world;
    const size_t kept = HapticFeedback::kKeptPulses;
    for (size_t i = 0; i < 10 * kept; ++i)
    {
        // The presets alternate, and the last index, 10 * kept - 1, is odd, so the final pulse
        // must be a light one.
        HapticFeedback::Play(i % 2 ? HapticPreset::LightImpact : HapticPreset::HeavyImpact);
        // One frame per pulse gives neighbouring pulses consecutive frame numbers, so the check at
        // the end notices a lost or misplaced pulse.
        world.Step();
        // The record may grow to twice the kept number before old pulses go, but not beyond.
        ASSERT_LT(HapticFeedback::RecordedPulses().size(), 2 * kept + 1);
    }
    const std::vector<HapticFeedback::Pulse>& pulses = HapticFeedback::RecordedPulses();
    ASSERT_GE(pulses.size(), kept);
    EXPECT_EQ(pulses.back().preset, HapticPreset::LightImpact);
    for (size_t i = 1; i < pulses.size(); ++i)
        ASSERT_EQ(pulses[i].frame, pulses[i - 1].frame + 1) << "the latest pulses, oldest first, none missing";
}
