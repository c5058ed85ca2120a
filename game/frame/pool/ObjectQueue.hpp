#pragma once
// The idle objects of one pool, first in first out, kept in one list whose
// room is reused: taking and returning pooled objects through a rally never
// touches the heap once the list has grown to the pool's size.

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

#include <cstddef>
#include <vector>

namespace Vond::Managers::Pool {

class ObjectQueue {
public:
    using Handle = Engine::Ref<Engine::Object>;

    bool Empty() const { return head == items.size(); }
    std::size_t Size() const { return items.size() - head; }
    Handle& Front() { return items[head]; }
    void Push(Handle object) {
        // Taken entries sit before `head`; slide the rest down before growing past the room.
        if (head > 0 && items.size() == items.capacity()) {
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
            head = 0;
        }
        items.push_back(std::move(object));
    }
    void Pop() {
        items[head].Reset();
        if (++head == items.size()) {
            Clear();
        }
    }
    void Clear() {
        items.clear();
        head = 0;
    }
    auto begin() const { return items.begin() + static_cast<std::ptrdiff_t>(head); }
    auto end() const { return items.end(); }

private:
    std::vector<Handle> items;
    std::size_t head = 0; // index of the oldest entry still waiting
};

} // namespace Vond::Managers::Pool
