#pragma once

#include "app/prelude.h"
#include "engine/storage/date_time.h"

// Timed waits whose end, or start, is kept in the save. The device clock may have been ahead when it was written and
// set right since, so each wait is cut as it is read, to end no further off than its own length from now. The owner of
// the wait writes the cut value back, so that the wait then counts down from it.
namespace game::Waits {

/// `end`, or `length` from now when that comes sooner.
DateTime CutEnd(DateTime end, TimeSpan length);
/// For a wait that counts from a stored start: `start`, or now when that comes sooner.
DateTime CutStart(DateTime start);

}  // namespace game::Waits
