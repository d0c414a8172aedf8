#pragma once

#include <cstddef>

namespace engine {

inline constexpr std::size_t kCacheLine = 64;

/// Asks for the first `bytes` of the object to be brought into the cache, and goes on at once. Between frames the
/// graphics library's threads push the game's objects out of the caches, and a pass that reads one object after
/// another waits for each in turn; asked for all together first, they arrive side by side. A pointer to something
/// that is gone does no harm.
inline void PrefetchObject(const void* object, std::size_t bytes) {
    const auto* start = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(start + offset);
}

}  // namespace engine
