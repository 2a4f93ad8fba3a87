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
    // --sheet looks|cameras|targets (empty: one customer)
    std::string sheet;
    // --camera salon|0|1|2|3|4|cabinet|lipstick: the customer in the salon room, framed by the
    // game's camera rig (empty: the plain face camera of the chair scene)
    std::string camera;
    // --tier High|Medium|LowEnd: the device tier's image effects on the rig (empty: all on)
    std::string tier;
    // --start-transition: the level start from the salon, played from the first frame
    bool startTransition = false;
    // --teeth: the teeth model with braces; --walker: the customer walking in
    bool teeth = false;
    bool walker = false;
    // --eyebrows: the level's brows loaded and their extra hairs pulsing
    bool eyebrows = false;
    // --beard: a man's beard grown; --cut N: then N of its strands cut
    bool beard = false;
    int cut = 0;
    // --wrong-move Y: a wrong move of Y with the trimmer (the head tilts)
    bool wrongMove = false;
    float wrongMoveY = 0.f;

    static constexpr const char* kFaces[] = {"neutral", "smile", "sad", "shut", "wink", "gasp", "botox", "facefix",
                                            "look-left", "look-right"};
    static constexpr const char* kGuides[] = {"eyemakeup", "eyeliner", "waxstrip", "nosestrip", "lipbotox"};
    static constexpr const char* kSheets[] = {"looks", "cameras", "targets"};
    static constexpr const char* kCameras[] = {"salon", "0", "1", "2", "3", "4", "cabinet", "lipstick"};
    static constexpr const char* kTiers[] = {"High", "Medium", "LowEnd"};

    // The rig and the salon room are in the scene.
    bool UsesRig() const { return !camera.empty() || !tier.empty() || sheet == "cameras" || startTransition; }
};
