/*
 * Keeps one GL texture per engine texture, keyed by instance id, and uploads again when the
 * recorded version differs from the texture's. Get finds or creates the entry; Upload then settles
 * storage, pixels, swizzle, sampling and mipmaps, and records the size, format and version that
 * later calls compare against. The handle that Get stores lets Sweep recognise entries whose
 * texture is gone. Creation, uploads, Sweep and destruction need the GL context to be current, and
 * an upload leaves its texture bound to GL_TEXTURE_2D.
 */
#include "engine/platform/GLTextureCache.h"

#include "engine/platform/GL.h"
#include "engine/render3d/Texture.h"
#include "engine/render3d/Texture2D.h"

#include <algorithm>
#include <vector>

namespace engine
{
namespace
{
constexpr size_t kZeroBandBytes = 256 * 1024;

GLint WrapOf(TextureWrapMode mode)
{
    switch (mode)
    {
    case TextureWrapMode::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Repeat: break;
    }
    return GL_REPEAT;
}

// Trilinear filtering blends between levels, so it asks for a chain on any kind of texture;
// otherwise only a Texture2D that has its own chain gets one, and the cast gives null for other
// kinds.
bool WantsMipmaps(const Texture& texture)
{
    if (texture.GetFilterMode() == FilterMode::Trilinear)
        return true;
    const auto* texture2D = dynamic_cast<const Texture2D*>(&texture);
    return texture2D && texture2D->HasMipChain();
}
} // namespace

GLTextureCache::GLTextureCache()
{
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_White);
    glBindTexture(GL_TEXTURE_2D, m_White);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps. With a single level the texture would be
    // incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLTextureCache::~GLTextureCache()
{
    for (auto& [id, entry] : m_Entries)
        glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &m_White);
}

unsigned GLTextureCache::Get(const Texture& texture)
{
    // A texture seen for the first time gets a default entry here; its id of 0 forces the upload
    // below even if the texture's version is also 0.
    Entry& entry = m_Entries[texture.InstanceId()];
    if (!entry.handle)
        entry.handle = texture.Handle();
    if (entry.id == 0 || entry.version != texture.Version())
        Upload(texture, entry);
    return entry.id;
}

unsigned GLTextureCache::Find(const Texture& texture) const
{
    auto it = m_Entries.find(texture.InstanceId());
    return it == m_Entries.end() ? 0 : it->second.id;
}

// Changes only the recorded version, never the pixels. Without an entry it does nothing, and the
// next Get uploads as usual.
void GLTextureCache::MarkCurrent(const Texture& texture)
{
    auto it = m_Entries.find(texture.InstanceId());
    if (it != m_Entries.end())
        it->second.version = texture.Version();
}

void GLTextureCache::Sweep()
{
    for (auto it = m_Entries.begin(); it != m_Entries.end();)
    {
        // The entry shares ownership of the handle, so this check can run after the texture itself
        // has been destroyed. Erasing returns the next iterator, which is why only the other
        // branch advances.
        if (it->second.handle && !it->second.handle->alive)
        {
            glDeleteTextures(1, &it->second.id);
            it = m_Entries.erase(it);
        }
        else
            ++it;
    }
}

// Sets parameters on whichever texture is bound, so Upload has to bind the entry's texture first.
void GLTextureCache::ApplySampling(const Texture& texture, bool mipmaps)
{
    const GLint wrap = WrapOf(texture.WrapMode());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const bool point = texture.GetFilterMode() == FilterMode::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? (point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR)
                            : (point ? GL_NEAREST : GL_LINEAR));
}

void GLTextureCache::Upload(const Texture& texture, Entry& entry)
{
    const PixelBuffer& pixels = texture.Pixels();
    const TextureFormat format = pixels.Format();
    // GL storage needs at least one texel here, so a 0 x 0 texture becomes 1 x 1; its pixel buffer
    // then cannot match that size and the zero fill below is used.
    const int width = texture.Width() > 0 ? texture.Width() : 1;
    const int height = texture.Height() > 0 ? texture.Height() : 1;
    if (entry.id == 0)
        glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    // Rows are packed without padding. Under the default alignment of 4, a one-byte row 5 pixels
    // wide would be read as 8 bytes, skewing the image and reading past the buffer.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const bool oneByte = format != TextureFormat::RGBA32;
    const GLint internal = oneByte ? GL_R8 : GL_RGBA8;
    const GLenum layout = oneByte ? GL_RED : GL_RGBA;
    // A new entry has size 0 and format -1, so it never matches and its first upload allocates
    // storage. Later uploads of the same shape overwrite that storage in place.
    const bool sameStorage = entry.width == width && entry.height == height && entry.format == int(format);
    if (pixels.Empty() || pixels.Width() != width || pixels.Height() != height)
    {
        // A render texture not yet created reads as cleared: zero everywhere, written a band of
        // rows at a time, so a screen-sized one needs no screen-sized buffer of zeros.
        if (!sameStorage)
            glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layout, GL_UNSIGNED_BYTE, nullptr);
        const size_t rowBytes = size_t(width) * size_t(BytesPerPixel(format));
        // At least one row, at most the whole height: RGBA rows 1024 pixels wide take 4096 bytes,
        // so a band is 262144 / 4096 = 64 rows.
        const int band = int(std::clamp<size_t>(kZeroBandBytes / rowBytes, 1, size_t(height)));
        const std::vector<std::uint8_t> zeros(rowBytes * size_t(band), 0);
        for (int y = 0; y < height; y += band)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(band, height - y), layout,
                            GL_UNSIGNED_BYTE, zeros.data());
    }
    else if (sameStorage)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, layout, GL_UNSIGNED_BYTE,
                        pixels.Bytes().data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layout, GL_UNSIGNED_BYTE,
                     pixels.Bytes().data());

    // Shaders read one-byte textures the way the CPU side does: R8 as (r, 0, 0, 1), Alpha8 as
    // white with alpha.
    const GLint r8[4] = {GL_RED, GL_ZERO, GL_ZERO, GL_ONE};
    // The one stored byte sits in the red channel, so an Alpha8 byte of 51 reads as (1, 1, 1,
    // 0.2).
    const GLint alpha8[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    const GLint rgba[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA,
                     format == TextureFormat::R8 ? r8 : format == TextureFormat::Alpha8 ? alpha8 : rgba);
    // Generation reads level 0, so it must follow the pixel upload, and it repeats on each upload
    // because the smaller levels would otherwise keep the old image.
    const bool mipmaps = WantsMipmaps(texture);
    ApplySampling(texture, mipmaps);
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    entry.width = width;
    entry.height = height;
    entry.format = int(format);
    entry.version = texture.Version();
}

} // namespace engine
