// Lists of things that live and die during play (units, bullets, effects, items): kept in
// creation order without a fixed bound, and referred to by handles that read as gone once
// the thing is.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

// A reference to an entry of a LiveList. It names a slot and the generation the slot had
// when the entry was added; once the entry is removed the slot's generation moves on, so an
// old handle never finds the slot's next occupant. The default handle refers to nothing.
template <class T>
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no entry

    bool operator==(const Handle&) const = default;
    bool IsNone() const { return generation == 0; }
};

// Entries live in slots that never move (a deque grows without moving what it holds), so a
// reference taken while visiting the list stays good while entries are appended behind it:
// a visit by index sees entries added during the visit in the same pass. Removal is the one
// moment entries go; it resets the slot's value so that what it owned is released.
template <class T>
class LiveList {
public:
    Handle<T> Add(const T& value) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.value = value;
        slot.live = true;
        order_.push_back(index);
        return Handle<T>{index, slot.generation};
    }

    // The entry `handle` refers to, or null when it is gone (or never was).
    T* Get(Handle<T> handle) {
        if (!Refers(handle)) return nullptr;
        return &slots_[handle.slot].value;
    }
    const T* Get(Handle<T> handle) const {
        if (!Refers(handle)) return nullptr;
        return &slots_[handle.slot].value;
    }
    bool Alive(Handle<T> handle) const { return Refers(handle); }

    // Entries in list order, by position: the i-th entry and its handle.
    std::size_t Size() const { return order_.size(); }
    bool Empty() const { return order_.empty(); }
    T& At(std::size_t i) { return slots_[order_[i]].value; }
    const T& At(std::size_t i) const { return slots_[order_[i]].value; }
    Handle<T> HandleAt(std::size_t i) const {
        const std::uint32_t index = order_[i];
        return Handle<T>{index, slots_[index].generation};
    }

    // Drops every entry for which dead(entry) is true, keeping the order of the rest. Handles
    // of dropped entries read as gone from here on.
    template <class Dead>
    void RemoveIf(Dead dead) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < order_.size(); ++i) {
            const std::uint32_t index = order_[i];
            if (dead(static_cast<const T&>(slots_[index].value)))
                Release(index);
            else
                order_[kept++] = index;
        }
        order_.resize(kept);
    }

    // Reorders the entries (equal ones keep their order); handles stay good.
    template <class Less>
    void StableSort(Less less) {
        std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
            return less(static_cast<const T&>(slots_[a].value), static_cast<const T&>(slots_[b].value));
        });
    }

    // The same order as StableSort by key(a) < key(b), with each key computed once: the sort
    // then runs over a compact array instead of reaching into the slots at every comparison.
    template <class Key>
    void StableSortByKey(Key key) {
        using KeyValue = decltype(key(std::declval<const T&>()));
        std::vector<std::pair<KeyValue, std::uint32_t>> keyed;
        keyed.reserve(order_.size());
        for (std::uint32_t index : order_)
            keyed.emplace_back(key(static_cast<const T&>(slots_[index].value)), index);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) order_[i] = keyed[i].second;
    }

    // Every entry goes; every handle reads as gone.
    void Clear() {
        for (std::uint32_t index : order_) Release(index);
        order_.clear();
    }

private:
    struct Slot {
        T value{};
        std::uint32_t generation = 1;
        bool live = false;
    };

    bool Refers(Handle<T> handle) const {
        return handle.generation != 0 && handle.slot < slots_.size() && slots_[handle.slot].live &&
               slots_[handle.slot].generation == handle.generation;
    }

    void Release(std::uint32_t index) {
        Slot& slot = slots_[index];
        slot.value = T{};
        slot.live = false;
        // Generation 0 means "no entry", so the count skips it when it wraps.
        if (++slot.generation == 0) slot.generation = 1;
        free_.push_back(index);
    }

    std::deque<Slot> slots_;
    std::vector<std::uint32_t> free_;   // slots ready for reuse
    std::vector<std::uint32_t> order_;  // live slots in list order
};
