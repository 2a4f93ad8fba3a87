// WAV decoding: whatever the file holds, a clip's samples are finite and within [-1, 1].
#include "FuzzSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWorld();
    const engine::WavDecoder::Result result = engine::WavDecoder::Decode({data, size});
    for (float sample : result.samples)
        FUZZ_CHECK(std::isfinite(sample) && sample >= -1.f && sample <= 1.f);
    if (const auto clip = engine::AudioClip::FromWav("fuzz", {data, size}))
        FUZZ_CHECK(clip->Length() >= 0.f);
    return 0;
}
