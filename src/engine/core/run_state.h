#pragma once

#include <cstddef>
#include <memory>

namespace engine {

namespace detail {
std::size_t NewRunStateIndex();
void* FindRunState(std::size_t index);
void* KeepRunState(std::size_t index, std::shared_ptr<void> state);
void ClearRunStates();
}  // namespace detail

/// The one T of the running engine, made on first use and destroyed with the engine. It takes the place of mutable
/// statics, so that one process can start the game afresh any number of times.
template <class T>
T& RunState() {
    static const std::size_t index = detail::NewRunStateIndex();
    void* state = detail::FindRunState(index);
    return *static_cast<T*>(state ? state : detail::KeepRunState(index, std::make_shared<T>()));
}

}  // namespace engine
