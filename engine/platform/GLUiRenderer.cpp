/*
 * Draws the UI batches of one camera, or those without a camera, from buffers uploaded once per
 * list and frame. Draw walks the matching batches and their commands in list order, asks the
 * binder for a program when the material changes, and issues one indexed draw per command with its
 * own texture and scissor. The binder is held by reference and must outlive the renderer. On
 * return scissoring and blending are off and depth writes are on, while depth testing and face
 * culling stay disabled.
 */
#include "engine/platform/GLUiRenderer.h"

#include "engine/math/MathTypes.h"
#include "engine/platform/GL.h"
#include "engine/platform/GLMaterialBinder.h"
#include "engine/platform/GLProgram.h"
#include "engine/platform/GLTextureCache.h"
#include "engine/platform/GLVertexLayout.h"
#include "engine/render3d/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/UIDrawList.h"
#include "engine/render3d/Texture.h"

#include <cmath>
#include <cstddef>

namespace engine
{

GLUiRenderer::GLUiRenderer(GLMaterialBinder& binder) : m_Binder(binder)
{
    const int stride = sizeof(UIVertex);
    m_Array.Attribute(kAttributePosition, 3, GL_FLOAT, false, stride, offsetof(UIVertex, position));
    // Normalized bytes: the shader receives 255 as 1.0.
    m_Array.Attribute(kAttributeColor, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(UIVertex, color));
    m_Array.Attribute(kAttributeUv, 2, GL_FLOAT, false, stride, offsetof(UIVertex, uv0));
    glBindVertexArray(0);
}

void GLUiRenderer::Draw(const UIDrawList& list, const Camera* camera)
{
    // Checked before anything else, so a camera without UI costs no upload and no state change.
    bool any = false;
    for (const UIDrawBatch& batch : list.batches)
        any = any || (batch.camera == camera && batch.commandCount > 0);
    if (!any || list.indices.empty())
        return;
    // The list is the same for every camera of a frame: upload it once.
    const auto frame = static_cast<unsigned long long>(Time::FrameCount());
    // The address alone would not do: a list refilled in place keeps its address but needs
    // uploading in the next frame. In turn, changes made to a list after its first draw in a frame
    // do not reach the buffers.
    if (m_Uploaded != &list || m_UploadedFrame != frame)
    {
        m_Array.Upload(std::as_bytes(std::span(list.vertices)), std::as_bytes(std::span(list.indices)));
        m_Uploaded = &list;
        m_UploadedFrame = frame;
    }
    else
        m_Array.Bind();
    glVertexAttrib3f(kAttributeNormal, 0.f, 0.f, -1.f);
    // With no depth test, order alone decides what is on top: later commands cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that coverage adds up: alpha 0.5 over an opaque target
    // gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UIDrawBatch& batch : list.batches)
    {
        if (batch.camera != camera)
            continue;
        // Programs change only where the material does; most batches draw with one.
        const GLProgram* program = nullptr;
        // Starting over in each batch makes its first command bind again, which is what sets that
        // batch's view-projection. The null program also forces this when the first material is
        // null and so equals `bound`.
        const Material* bound = nullptr;
        for (std::uint32_t c = batch.firstCommand; c < batch.firstCommand + batch.commandCount; ++c)
        {
            const UIDrawCommand& command = list.commands[c];
            const Material* material = command.material.get();
            if (!program || material != bound)
            {
                GLShaderKind kind = m_Binder.KindOf(material, GLShaderKind::UI);
                if (kind != GLShaderKind::UI && kind != GLShaderKind::UIGlitch)
                    kind = GLShaderKind::UI;
                program = m_Binder.Bind(kind, material);
                bound = material;
                // The program stays null, so this command is skipped and the next one tries to
                // bind again.
                if (!program)
                    continue;
                program->SetMatrix("u_Model", Matrix4x4(1.f));
                program->SetMatrix("u_NormalMatrix", Matrix4x4(1.f));
                program->SetMatrix("u_ViewProjection", batch.viewProjection);
                program->SetFloat("u_Time", Time::UnscaledSeconds());
            }
            if (!program)
                continue;
            const Texture* texture = command.texture.get();
            glBindTexture(GL_TEXTURE_2D, texture ? m_Binder.Textures().Get(*texture) : m_Binder.Textures().White());
            // The texture cache makes R8 read as (r, 0, 0, 1), with no alpha of its own, so the
            // program is told when it samples one.
            program->SetFloat("u_Coverage", texture && texture->Pixels().Format() == TextureFormat::R8 ? 1.f : 0.f);
            if (command.clipped)
            {
                glEnable(GL_SCISSOR_TEST);
                const Rect& clip = command.clipRect;
                glScissor(GLint(std::floor(clip.x)), GLint(std::floor(clip.y)), GLsizei(std::ceil(clip.width)),
                          GLsizei(std::ceil(clip.height)));
            }
            else
                glDisable(GL_SCISSOR_TEST);
            // GL wants a byte offset into the bound index buffer: a first index of 6 becomes 24.
            glDrawElements(GL_TRIANGLES, GLsizei(command.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(size_t(command.firstIndex) * sizeof(std::uint32_t)));
        }
    }
    // The last command may have left its clip rect active, which would also cut later draws and
    // clears; likewise a depth clear has no effect while depth writes are off.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace engine
