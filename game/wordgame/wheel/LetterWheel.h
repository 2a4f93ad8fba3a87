#pragma once
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/object/Ref.h"
#include "engine/render3d/Camera.h"
#include "engine/ui/EventInterfaces.h"
#include "game/wordgame/framework/ObjectPool.h"
#include "game/wordgame/framework/UIRectComponent.h"

#include <string>
#include <vector>

namespace engine
{
class Camera;
class Image;
} // namespace engine

namespace Lexicrest
{

struct ActiveLevel;
class LetterUI;
class UILine;

// The wheel's size and its letters' scale for a letter count.
struct ScaleInfo
{
    int letterCount = 0;
    float letterScale = 1.f;
    float rectTransformSize = 600.f;
};

// The word game's input: the level's letters on a circle. A press on a letter and a drag over
// others spells a word along a thick line; dragging back onto the previous letter takes the last
// one off. Releasing reports the word.
class LetterWheel : public UIRectComponent,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler
{
    ENGINE_COMPONENT(LetterWheel)
public:
    enum class State
    {
        Idle = 0,
        Selecting = 1,
    };

    LetterWheel() = default;
    LetterWheel(const LetterWheel& other);

    engine::Ref<UILine> uiLine;
    engine::Ref<engine::Image> backgroundCircleImage;
    engine::Ref<LetterUI> letterTemplate;
    float selectThreshold = 70.f;
    bool lineFollowsFinger = false;
    engine::Color normalTextColor = engine::Color::black;
    engine::Color selectedTextColor = engine::Color::white;
    std::vector<ScaleInfo> scaleInfos;

    engine::Event<const std::string&> OnWordSelected;
    engine::Event<const std::string&> OnSelectedLettersUpdated;
    engine::Event<bool> OnLetterScrambled; // true when animated

    void Initialize();
    void Setup(const ActiveLevel& level);
    void Scramble() { Scramble(true); }
    // Refused while selecting or while a shuffle animation runs.
    void Scramble(bool animate);
    std::string GetSelectedWord() const;
    void ClearSelectedLetters();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The n places on the circle, the first at the top, the others counter-clockwise.
    static std::vector<engine::Vector2> LetterPositions(int count, float radius);
    std::vector<engine::Vector2> PickRandomPositionsForLetters() const;
    // The selection with the finger at `localPoint` in the wheel's space.
    void UpdateSelection(const engine::Vector2& localPoint);

    State GetState() const { return state; }
    bool IsAnimatingLetters() const { return isAnimatingLetters; }
    const std::vector<engine::Ref<LetterUI>>& LetterUIs() const { return letterUIs; }
    const std::vector<engine::Ref<LetterUI>>& SelectedLetterUIs() const { return selectedLetterUIs; }
    engine::Camera* ScreenspaceCamera() const { return screenspaceCamera.Get(); }

    void RemapReferences(const engine::ReferenceRemap& remap) override;

private:
    void HandlePosition(const engine::Vector2& screenPosition);
    void AddLetter(LetterUI& letter);
    void RemoveLastLetter();
    void RedrawLine(const engine::Vector2* finger);
    void CreateLetters(const std::string& characters, const engine::Color& packColor,
                       const ScaleInfo* scaleInfo);
    engine::Routine ScrambleSequence(std::vector<engine::Vector2> positions);

    ObjectPool letterUIPool;
    std::vector<engine::Ref<LetterUI>> letterUIs;
    std::vector<engine::Ref<LetterUI>> selectedLetterUIs;
    State state = State::Idle;
    bool isAnimatingLetters = false;
    engine::Ref<engine::Camera> screenspaceCamera;
    engine::Color packColor = engine::Color::white;
    bool initialized = false;
};

} // namespace Lexicrest
