#pragma once
#include "engine/object/Ref.h"
#include "game/core/ui/BaseUIScreen.h"

class RateUsViewRefs;

// The rating prompt, shown at a level end until the player answers it once, either way
// ("RatingMenu" 1, or absent, until then; 0 after). Accept opens the store's review page for
// this game; No thanks is held back for the first 3 s of each showing while a spinner turns.
class RateUsView : public BaseUIScreen
{
    ENGINE_COMPONENT(RateUsView)
public:
    static constexpr const char* StoreLink = "market://details?id={0}&showAllReviews=true";
    static constexpr const char* RatingMenuKey = "RatingMenu";
    static constexpr float NoThanksDelay = 3.f;

    void OnEnable() override;
    void OnDisable() override;
    void Display() override;
    void AnimateOnOpen() override;

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Ref<RateUsViewRefs> m_Refs;

private:
    void OnAccept();
    void OnNoThanks();
};
