/*
 * Keeps a bare pointer to the one listening watcher in the run state, so that clearing the run
 * states ends the listening without freeing the watcher.
 */
#include "engine/core/tree_watcher.h"

#include <stdexcept>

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
    TreeWatcher*& listening = RunState<Listening>().watcher;
    if (watcher && listening && listening != watcher) throw std::logic_error("another watcher listens to the tree");
    listening = watcher;
}

}  // namespace engine
