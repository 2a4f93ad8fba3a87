#pragma once
#include <string>

// What the review aid (salon --headless --review) should show. Each field is one option.
struct ReviewOptions
{
    // --customer normal:K | vip:K (K counts from 0)
    bool vipCustomer = false;
    int customer = 0;
    // --level N: the level the customer is dressed for (1 to 5 have fixed looks); 0 when not
    // given: level 1 for one customer, 6 (every look drawn at random) for a sheet.
    int level = 0;
    // --face neutral|smile|sad|shut|wink|gasp|botox|facefix|look-left|look-right
    std::string face = "neutral";
    // --guide eyemakeup:I | eyeliner | waxstrip | nosestrip | lipbotox (empty: none)
    std::string guide;
    int guideShape = 0;
    // --sheet looks (empty: one customer)
    std::string sheet;

    static constexpr const char* kFaces[] = {"neutral", "smile", "sad", "shut", "wink", "gasp", "botox", "facefix",
                                            "look-left", "look-right"};
    static constexpr const char* kGuides[] = {"eyemakeup", "eyeliner", "waxstrip", "nosestrip", "lipbotox"};
    static constexpr const char* kSheets[] = {"looks"};
};
