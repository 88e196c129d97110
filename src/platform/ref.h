#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace pipkin {

namespace detail {
/// The current generation of every slot. Slot 0 belongs to empty references and never matches.
extern const std::uint32_t* generations;
[[noreturn]] void throwEmptyRef();
}  // namespace detail

/// Anything that a `Ref` can point to.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

protected:
    Entity();

private:
    template <class T>
    friend class Ref;
    std::uint32_t slot_;
};

/// A weak handle, free to copy. It reads as empty once its target is destroyed; using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Entity*>(target)->slot_;
        generation_ = detail::generations[slot_];
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null. Do not keep the pointer across frames.
    T* get() const { return detail::generations[slot_] == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) detail::throwEmptyRef();
        return *target;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

}  // namespace pipkin
