#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine
{

// Objects handed out from blocks of `BlockSize` that never move, so pointers to them stay valid
// until the pool dies; a released object is handed out again before a new block is made, so a
// steady load allocates nothing. Lower addresses first: a fresh block's objects sit in order.
template <class T, std::size_t BlockSize> class BlockPool
{
public:
    T& Take()
    {
        if (m_Free.empty())
        {
            m_Blocks.push_back(std::make_unique<T[]>(BlockSize));
            T* block = m_Blocks.back().get();
            for (std::size_t i = BlockSize; i-- > 0;)
                m_Free.push_back(&block[i]);
        }
        T* object = m_Free.back();
        m_Free.pop_back();
        return *object;
    }
    // The object must come from this pool and be reset by the caller.
    void Give(T& object) { m_Free.push_back(&object); }

private:
    std::vector<std::unique_ptr<T[]>> m_Blocks;
    std::vector<T*> m_Free;
};

} // namespace engine
