#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

namespace detail {

/// Names one object for good: a slot is reused, but never with the same generation.
struct Identity {
    std::uint32_t slot = 0, generation = 0;
};

extern std::vector<std::uint32_t> generations;

inline bool IsAlive(Identity id) {
    return id.generation != 0 && generations[id.slot] == id.generation;
}

[[noreturn]] void ThrowDeadReference();

}  // namespace detail

/// Anything that can be held by a Ref, and so can own a listener, a timer or a tween.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Ends every timer and tween that this object owns, without their callbacks.
    void CancelPending() { ++epoch_; }
    std::uint32_t epoch() const { return epoch_; }
    detail::Identity identity() const { return identity_; }

private:
    detail::Identity identity_;
    std::uint32_t epoch_ = 0;
};

/// A handle to an object that someone else owns. It is false when empty or once the object is destroyed, and using it
/// then throws. T may be incomplete wherever the handle is only stored or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : object_(object), identity_(object ? object->Object::identity() : detail::Identity{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return detail::IsAlive(identity_) ? object_ : nullptr; }
    /// Where the object is or was, without asking whether it is still there: only for prefetching.
    const void* address() const { return object_; }
    explicit operator bool() const { return detail::IsAlive(identity_); }
    T& operator*() const {
        if (!detail::IsAlive(identity_)) detail::ThrowDeadReference();
        return *object_;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    /// The object as a U, or null when it is gone or is something else.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* object_ = nullptr;
    detail::Identity identity_;
};

/// The hold that a timer or a tween has on its owner: it lapses when the owner dies or cancels what is pending.
class Lease {
public:
    explicit Lease(const Object& owner) : owner_(owner), epoch_(owner.epoch()) {}

    explicit operator bool() const { return owner_ && owner_->epoch() == epoch_; }
    bool IsHeldBy(const Object& object) const { return owner_.get() == &object; }

private:
    Ref<const Object> owner_;
    std::uint32_t epoch_;
};

}  // namespace engine
