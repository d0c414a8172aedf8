#pragma once

#include "app/prelude.h"

/// Waits that any number of routines can share: `co_await Yielders::Get(1)`.
namespace game::Yielders {

/// A wait that starts afresh each time it is awaited.
struct SharedWait {
    std::function<engine::detail::Awaiter()> start;

    engine::detail::Awaiter operator co_await() const { return start(); }
};

/// That much game time. The same duration always gives the same object.
const SharedWait& Get(float seconds);
const SharedWait& EndOfFrame();
/// Ends in the frame that takes the next fixed step.
const SharedWait& FixedStep();

}  // namespace game::Yielders
