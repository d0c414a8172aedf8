#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/rasterise.h"
#include "platform/render/typeface.h"
#include "platform/sdl.h"

namespace platform {

/// One picture or glyph that is to be rasterised. The first worker to come to it does it.
struct RasterJob {
    using Task = std::packaged_task<Rasterised(Typeface&)>;

    Task task;
    std::future<Rasterised> result = task.get_future();
    std::atomic<bool> taken = false;
};

/// Threads that take jobs in the order in which they came. A job that its owner has let go of is skipped.
class RasterWorkers final {
public:
    explicit RasterWorkers(unsigned count);

    void Add(std::weak_ptr<RasterJob> job);

private:
    void Work(std::stop_token stop, Typeface& typeface);

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<std::weak_ptr<RasterJob>> jobs_;
    /// One for each thread. The font library wants them all opened and closed by the same thread.
    std::deque<Typeface> typefaces_;
    /// SDL shares one description of each pixel format among its surfaces and frees it with the last of them. Held
    /// here, those of the pictures and glyphs are made once, before any thread starts, and not for every band on
    /// whichever thread comes first.
    std::vector<SdlPtr<SDL_PixelFormat>> formats_;
    std::vector<std::jthread> threads_;
};

}  // namespace platform
