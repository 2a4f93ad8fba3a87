#pragma once
#include "engine/object/Behaviour.h"

// Counts the runs in which the sister-game cross-promotion could show, and logs the wrapper's
// cross-promotion requests. The screen itself is RingmoorCrossPromoView.
class MediationCrossPromoManager : public engine::Behaviour
{
    ENGINE_COMPONENT(MediationCrossPromoManager)
public:
    static constexpr const char* SessionCountKey = "CrossPromoSessionCount";

    // Set from the second run on; nothing reads it.
    static inline bool canShowCrossPromo = false;

    void Awake() override { Init(); }
    // Logs "CrossPromoInit" and counts this run.
    void Init();

    static void ShowCrossPromo();
    static void HideCrossPromo() {}
};
