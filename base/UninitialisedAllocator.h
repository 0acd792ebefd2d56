#pragma once
// An allocator whose vectors leave new elements of plain types unset: for large buffers
// that are written whole before they are read (pass sums, pictures being rendered), where
// setting every byte first would only cost a sweep of memory.

#include <memory>
#include <new>
#include <utility>

template <class T>
class CUninitialisedAllocator : public std::allocator<T> {
public:
    template <class U>
    struct rebind {
        using other = CUninitialisedAllocator<U>;
    };
    using std::allocator<T>::allocator;

    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(p)) U;  // default-initialised: no value for plain types
        else
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
