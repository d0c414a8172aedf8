#include "engine/core/tree_watcher.h"

#include "engine/core/run_state.h"

namespace engine {

namespace {

struct Listening {
    TreeWatcher* watcher = nullptr;
};

}  // namespace

TreeWatcher* TreeWatcher::Current() {
    return RunState<Listening>().watcher;
}

void TreeWatcher::Listen(TreeWatcher* watcher) {
    RunState<Listening>().watcher = watcher;
}

}  // namespace engine
