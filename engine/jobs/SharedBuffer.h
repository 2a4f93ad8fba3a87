#pragma once
#include "engine/jobs/JobHandle.h"
#include "engine/log/Debug.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace engine
{

// A zero-filled buffer that lives as long as its owner and is lent to worker jobs.
// The main thread reaches it only through Read() and Write(); a job gets JobView() when it is
// scheduled, and the owner records that job with LendTo(). Touching the buffer on the main
// thread while the job is pending breaks the sharing rule: it is logged, and the job is
// completed first so the job never sees a torn value.
template <class T>
class SharedBuffer
{
public:
    SharedBuffer() = default;
    explicit SharedBuffer(size_t length) : m_Data(std::make_unique<T[]>(length)), m_Length(length) {}
    ~SharedBuffer() { Dispose(); }

    SharedBuffer(SharedBuffer&& other) noexcept { *this = std::move(other); }
    SharedBuffer& operator=(SharedBuffer&& other) noexcept
    {
        if (this != &other)
        {
            Dispose();
            m_Data = std::move(other.m_Data);
            m_Length = other.m_Length;
            m_Borrower = std::move(other.m_Borrower);
            other.m_Length = 0;
        }
        return *this;
    }
    SharedBuffer(const SharedBuffer&) = delete;
    SharedBuffer& operator=(const SharedBuffer&) = delete;

    bool IsCreated() const { return m_Data != nullptr; }
    size_t Length() const { return m_Length; }

    std::span<const T> Read() const
    {
        SettleBorrower("read");
        return {m_Data.get(), m_Length};
    }
    std::span<T> Write()
    {
        SettleBorrower("written");
        return {m_Data.get(), m_Length};
    }

    // The view a job captures; valid until Dispose.
    std::span<T> JobView() const { return {m_Data.get(), m_Length}; }
    void LendTo(const JobHandle& job) { m_Borrower = job; }

    // Completes the borrowing job, then frees the memory; a second call does nothing.
    void Dispose()
    {
        m_Borrower.Complete();
        m_Borrower = {};
        m_Data.reset();
        m_Length = 0;
    }

private:
    void SettleBorrower(const char* access) const
    {
        if (m_Borrower.IsCompleted())
            return;
        Debug::LogError(std::string("a shared buffer was ") + access +
                        " on the main thread while a job still uses it; completing the job first");
        m_Borrower.Complete();
    }

    std::unique_ptr<T[]> m_Data;
    size_t m_Length = 0;
    JobHandle m_Borrower;
};

} // namespace engine
