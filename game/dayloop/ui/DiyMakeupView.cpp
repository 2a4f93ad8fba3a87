/*
 * Runs the make-up menu's two rows of buttons, colours and brushes. LoadData picks the level's
 * palette and sets up the buttons already in the two containers, giving each a click handler that
 * carries its index. A click raises one shared event with the row and the index, then moves that
 * row's selection mark. Both rows start with their first button selected.
 */
#include "game/dayloop/ui/DiyMakeupView.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameDataController.h"
#include "game/core/LevelData.h"
#include "game/core/Singleton.h"
#include "game/core/TweenExt.h"
#include "game/core/assets/EyebrowLevelsRefs.h"
#include "game/dayloop/GameManager.h"

namespace
{
std::vector<engine::Ref<engine::Button>> ButtonsUnder(engine::Transform* container)
{
    std::vector<engine::Ref<engine::Button>> buttons;
    // Passing true takes in hidden buttons as well: surplus colour buttons are switched off below
    // and must be found again when a longer palette is loaded.
    if (container)
        for (engine::Button* button : container->GetGameObject()->GetComponentsInChildren<engine::Button>(true))
            buttons.emplace_back(button);
    return buttons;
}
} // namespace

void DiyMakeupView::OnEnable()
{
    if (engine::ScrollRect* strip = m_MakeUpColorScrollRect.Get())
        strip->SetNormalizedPosition(engine::Vector2(0.f, strip->NormalizedPosition().y));
    // Slightly delayed because the highlight copies a button's position, which the layout may
    // still change just after enabling. If no buttons are set up by then, the call does nothing.
    TweenExt::DOInvoke(this, 0.01f, [this] { ShowMakeupColorButtonHighlight(0); });
}

void DiyMakeupView::LoadData()
{
    const GameManager* manager = Singleton<GameManager>::Instance();
    const GameDataController* data = manager ? manager->m_GameData.Get() : nullptr;
    // The level counts sets from 1 and the table from 0, so a stored 3 asks for set 2; without
    // level data the first set is used.
    const int set = data && data->m_LevelData ? data->m_LevelData->diyEyeMakeup - 1 : 0;
    if (m_LevelsData)
        CreateMakeUpButtons(m_LevelsData->GetMakeUpData(set));
}

void DiyMakeupView::CreateMakeUpButtons(const std::vector<engine::Color>& data)
{
    m_MakeupColorButtons = ButtonsUnder(m_MakeUpColorsContainer.Get());
    for (size_t i = 0; i < m_MakeupColorButtons.size(); ++i)
    {
        engine::Button* button = m_MakeupColorButtons[i].Get();
        if (!button)
            continue;
        // Setting up again would otherwise stack a second handler on the button, and one click
        // would be reported twice.
        button->onClick.RemoveAllListeners();
        // With 5 colours and 8 buttons, buttons 0 to 4 are painted and shown and 5 to 7 are
        // hidden. Colours beyond the last button are not shown.
        if (i < data.size())
        {
            button->GetGameObject()->SetActive(true);
            if (engine::Graphic* graphic = button->TargetGraphic())
                graphic->SetColor(data[i]);
            button->onClick.AddListener([this, i] { MakeUpColorButtonClicked(int(i)); });
        }
        else
            button->GetGameObject()->SetActive(false);
    }
    // Hiding or showing buttons shifts the row, so it is laid out now, before the highlight reads
    // the first button's position.
    if (auto* row = dynamic_cast<engine::RectTransform*>(m_MakeUpColorsContainer.Get()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    ShowMakeupColorButtonHighlight(0);

    m_MakeupBrushTypeButtons = ButtonsUnder(m_MakeUpBrushesContainer.Get());
    for (size_t i = 0; i < m_MakeupBrushTypeButtons.size(); ++i)
        if (engine::Button* button = m_MakeupBrushTypeButtons[i].Get())
        {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, i] { MakeUpBrushButtonClicked(int(i)); });
        }
    SelectBrushButton(0);
}

void DiyMakeupView::ShowMakeupColorButtonHighlight(int index)
{
    engine::Transform* highlight = m_SelectedMakeUpColorHighlight.Get();
    if (!highlight || index < 0 || size_t(index) >= m_MakeupColorButtons.size() || !m_MakeupColorButtons[size_t(index)])
        return;
    highlight->GetGameObject()->SetActive(true);
    highlight->SetPosition(m_MakeupColorButtons[size_t(index)]->GetTransform()->Position());
}

void DiyMakeupView::SelectBrushButton(int index)
{
    // The chosen brush is marked by hiding its icon, so the previous one's icon comes back first.
    // Choosing the same brush again shows its icon and hides it once more.
    if (m_LastMakeupBrushIcon)
        m_LastMakeupBrushIcon->SetActive(true);
    if (index < 0 || size_t(index) >= m_MakeupBrushTypeButtons.size() || !m_MakeupBrushTypeButtons[size_t(index)])
        return;
    engine::Transform* button = m_MakeupBrushTypeButtons[size_t(index)]->GetTransform();
    for (int i = 0; i < button->ChildCount(); ++i)
        if (engine::GameObject* child = button->GetChild(i)->GetGameObject(); child->Name() == "Icon")
        {
            child->SetActive(false);
            m_LastMakeupBrushIcon = child;
            break;
        }
}

void DiyMakeupView::MakeUpColorButtonClicked(int index)
{
    // The first argument names the row, 0 for colours and 1 for brushes; listeners hear of the
    // click before the mark moves.
    m_ToolMenuButtonClicked.Invoke(0, index);
    ShowMakeupColorButtonHighlight(index);
}

void DiyMakeupView::MakeUpBrushButtonClicked(int index)
{
    m_ToolMenuButtonClicked.Invoke(1, index);
    SelectBrushButton(index);
}

void DiyMakeupView::RemapReferences(const engine::ReferenceRemap& remap)
{
    remap(m_MakeUpBrushesContainer);
    remap(m_MakeUpColorScrollRect);
    remap(m_SelectedMakeUpColorHighlight);
    remap(m_MakeUpColorsContainer);
    remap(m_LastMakeupBrushIcon);
    // The lists hold references of their own, so each entry is remapped in place.
    for (auto& button : m_MakeupColorButtons)
        remap(button);
    for (auto& button : m_MakeupBrushTypeButtons)
        remap(button);
}
