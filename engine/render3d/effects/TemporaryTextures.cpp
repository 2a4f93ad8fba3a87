/*
 * Pools render textures for short use. Get reuses a free entry that matches exactly or adds a new
 * one, Release marks it free again, and EndFrame ages the free entries and drops the stale ones.
 * An entry in use is neither handed out again nor dropped.
 */
#include "engine/render3d/effects/TemporaryTextures.h"

#include "engine/log/Debug.h"
#include "engine/render3d/RenderTexture.h"

#include <algorithm>
#include <string>

namespace engine
{

std::shared_ptr<RenderTexture> TemporaryTextures::Get(int width, int height, int depthBits, RenderTextureFormat format)
{
    ++m_Taken;
    for (Entry& entry : m_Entries)
    {
        const RenderTexture& texture = *entry.texture;
        if (!entry.inUse && texture.Width() == width && texture.Height() == height &&
            texture.DepthBits() == depthBits && texture.Format() == format)
        {
            // Nothing here clears a reused texture, so it may still hold its last user's pixels.
            entry.inUse = true;
            entry.idleFrames = 0;
            return entry.texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>(width, height, depthBits, format);
    texture->SetName("TempBuffer " + std::to_string(m_Entries.size()) + " " + std::to_string(width) + "x" +
                     std::to_string(height));
    m_Entries.push_back({texture, true, 0});
    return texture;
}

bool TemporaryTextures::Release(const RenderTexture* texture)
{
    for (Entry& entry : m_Entries)
        if (entry.texture.get() == texture)
        {
            // A second release leaves the loop and ends in the error below.
            if (!entry.inUse)
                break;
            entry.inUse = false;
            entry.idleFrames = 0;
            return true;
        }
    Debug::LogError("RenderTexture.ReleaseTemporary: " + (texture ? texture->Name() : std::string("none")) +
                    " is not a temporary in use");
    return false;
}

void TemporaryTextures::EndFrame()
{
    for (Entry& entry : m_Entries)
        if (!entry.inUse)
            ++entry.idleFrames;
    // A texture released now reaches 31 idle frames on the 31st EndFrame and goes then. Only the
    // pool's reference is dropped; one held elsewhere keeps the texture alive.
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.inUse && entry.idleFrames > kKeepFrames; });
}

int TemporaryTextures::InUse() const
{
    return int(std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& entry) { return entry.inUse; }));
}

} // namespace engine
