/*
 * Draws cameras, full-screen passes and overlays into an off-screen screen target or into render
 * textures, then presents the result. BeginFrame clears the screen target, RenderCamera and Blit
 * draw into whichever target TargetFor or PrepareScreen supplies, and EndFrame adds the overlays,
 * presents and sweeps the caches. Colour textures belong to the texture cache and are only lent to
 * the framebuffers. The GL state is shared by all these passes, so each one sets what it needs and
 * puts back the write masks it changed.
 */
#include "engine/platform/GLRenderBackend.h"

#include "engine/core/Screen.h"
#include "engine/log/Debug.h"
#include "engine/platform/GL.h"
#include "engine/platform/ImGuiLayer.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/RenderTexture.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace engine
{
namespace
{
constexpr int kSweepInterval = 120; // frames between drops of GPU copies whose assets are gone

// Rounds the edges and derives the size from them, so neighbouring cameras leave no gap or
// overlap. Two views meeting at 100.5 on a 201 pixel wide screen both round that edge to 101 and
// get widths of 101 and 100.
void SetViewport(const Camera& camera)
{
    const Rect rect = camera.PixelRect();
    const GLint x = GLint(std::lround(rect.XMin())), y = GLint(std::lround(rect.YMin()));
    const GLsizei width = GLsizei(std::lround(rect.XMax())) - x, height = GLsizei(std::lround(rect.YMax())) - y;
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
}

void Clear(const Camera& camera)
{
    const CameraClearFlags flags = camera.ClearFlags();
    if (flags == CameraClearFlags::Nothing)
        return;
    // Depth is cleared for every flag except Nothing; colour only for SolidColor and Skybox, both
    // with the background colour.
    GLbitfield mask = GL_DEPTH_BUFFER_BIT;
    if (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox)
    {
        const Color& color = camera.BackgroundColor();
        glClearColor(color.r, color.g, color.b, color.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    // glClear ignores the viewport but obeys the scissor box and the write masks. The scissor
    // keeps the clear inside this camera's rectangle, and the masks must be open or the clear
    // would leave old values behind.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
}
} // namespace

// The initialisers rely on the member order in the class: the context comes first because the
// description is read from it, and the caches precede the binder and renderers that take
// references to them. Destruction runs in reverse, so the context outlives them all.
GLRenderBackend::GLRenderBackend(std::unique_ptr<GLContext> context)
    : m_Context(std::move(context)), m_Description(m_Context->Description()), m_Binder(m_Shaders, m_Textures),
      m_Scene(m_Binder, m_Meshes), m_Ui(m_Binder)
{
    SystemInfo::SetGraphicsDevice(m_Context->Device());
    m_UnusedAssetsRelease = Resources::AddUnusedAssetsRelease([this] {
        // SweepCaches increments before it compares, so 120 becomes 121 and the sweep runs at once
        // instead of waiting out the interval.
        m_FramesSinceSweep = kSweepInterval;
        m_Context->MakeCurrent();
        SweepCaches();
    });
}

GLRenderBackend::~GLRenderBackend()
{
    // The callback captures this, so it must be gone before the members it uses.
    Resources::RemoveUnusedAssetsRelease(m_UnusedAssetsRelease);
    // The members free their GL objects after this body, with the context still current.
    m_Context->MakeCurrent();
    // Pixels still only on the GPU come home first: the next backend has no copy of them.
    for (auto& [id, entry] : m_Targets)
        if (entry.handle && entry.handle->alive && entry.texture && entry.texture->PixelsBehindGpu())
            entry.target->Read(entry.texture->ReadBackBuffer());
    m_Targets.clear();
    if (m_FullScreenArray)
        glDeleteVertexArrays(1, &m_FullScreenArray);
}

// Keeps the screen texture at the Screen's size. A new size replaces m_ScreenImage, so a pointer
// handed out earlier by ScreenImage() doesn't outlive the change unless someone else shares
// ownership.
bool GLRenderBackend::PrepareScreen()
{
    const int width = Screen::Width(), height = Screen::Height();
    if (!m_ScreenImage || m_ScreenImage->Width() != width || m_ScreenImage->Height() != height)
    {
        m_ScreenImage = std::make_shared<RenderTexture>(width, height, 24);
        m_ScreenImage->SetName("Screen");
    }
    return m_Screen.Prepare(width, height, m_Textures.Get(*m_ScreenImage));
}

RenderTexture* GLRenderBackend::ScreenImage()
{
    m_Context->MakeCurrent();
    return PrepareScreen() ? m_ScreenImage.get() : nullptr;
}

void GLRenderBackend::BeginFrame()
{
    m_Context->MakeCurrent();
    if (!PrepareScreen())
        return;
    m_Screen.Bind();
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GLRenderTarget* GLRenderBackend::TargetFor(RenderTexture& texture)
{
    // The screen image is routed to m_Screen and gets no entry in m_Targets, which is why ReadBack
    // tests for it separately.
    if (&texture == m_ScreenImage.get())
        return PrepareScreen() ? &m_Screen : nullptr;
    Target& entry = m_Targets[texture.InstanceId()];
    if (!entry.target)
    {
        entry.target = std::make_unique<GLRenderTarget>();
        entry.handle = texture.Handle();
        entry.texture = &texture;
    }
    // The camera draws into the very texture materials sample; what it held before shows
    // where the camera does not clear.
    const unsigned color = m_Textures.Get(texture);
    // Runs on each use, so a changed size, depth format or colour texture rebuilds the
    // framebuffer; otherwise it returns early.
    if (!entry.target->Prepare(texture.Width(), texture.Height(), color, texture.DepthBits()))
        return nullptr;
    return entry.target.get();
}

void GLRenderBackend::RenderCamera(Camera& camera)
{
    m_Context->MakeCurrent();
    RenderTexture* texture = camera.TargetTexture().get();
    GLRenderTarget* target = nullptr;
    if (texture)
    {
        if (texture->Width() <= 0 || texture->Height() <= 0)
            return;
        target = TargetFor(*texture);
    }
    else if (PrepareScreen())
        target = &m_Screen;
    if (!target)
        return;
    target->Bind();
    // Must follow Bind, which resets the viewport to the whole target.
    SetViewport(camera);
    Clear(camera);
    m_Scene.Draw(camera);
    if (const UISystem* ui = UISystem::Find())
        m_Ui.Draw(ui->DrawList(), &camera);
    // Marked only after the last draw into the texture, the UI included.
    if (texture)
    {
        texture->MarkDrawnOnGpu();
        m_Textures.MarkCurrent(*texture);
    }
    else
        m_ScreenDrawn = true;
}

void GLRenderBackend::Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass,
                           const Rect& screenRect)
{
    m_Context->MakeCurrent();
    // Sampling a texture while it is attached to the framebuffer being drawn gives undefined
    // results in GL.
    if (destination == &source)
    {
        Debug::LogError("Graphics.Blit: " + source.Name() + " cannot be drawn into itself");
        return;
    }
    // The source's GPU copy first: binding the destination may be what lends it a framebuffer.
    const GLShaderKind kind = material ? m_Binder.KindOf(material, GLShaderKind::BlitCopy) : GLShaderKind::BlitCopy;
    if (!IsFullScreen(kind))
    {
        Debug::LogError("Graphics.Blit: " + material->GetShader()->Name() + " is not a full-screen shader");
        return;
    }
    m_Textures.Get(source);
    GLRenderTarget* target = destination ? TargetFor(*destination) : (PrepareScreen() ? &m_Screen : nullptr);
    if (!target)
        return;
    target->Bind();
    // screenRect counts only for the screen; a texture destination keeps the full viewport set by
    // Bind.
    if (!destination)
    {
        const GLint x = GLint(std::lround(screenRect.XMin())), y = GLint(std::lround(screenRect.YMin()));
        glViewport(x, y, GLsizei(std::lround(screenRect.XMax())) - x, GLsizei(std::lround(screenRect.YMax())) - y);
    }
    const GLProgram* program = m_Binder.Bind(kind, material, &source, pass);
    if (!program)
        return;
    // The floor of 1 avoids dividing by zero for an empty source. A 256 x 128 source gives (1/256,
    // 1/128, 256, 128).
    const float width = float(std::max(source.Width(), 1)), height = float(std::max(source.Height(), 1));
    program->SetVector("_MainTex_TexelSize", Vector4(1.f / width, 1.f / height, width, height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    // The core profile refuses to draw without a bound vertex array, even when no attributes are
    // read, so an empty one is made on first use.
    if (!m_FullScreenArray)
        glGenVertexArrays(1, &m_FullScreenArray);
    glBindVertexArray(m_FullScreenArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth writes go back on because a later glClear of the depth buffer would otherwise do
    // nothing.
    glDepthMask(GL_TRUE);
    if (destination)
    {
        destination->MarkDrawnOnGpu();
        m_Textures.MarkCurrent(*destination);
    }
    else
        m_ScreenDrawn = true;
}

bool GLRenderBackend::ReadBack(RenderTexture& texture)
{
    if (&texture == m_ScreenImage.get())
    {
        m_Context->MakeCurrent();
        m_Screen.Read(texture.ReadBackBuffer());
        return true;
    }
    auto it = m_Targets.find(texture.InstanceId());
    if (it == m_Targets.end() || !it->second.target)
        return false;
    m_Context->MakeCurrent();
    it->second.target->Read(texture.ReadBackBuffer());
    return true;
}

void GLRenderBackend::DrawOverlays()
{
    // The null camera sets this pass apart from the one in RenderCamera, which hands over the same
    // draw list with its camera.
    if (const UISystem* ui = UISystem::Find())
        m_Ui.Draw(ui->DrawList(), nullptr);
    if (Engine::HasCurrent())
        if (ImGuiLayer* layer = Engine::Current().FindService<ImGuiLayer>())
            if (ImDrawData* data = layer->DrawData())
                m_ImGui.Draw(*layer, *data);
}

void GLRenderBackend::Present()
{
    int width = 0, height = 0;
    if (!m_Context->HasDefaultFramebuffer() || !m_Context->DrawableSize(width, height))
    {
        // Nothing is swapped headless, so a software driver would gather frame after frame of
        // draws before it rasterises any (about 0.6 MiB a frame): the frame is finished here.
        glFinish();
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Screen.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretches the screen target to the window's drawable size: 1280 x 720 shown on 2560 x 1440
    // is doubled each way. GL allows linear filtering here because only colour is copied.
    glBlitFramebuffer(0, 0, m_Screen.Width(), m_Screen.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_Context->SwapBuffers();
}

void GLRenderBackend::EndFrame()
{
    m_Context->MakeCurrent();
    if (!PrepareScreen())
        return;
    m_Screen.Bind();
    // The overlays go in before Present, so they are part of the image shown and of a later
    // ReadScreen.
    DrawOverlays();
    m_ScreenDrawn = true;
    Present();
    SweepCaches();
}

void GLRenderBackend::SweepCaches()
{
    // Counting from 0, the 120th call reaches the interval and sweeps.
    if (++m_FramesSinceSweep < kSweepInterval)
        return;
    m_FramesSinceSweep = 0;
    // Framebuffers of dead textures go first, since they borrow their colour textures from the
    // cache swept next.
    std::erase_if(m_Targets, [](const auto& item) { return item.second.handle && !item.second.handle->alive; });
    m_Textures.Sweep();
    m_Meshes.Sweep();
}

void GLRenderBackend::Finish()
{
    m_Context->MakeCurrent();
    glFinish();
}

bool GLRenderBackend::ReadScreen(PixelBuffer& out)
{
    // False until a camera, a blit or EndFrame has drawn to the screen; the clear in BeginFrame
    // alone doesn't count.
    if (!m_ScreenDrawn)
        return false;
    m_Context->MakeCurrent();
    out.Reset(m_Screen.Width(), m_Screen.Height(), TextureFormat::RGBA32);
    m_Screen.Read(out);
    return true;
}

bool GLRenderBackend::BlitScreen(RenderTexture& target)
{
    if (!m_ScreenDrawn || !m_ScreenImage || &target == m_ScreenImage.get())
        return false;
    m_Context->MakeCurrent();
    GLRenderTarget* destination = TargetFor(target);
    if (!destination)
        return false;
    // Opaque, as a read of the screen is: alpha one first, then the pass writes only colour.
    destination->Bind();
    // A scissor box left enabled would limit the clear to part of the target.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    // Blit leaves the colour mask alone, so the alpha of one written by the clear survives. The
    // empty Rect is not read, because there is a destination.
    Blit(*m_ScreenImage, &target, nullptr, 0, Rect());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return true;
}

} // namespace engine
