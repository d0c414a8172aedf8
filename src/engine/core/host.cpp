/*
 * Gives access to the run's Host and AppRequests.
 */
#include "engine/core/host.h"

#include "engine/core/run_state.h"

namespace engine {

const Host& GetHost() {
    return RunState<Host>();
}

AppRequests& App() {
    return RunState<AppRequests>();
}

}  // namespace engine
