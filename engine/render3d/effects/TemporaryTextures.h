#pragma once
#include "engine/render3d/TextureFormat.h"

#include <memory>
#include <vector>

namespace engine
{

class RenderTexture;

// The pool behind RenderTexture::GetTemporary. A texture released is handed out again for the
// same size, depth and format; one unused for kKeepFrames frames is dropped (and its GPU copy
// with it). Main thread only.
class TemporaryTextures
{
public:
    static constexpr int kKeepFrames = 30;

    std::shared_ptr<RenderTexture> Get(int width, int height, int depthBits, RenderTextureFormat format);
    // False (and logged) for a texture the pool did not hand out or that is already free.
    bool Release(const RenderTexture* texture);
    // Counts a frame and drops what stayed unused too long.
    void EndFrame();

    int InUse() const;
    int Pooled() const { return int(m_Entries.size()); }
    // Textures handed out since the counter was last reset.
    int Taken() const { return m_Taken; }
    void ResetTaken() { m_Taken = 0; }

private:
    struct Entry
    {
        std::shared_ptr<RenderTexture> texture;
        bool inUse = false;
        int idleFrames = 0;
    };
    std::vector<Entry> m_Entries;
    int m_Taken = 0;
};

} // namespace engine
