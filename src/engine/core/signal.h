#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Calls a lambda, or a method on `owner`.
template <class Owner, class Function, class... Args>
void CallWithOwner([[maybe_unused]] Owner& owner, const Function& function, const Args&... args) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        (owner.*function)(args...);
    } else {
        function(args...);
    }
}

/// A function with an owner. Calling it does nothing when it is empty or its owner is gone.
///
///     Callback<int> onPage{*this, [this](int page) { Show(page); }};
///     Callback<int> onPage{*this, &Pager::Show};
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(const Object& owner, std::function<void(Args...)> function)
        : owner_(owner), function_(std::move(function)) {}
    template <class Owner, class Base>
    Callback(Owner& owner, void (Base::*method)(Args...))
        : Callback(owner, [&owner, method](Args... args) { (owner.*method)(args...); }) {}

    explicit operator bool() const { return owner_ && function_; }
    bool IsOwnedBy(const Object& object) const { return owner_.get() == &object; }

    void operator()(Args... args) const {
        // Called on a copy, because the function may replace the callback that holds it.
        if (*this) std::function<void(Args...)>{function_}(args...);
    }

private:
    Ref<const Object> owner_;
    std::function<void(Args...)> function_;
};

/// Names one listener of a Signal. The default value names none.
enum class ListenerId : std::uint64_t {};

/// A list of callbacks, called in the order they were added. A listener added during a raise waits for the next one;
/// a listener removed during a raise is not called. An exception ends the raise and reaches the raiser.
template <class... Args>
class Signal {
public:
    ListenerId Add(Callback<Args...> callback) {
        RemoveIf([](const Listener& listener) { return !listener.callback; });
        const ListenerId id{++lastId_};
        listeners_.push_back(std::make_shared<Listener>(Listener{id, std::move(callback)}));
        return id;
    }
    template <class Owner, class Function>
    ListenerId Add(Owner& owner, Function function) {
        return Add(Callback<Args...>(owner, std::move(function)));
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }
    void RemoveAll(const Object& owner) {
        RemoveIf([&owner](const Listener& listener) { return listener.callback.IsOwnedBy(owner); });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    int Count() const {
        int count = 0;
        for (const auto& listener : listeners_) count += listener->callback ? 1 : 0;
        return count;
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) listener->callback(args...);
    }

private:
    struct Listener {
        ListenerId id;
        Callback<Args...> callback;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(listeners_, [&](const auto& listener) {
            if (!matches(*listener)) return false;
            listener->callback = {};
            return true;
        });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
