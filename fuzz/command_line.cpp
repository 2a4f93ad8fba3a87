// The app's command line: arguments are the input split at NUL bytes.
#include "FuzzSupport.h"

#include "app/AppOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args = SplitAt(AsText(data, size), '\0', 64);
    args.insert(args.begin(), "salon");
    std::vector<char*> argv;
    // Pointers are taken only once `args` is complete, since inserting the program name moves the
    // strings.
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    AppOptions options;
    std::string error;
    // The count passed leaves out the closing null. Success must leave `error` empty and failure
    // must fill it.
    if (AppOptions::Parse(int(args.size()), argv.data(), options, error))
        FUZZ_CHECK(error.empty() && options.frames >= -1);
    else
        FUZZ_CHECK(!error.empty());
    return 0;
}
