/*
 * Hands the keys to the ads wrapper as the object awakens.
 */
#include "game/services/ads/MediationAdsInit.h"

#include "game/services/ads/QuorvelKitAds.h"

void MediationAdsInit::Awake()
{
    BK::SDKs::QuorvelKitAds::LoadAds(MediationKeys);
}
