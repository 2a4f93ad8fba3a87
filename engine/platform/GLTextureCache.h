#pragma once
#include "engine/object/Object.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine
{

class Texture;

// The GPU copies of textures, uploaded from their CPU pixels whenever Texture::Version() moved
// (render textures included), dropped once their texture is gone.
class GLTextureCache
{
public:
    GLTextureCache();
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    // The texture's GL name, uploaded first when it changed.
    unsigned Get(const Texture& texture);
    // 1 x 1 opaque white: what a sampler reads when its property holds no texture.
    unsigned White() const { return m_White; }
    // The GPU copy already shows the texture's current pixels (a camera drew into it and they
    // were read back), so the next Get need not upload them again.
    void MarkCurrent(const Texture& texture);
    // The cached GL name without uploading, 0 when there is none.
    unsigned Find(const Texture& texture) const;
    // Frees the copies of textures that no longer exist.
    void Sweep();

private:
    struct Entry
    {
        unsigned id = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        int format = -1;
        std::shared_ptr<ObjectHandle> handle;
    };
    void Upload(const Texture& texture, Entry& entry);
    static void ApplySampling(const Texture& texture, bool mipmaps);

    std::unordered_map<std::int64_t, Entry> m_Entries;
    unsigned m_White = 0;
};

} // namespace engine
