/*
 * Runs rasterising jobs on a set of threads that share one queue, each thread drawing with a
 * typeface of its own. The mutex guards the queue alone, so drawing goes on outside it.
 */
#include "platform/render/raster_workers.h"

namespace platform {

RasterWorkers::RasterWorkers(unsigned count) {
    constexpr int kAnySize = 16;
    // Those of the drawn pictures and of the rendered glyphs.
    for (const Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
        formats_.push_back(Own(SDL_AllocFormat(format), "cannot describe a pixel format"));
    }
    for (unsigned i = 0; i < count; ++i) {
        // A deque keeps its elements in place as it grows, so the reference that the thread
        // captures stays good.
        Typeface& typeface = typefaces_.emplace_back(kAnySize);
        threads_.emplace_back([this, &typeface](std::stop_token stop) { Work(stop, typeface); });
    }
}

void RasterWorkers::Add(std::weak_ptr<RasterJob> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    added_.notify_one();
}

void RasterWorkers::Work(std::stop_token stop, Typeface& typeface) {
    std::unique_lock lock(mutex_);
    while (added_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const auto job = jobs_.front().lock();
        jobs_.pop_front();
        lock.unlock();
        // The same job may be queued with two sets of workers, and the exchange lets just one run
        // it. What the task throws ends up in its future.
        if (job && !job->taken.exchange(true)) job->task(typeface);
        lock.lock();
    }
}

}  // namespace platform
