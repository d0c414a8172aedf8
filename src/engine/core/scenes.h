#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

/// One scene is loaded at a time. Nodes kept across scenes stand beside it.
namespace engine::Scenes {

/// The template's name is the scene's.
void Register(Template scene);

/// Replaces the current scene at the end of this frame. An unknown name throws.
void Load(std::string_view name);
/// Replaces the current scene at the end of the next frame. The flag turns true once the new scene is there.
std::shared_ptr<const bool> LoadAsync(std::string_view name);

const std::string& CurrentName();
/// The node under which the current scene hangs.
Node& Current();
/// The node above the kept nodes and the current scene.
Node& Root();

/// Raised with the old scene's name after it was destroyed and before the new one is built.
Signal<const std::string&>& Unloaded();

/// The components of that type on active nodes, in tree order.
template <class T>
std::vector<T*> FindAll() {
    auto found = Root().GetAllInChildren<T>();
    std::erase_if(found, [](T* component) { return !component->node().IsActive(); });
    return found;
}

template <class T>
T* Find() {
    const auto found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> FindAllWithTag(std::string_view tag);

}  // namespace engine::Scenes
