/*
 * Wraps a vector of unique_ptr so that readers see const T* items. A const unique_ptr would still
 * give out a mutable T*, so the iterator and the index operator add the const themselves. The view
 * copies nothing and must not outlive the list.
 */
#pragma once
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace engine
{

// What a const owner hands out of a list it owns: the list read-only, each item as a const
// pointer. Valid while the list is unchanged.
template <class T> class ConstOwnedView
{
    using List = std::vector<std::unique_ptr<T>>;

public:
    // Dereferencing makes a pointer by value, so reference is const T* itself rather than a
    // reference to a stored element.
    class Iterator
    {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = const T*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = const T*;

        Iterator() = default;
        explicit Iterator(typename List::const_iterator at) : m_At(at) {}
        const T* operator*() const { return m_At->get(); }
        Iterator& operator++()
        {
            ++m_At;
            return *this;
        }
        Iterator operator++(int) { return Iterator(m_At++); }
        Iterator& operator--()
        {
            --m_At;
            return *this;
        }
        Iterator operator--(int) { return Iterator(m_At--); }
        bool operator==(const Iterator&) const = default;

    private:
        typename List::const_iterator m_At;
    };

    explicit ConstOwnedView(const List& list) : m_List(&list) {}

    Iterator begin() const { return Iterator(m_List->begin()); }
    Iterator end() const { return Iterator(m_List->end()); }
    // reverse_iterator steps back once before each read, which is what the decrement operators
    // above are needed for.
    std::reverse_iterator<Iterator> rbegin() const { return std::reverse_iterator<Iterator>(end()); }
    std::reverse_iterator<Iterator> rend() const { return std::reverse_iterator<Iterator>(begin()); }
    std::size_t size() const { return m_List->size(); }
    bool empty() const { return m_List->empty(); }
    // No range check: index must be below size().
    const T* operator[](std::size_t index) const { return (*m_List)[index].get(); }

private:
    // A pointer rather than a reference, so that views can be assigned.
    const List* m_List;
};

} // namespace engine
