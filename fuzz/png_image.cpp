// PNG decoding; a picture that decodes encodes and decodes back to the same pixels.
#include "FuzzSupport.h"

#include "engine/platform/ImageConversion.h"
#include "engine/render3d/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWorld();
    const auto texture = engine::ImageConversion::LoadImage({data, size});
    // Refusing the data is a valid outcome; the checks below are for pictures that decode.
    if (!texture)
        return 0;
    FUZZ_CHECK(texture->Width() > 0 && texture->Height() > 0);
    // Both sides are widened before multiplying, so a huge picture cannot wrap round to a small
    // product and pass the limit.
    FUZZ_CHECK(std::uint64_t(texture->Width()) * std::uint64_t(texture->Height()) <=
               engine::ImageConversion::kMaxPixels);
    const auto again = engine::ImageConversion::LoadImage(engine::ImageConversion::EncodeToPNG(*texture));
    FUZZ_CHECK(again && again->GetPixels32() == texture->GetPixels32());
    return 0;
}
