#include "engine/platform/GLImGuiRenderer.h"

#include "engine/platform/GL.h"
#include "engine/platform/GLMaterialBinder.h"
#include "engine/platform/GLProgram.h"
#include "engine/platform/GLTextureCache.h"
#include "engine/platform/GLVertexLayout.h"
#include "engine/platform/ImGuiLayer.h"

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>

namespace engine
{

GLImGuiRenderer::GLImGuiRenderer(GLMaterialBinder& binder) : m_Binder(binder)
{
    const int stride = sizeof(ImDrawVert);
    m_Array.Attribute(kAttributePosition, 2, GL_FLOAT, false, stride, offsetof(ImDrawVert, pos));
    m_Array.Attribute(kAttributeUv, 2, GL_FLOAT, false, stride, offsetof(ImDrawVert, uv));
    m_Array.Attribute(kAttributeColor, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(ImDrawVert, col));
    glBindVertexArray(0);
}

GLImGuiRenderer::~GLImGuiRenderer()
{
    if (m_FontTexture)
        glDeleteTextures(1, &m_FontTexture);
}

void GLImGuiRenderer::Draw(ImGuiLayer& layer, const ImDrawData& data, int width, int height)
{
    if (m_FontTexture == 0 || layer.FontTexture() != m_FontTexture)
    {
        unsigned char* pixels = nullptr;
        int fontWidth = 0, fontHeight = 0;
        layer.FontPixels(pixels, fontWidth, fontHeight);
        if (!m_FontTexture)
            glGenTextures(1, &m_FontTexture);
        glBindTexture(GL_TEXTURE_2D, m_FontTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, fontWidth, fontHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        layer.SetFontTexture(m_FontTexture);
    }
    const GLProgram* program = m_Binder.Bind(GLShaderKind::UI, nullptr);
    if (!program)
        return;
    // ImGui's y runs down from the top of the screen.
    program->SetMatrix("u_ViewProjection", glm::ortho(0.f, float(width), float(height), 0.f, -1.f, 1.f));
    program->SetMatrix("u_Model", Matrix4x4(1.f));
    program->SetMatrix("u_NormalMatrix", Matrix4x4(1.f));
    program->SetFloat("u_Coverage", 0.f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (int n = 0; n < data.CmdListsCount; ++n)
    {
        const ImDrawList* list = data.CmdLists[n];
        m_Array.Upload(std::as_bytes(std::span(list->VtxBuffer.Data, size_t(list->VtxBuffer.Size))),
                       std::as_bytes(std::span(list->IdxBuffer.Data, size_t(list->IdxBuffer.Size))));
        for (const ImDrawCmd& command : list->CmdBuffer)
        {
            if (command.UserCallback)
            {
                if (command.UserCallback != ImDrawCallback_ResetRenderState)
                    command.UserCallback(list, &command);
                continue;
            }
            const ImVec4 clip = command.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y)
                continue;
            glScissor(GLint(clip.x), GLint(float(height) - clip.w), GLsizei(clip.z - clip.x), GLsizei(clip.w - clip.y));
            const auto texture = static_cast<GLuint>(reinterpret_cast<intptr_t>(command.GetTexID()));
            glBindTexture(GL_TEXTURE_2D, texture ? texture : m_Binder.Textures().White());
            glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(command.ElemCount), indexType,
                                     reinterpret_cast<void*>(size_t(command.IdxOffset) * sizeof(ImDrawIdx)),
                                     GLint(command.VtxOffset));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace engine
