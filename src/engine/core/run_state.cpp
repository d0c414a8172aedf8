/*
 * Keeps one object per slot: slot numbers last for the whole process, while ClearRunStates empties
 * the slots for a fresh run.
 */
#include "engine/core/run_state.h"

#include <vector>

namespace engine::detail {

namespace {
constinit std::vector<void*> statesByIndex;
constinit std::vector<std::pair<std::size_t, std::shared_ptr<void>>> statesInOrder;
}  // namespace

std::size_t NewRunStateIndex() {
    statesByIndex.push_back(nullptr);
    return statesByIndex.size() - 1;
}

void* FindRunState(std::size_t index) {
    return statesByIndex[index];
}

void* KeepRunState(std::size_t index, std::shared_ptr<void> state) {
    statesByIndex[index] = state.get();
    statesInOrder.emplace_back(index, std::move(state));
    return statesByIndex[index];
}

void ClearRunStates() {
    while (!statesInOrder.empty()) {
        // The newest goes first, its slot nulled before it dies; a state that its destructor makes
        // is cleared by this loop too.
        const auto last = std::move(statesInOrder.back());
        statesInOrder.pop_back();
        statesByIndex[last.first] = nullptr;
    }
}

}  // namespace engine::detail
