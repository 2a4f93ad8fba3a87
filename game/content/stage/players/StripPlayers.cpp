/*
 * Two players that share one routine: each passes its tool's moving part and a spot on the
 * customer to a StripRoutine, and sets the phase to "done" once that reports the strip gone. They
 * differ in the tool, the spot and the test that allows peeling.
 */
#include "game/content/stage/players/StripPlayers.h"

#include "engine/render3d/SkinnedMeshRenderer.h"
#include "game/character/CharacterControls.h"
#include "game/character/face/CharacterFaceSkin.h"
#include "game/tools/framework/AbstractProcedure.h"
#include "game/tools/lipbotox/LipBotox.h"
#include "game/tools/waxstrip/WaxStrip.h"

namespace
{
// The wax strip and the applicator go 0.003 world units a finger pixel.
constexpr float kStripFeel = 0.003f;

// Null when another type of tool is current; Play then returns early and the routine's frame
// counts stand still.
template <class T> T* Shown(const StageView& view)
{
    return view.procedure ? dynamic_cast<T*>(view.procedure->CurrentTool()) : nullptr;
}

// The lips have swollen full, as the player sees them.
bool LipsFull(const StageView& view)
{
    const CharacterFaceSkin* face = view.customer ? view.customer->m_Face.Get() : nullptr;
    const engine::SkinnedMeshRenderer* skin = face ? face->m_FaceRenderer.Get() : nullptr;
    // The index is checked first, so a negative one never reaches the renderer. The limit sits
    // just under 100 so that a weight stopping a hair short still counts as full.
    return skin && face->lipBotoxId >= 0 && skin->GetBlendShapeWeight(face->lipBotoxId) >= 99.9f;
}
} // namespace

WaxStripPlayer::WaxStripPlayer() : StagePlayer(ToolType::Tool5), m_Strip(kStripFeel, [](const StageView&) { return true; }) {}

void WaxStripPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    WaxStrip* tool = Shown<WaxStrip>(view);
    if (!tool || !view.customer || !view.customer->waxStripContainer)
        return;
    if (m_Strip.Play(*this, view, finger, tool->m_Tool.Get(), view.customer->waxStripContainer->Position()))
        SetPhase("done");
}

LipBotoxPlayer::LipBotoxPlayer() : StagePlayer(ToolType::Tool10), m_Strip(kStripFeel, LipsFull) {}

void LipBotoxPlayer::Play(const StageView& view, engine::TouchScript& finger)
{
    LipBotox* tool = Shown<LipBotox>(view);
    if (!tool || !view.customer || !view.customer->lipBotoxContainer)
        return;
    if (m_Strip.Play(*this, view, finger, tool->m_Tool.Get(), view.customer->lipBotoxContainer->Position()))
        SetPhase("done");
}
