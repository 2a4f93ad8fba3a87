// autoplay-record FILE: prints what an autoplay run's record counts and whether it agrees with the
// stored progress in its end line; exits 1 when it does not.
#include "RecordCounts.h"

#include "game/services/ads/QuorvelKitAds.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: autoplay-record RUN.jsonl\n";
        return 2;
    }
    const RecordCounts counts = ReadRecord(argv[1], BK::SDKs::QuorvelKitAds::InterstitialCooldownSeconds);
    PrintCounts(std::cout, counts);
    return counts.faults.empty() ? 0 : 1;
}
