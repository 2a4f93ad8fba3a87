#pragma once
#include <algorithm>
#include <vector>

namespace engine
{

// The live instances of one kind (renderers, cameras, lights...) in the order they joined, so
// the frame can walk them without searching the scenes. Main thread only.
template <class T> class InstanceList
{
public:
    static void Add(T* item)
    {
        if (std::find(Items().begin(), Items().end(), item) == Items().end())
            Mutable().push_back(item);
    }
    static void Remove(T* item)
    {
        auto& items = Mutable();
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
    }
    static const std::vector<T*>& Items() { return Mutable(); }

private:
    static std::vector<T*>& Mutable()
    {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace engine
