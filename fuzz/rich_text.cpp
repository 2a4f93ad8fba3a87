// Rich text: any text splits into characters that point into it, in order.
#include "FuzzSupport.h"

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = AsText(data, size);
    for (bool rich : {true, false})
    {
        const auto characters = engine::RichText::Parse(text, rich);
        std::size_t previous = 0;
        for (std::size_t i = 0; i < characters.size(); ++i)
        {
            // Empty text must therefore give no characters at all.
            FUZZ_CHECK(characters[i].sourceIndex < text.size());
            // Strictly rising, so no two characters share a source byte. The first is exempt, as
            // its index may be 0, the starting value of `previous`.
            FUZZ_CHECK(i == 0 || characters[i].sourceIndex > previous);
            previous = characters[i].sourceIndex;
        }
        // Without tags, there can be no more characters than bytes.
        if (!rich)
            FUZZ_CHECK(characters.size() <= text.size());
    }
    engine::RichText::StripTags(text);
    return 0;
}
