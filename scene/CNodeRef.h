#pragma once
// Holds one reference on a Coin node for as long as the holder lives (Coin nodes are
// reference counted; a node nobody references is destroyed).

#include <utility>

template <class T>
class CNodeRef {
public:
    CNodeRef() = default;
    explicit CNodeRef(T* node) : m_node(node) {
        if (m_node)
            m_node->ref();
    }
    CNodeRef(const CNodeRef& o) : CNodeRef(o.m_node) {}
    CNodeRef(CNodeRef&& o) noexcept : m_node(std::exchange(o.m_node, nullptr)) {}
    CNodeRef& operator=(CNodeRef o) noexcept {
        std::swap(m_node, o.m_node);
        return *this;
    }
    ~CNodeRef() { Reset(); }

    void Reset(T* node = nullptr) {
        if (node)
            node->ref();
        if (m_node)
            m_node->unref();
        m_node = node;
    }
    T* Get() const { return m_node; }
    T* operator->() const { return m_node; }
    explicit operator bool() const { return m_node != nullptr; }

private:
    T* m_node = nullptr;
};
