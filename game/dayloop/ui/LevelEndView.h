#pragma once
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/CharacterInfoModel.h"
#include "game/core/CommentsModel.h"
#include "game/core/ToolUnlockData.h"
#include "game/core/ui/BaseUIScreen.h"

#include <string>
#include <vector>

namespace engine
{
class Animator;
}
class GameplayWorldRefs;
class LevelEndRefs;

// The finished customer's post: before and after photographs, name, comment and cash. Its
// timeline advances the stored level number exactly once and then offers the done button. The
// same component walks the customer out and runs the two restart sequences, so it must sit on
// an object that stays active while the post is hidden.
class LevelEndView : public BaseUIScreen
{
    ENGINE_COMPONENT(LevelEndView)
public:
    // The comments by quality.
    struct Comments
    {
        std::vector<std::string> TopComments;
        std::vector<std::string> MidComments;
        std::vector<std::string> WorstComments;
    };

    static constexpr float MinimumRestartDelay = 0.5f;
    // Where the customer walks to, in her container.
    static constexpr engine::Vector3 ExitPoint{-10.55f, -0.03f, 0.f};

    void Awake() override;
    void OnDestroy() override;
    void Display() override;

    void SetCommentsData(const std::vector<CommentsModel>& comments);
    void AddCommentsData(const CommentsModel& comment);
    void AddCharacterInfoData(const CharacterInfoModel& info);
    void SetCharacterInfoData(std::vector<CharacterInfoModel> infos) { m_CharacterNames = std::move(infos); }

    void OnDoneButtonClicked();
    void OnCollectButtonClicked();
    void OnAdsButtonClicked();

    // False, doing nothing, without a customer animator; otherwise the walk-out starts.
    bool MoveCharacterOut();
    bool IsWalkingOut() const { return bool(m_WalkingOut); }
    // Closes the post and hands over to the game manager for the next customer.
    void RestartGame(float delay);
    void RestartGameVIPCustomerSkipped(float delay);

    void RemapReferences(const engine::ReferenceRemap& remap) override;

    engine::Event<> OnCollectButtonClickEvent;
    engine::Event<> OnAdsButtonClickEvent;
    engine::Event<> OnDoneButtonClickEvent;
    engine::Ref<LevelEndRefs> refs;
    float m_LevelProgress = 1.f;
    int m_DayNumber = 0;
    int m_GiftUnlockLevel = -1;
    int m_LevelCashReward = 0;
    int m_VIPBonusCashReward = 0;
    ToolUnlockData m_ToolUnlockData;
    std::vector<std::string> m_Names;
    Comments m_Comments;
    std::vector<CommentsModel> m_commentsList;
    std::vector<CharacterInfoModel> m_CharacterNames;
    engine::Ref<engine::GameObject> characterGO;
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<GameplayWorldRefs> gameplayWorldRefs;
    bool isBlurSupported = false;

private:
    engine::Routine Timeline();
    void UpdateView();
    // With every tool unlocked: the next tool skin becomes the reward the bar works towards.
    // False when every skin is owned already.
    bool RewardNextSkin();
    void ShowToolProgress();
    void ShowVIPBonusCash();
    void PlaySmileyAnimation();
    static void Punch(engine::Transform* transform, float strength, float seconds);
    engine::Routine WalkOut();
    engine::Routine Restart(float delay);
    engine::Routine RestartVIPCustomerSkipped(float delay);
    // Materials frozen in their treated state, then the post's effects and backdrop cleared.
    void ClearEffects();
    void AnimateCoins(const engine::GameObject* origin, int amount);

    // The customer of the walk-out running, whose tweens a restart completes first.
    engine::Ref<engine::GameObject> m_WalkingOut;
    int m_SettingsToken = 0;
};
