#include "engine/platform/GLUiRenderer.h"

#include "engine/math/MathTypes.h"
#include "engine/platform/GL.h"
#include "engine/platform/GLMaterialBinder.h"
#include "engine/platform/GLProgram.h"
#include "engine/platform/GLTextureCache.h"
#include "engine/platform/GLVertexLayout.h"
#include "engine/time/Time.h"
#include "engine/ui/UIDrawList.h"
#include "engine/render3d/Texture.h"

#include <cmath>
#include <cstddef>

namespace engine
{

GLUiRenderer::GLUiRenderer(GLMaterialBinder& binder) : m_Binder(binder)
{
    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    const GLsizei stride = sizeof(UIVertex);
    glEnableVertexAttribArray(kAttributePosition);
    glVertexAttribPointer(kAttributePosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(kAttributeColor);
    glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(UIVertex, color)));
    glEnableVertexAttribArray(kAttributeUv);
    glVertexAttribPointer(kAttributeUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, uv0)));
    glVertexAttrib3f(kAttributeNormal, 0.f, 0.f, -1.f);
    glBindVertexArray(0);
}

GLUiRenderer::~GLUiRenderer()
{
    glDeleteVertexArrays(1, &m_Vao);
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteBuffers(1, &m_IndexBuffer);
}

void GLUiRenderer::Draw(const UIDrawList& list, const Camera* camera)
{
    bool any = false;
    for (const UIDrawBatch& batch : list.batches)
        any = any || (batch.camera == camera && batch.commandCount > 0);
    if (!any || list.indices.empty())
        return;
    const GLProgram* program = m_Binder.Bind(GLShaderKind::UI, nullptr);
    if (!program)
        return;
    glBindVertexArray(m_Vao);
    // The list is the same for every camera of a frame: upload it once.
    const auto frame = static_cast<unsigned long long>(Time::FrameCount());
    if (m_Uploaded != &list || m_UploadedFrame != frame)
    {
        glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UIVertex)), list.vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(std::uint32_t)),
                     list.indices.data(), GL_STREAM_DRAW);
        m_Uploaded = &list;
        m_UploadedFrame = frame;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program->SetMatrix("u_Model", Matrix4x4(1.f));
    program->SetMatrix("u_NormalMatrix", Matrix4x4(1.f));
    for (const UIDrawBatch& batch : list.batches)
    {
        if (batch.camera != camera)
            continue;
        program->SetMatrix("u_ViewProjection", batch.viewProjection);
        for (std::uint32_t c = batch.firstCommand; c < batch.firstCommand + batch.commandCount; ++c)
        {
            const UIDrawCommand& command = list.commands[c];
            const Texture* texture = command.texture.get();
            glBindTexture(GL_TEXTURE_2D, texture ? m_Binder.Textures().Get(*texture) : m_Binder.Textures().White());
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
            glDrawElements(GL_TRIANGLES, GLsizei(command.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(size_t(command.firstIndex) * sizeof(std::uint32_t)));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace engine
