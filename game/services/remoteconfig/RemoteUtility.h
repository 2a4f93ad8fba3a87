#pragma once
#include <memory>

namespace BK::SDKs
{

class RemoteUtility
{
public:
    // An independent copy of the record (none for none).
    template <class T> static std::shared_ptr<T> CreateDeepCopy(const std::shared_ptr<const T>& obj)
    {
        return obj ? std::make_shared<T>(*obj) : nullptr;
    }
};

} // namespace BK::SDKs
