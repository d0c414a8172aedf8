/*
 * Gives each live object a slot and a generation, which Ref compares to notice that its object is
 * gone.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace engine {

namespace {
constinit std::vector<std::uint32_t> freeSlots;
}

constinit std::vector<std::uint32_t> detail::generations;

void detail::ThrowDeadReference() {
    throw std::logic_error("used an object that is absent or was destroyed");
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(detail::generations.size()));
        // Generations start at 1 because 0 marks an empty handle.
        detail::generations.push_back(1);
    }
    identity_ = {freeSlots.back(), detail::generations[freeSlots.back()]};
    freeSlots.pop_back();
}

// Raising the generation makes existing handles to this object test false.
Object::~Object() {
    // A slot whose generations are used up is retired.
    if (++detail::generations[identity_.slot] != 0) freeSlots.push_back(identity_.slot);
}

}  // namespace engine
