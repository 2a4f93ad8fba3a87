/*
 * Manages a framebuffer, its depth buffer and a colour texture that is either owned or borrowed.
 * Prepare keeps the current objects when the request matches them and otherwise releases and
 * rebuilds everything. It has to succeed before Bind or Read can be of use, and m_OwnsColor
 * decides whether Release may delete the colour texture.
 */
#include "engine/platform/GLRenderTarget.h"

#include "engine/log/Debug.h"
#include "engine/platform/GL.h"
#include "engine/render3d/PixelBuffer.h"

#include <string>

namespace engine
{

GLRenderTarget::~GLRenderTarget() { Release(); }

// Zeroes every field, so it can be called repeatedly and the next Prepare builds afresh. A
// borrowed colour texture is forgotten, not deleted.
void GLRenderTarget::Release()
{
    if (m_Framebuffer)
        glDeleteFramebuffers(1, &m_Framebuffer);
    if (m_Depth)
        glDeleteRenderbuffers(1, &m_Depth);
    if (m_OwnsColor && m_Color)
        glDeleteTextures(1, &m_Color);
    m_Framebuffer = m_Depth = m_Color = 0;
    m_OwnsColor = false;
    m_Width = m_Height = m_DepthBits = 0;
}

bool GLRenderTarget::Prepare(int width, int height, unsigned colorTexture, int depthBits)
{
    // 0 asks for an owned texture, so it matches any owned one; a borrowed texture must be the
    // very same GL name.
    const bool sameColor = colorTexture == 0 ? m_OwnsColor : (!m_OwnsColor && m_Color == colorTexture);
    // Only the depth format counts: 17 bits and 24 make the same buffer.
    auto depthKind = [](int bits) { return bits <= 0 ? 0 : bits <= 16 ? 16 : 24; };
    // An early return binds nothing, while a rebuild leaves the new framebuffer bound. Callers
    // therefore bind explicitly before drawing.
    if (m_Framebuffer && width == m_Width && height == m_Height && sameColor &&
        depthKind(depthBits) == depthKind(m_DepthBits))
        return true;
    Release();
    m_Width = width;
    m_Height = height;
    m_DepthBits = depthBits;
    if (colorTexture == 0)
    {
        glGenTextures(1, &m_Color);
        glBindTexture(GL_TEXTURE_2D, m_Color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // GL's default minification filter expects mipmaps, and this texture has only level 0, so
        // without this it could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        m_OwnsColor = true;
    }
    else
        m_Color = colorTexture;
    // A target without depth (image effects' temporaries, masks) keeps no depth buffer: a screen
    // sized one is 8 MiB, and a software driver holds it in main memory.
    const int kind = depthKind(depthBits);
    if (kind != 0)
    {
        glGenRenderbuffers(1, &m_Depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
        glRenderbufferStorage(GL_RENDERBUFFER, kind == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8, width, height);
    }
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Color, 0);
    // The attachment point must fit the storage: the 24 bit format also carries stencil, the 16
    // bit one does not.
    if (kind != 0)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, kind == 16 ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT,
                                  GL_RENDERBUFFER, m_Depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
    {
        Debug::LogError("GLRenderTarget: framebuffer " + std::to_string(width) + " x " + std::to_string(height) +
                        " is incomplete (status " + std::to_string(status) + ")");
        // Leaves m_Framebuffer at 0, so the next Prepare tries again.
        Release();
        return false;
    }
    return true;
}

void GLRenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Width, m_Height);
}

void GLRenderTarget::Read(PixelBuffer& out) const
{
    if (!m_Framebuffer || out.Empty())
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    // GL pads rows to 4 bytes by default: a one-byte image 5 pixels wide would take 8 bytes a row
    // and skew the tightly packed output.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Only the area common to both is read; pixels of `out` beyond it keep their values.
    const int width = out.Width() < m_Width ? out.Width() : m_Width;
    const int height = out.Height() < m_Height ? out.Height() : m_Height;
    const bool oneByte = out.Format() != TextureFormat::RGBA32;
    if (width == out.Width())
    {
        glReadPixels(0, 0, width, height, oneByte ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, out.Bytes().data());
        return;
    }
    // Spaces the rows by the width of `out`. Reading 100 pixels into a 256 wide buffer starts each
    // row 256 pixels after the last. It is reset afterwards because it would affect later reads.
    glPixelStorei(GL_PACK_ROW_LENGTH, out.Width());
    glReadPixels(0, 0, width, height, oneByte ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, out.Bytes().data());
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

} // namespace engine
