/*
 * Holds the known scene templates and at most one pending request, and swaps scenes in
 * RunSceneLoad. Load and LoadAsync only record the request. The swap then empties the scene node,
 * raises Unloaded, builds the new scene and sets the waiting flags.
 */
#include "engine/core/scenes.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/touch.h"

namespace engine {

namespace {

struct SceneLoader {
    struct Request {
        Template scene;
        int framesToWait;
    };

    std::map<std::string, Template, std::less<>> known;
    std::string current;
    std::optional<Request> request;
    // Not tied to a request: if another request replaces the one awaited, the flag turns true with
    // the scene that loads instead.
    std::vector<std::shared_ptr<bool>> doneFlags;
    Signal<const std::string&> unloaded;
};

void Request(std::string_view name, int framesToWait) {
    auto& loader = RunState<SceneLoader>();
    const auto found = loader.known.find(name);
    if (found == loader.known.end()) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    loader.request = {found->second, framesToWait};
}

}  // namespace

void Scenes::Register(Template scene) {
    RunState<SceneLoader>().known[scene.name] = scene;
}

void Scenes::Load(std::string_view name) {
    Request(name, 0);
}

std::shared_ptr<const bool> Scenes::LoadAsync(std::string_view name) {
    Request(name, 1);
    return RunState<SceneLoader>().doneFlags.emplace_back(std::make_shared<bool>(false));
}

const std::string& Scenes::CurrentName() {
    return RunState<SceneLoader>().current;
}

Node& Scenes::Current() {
    return RunState<SceneTree>().scene();
}

Node& Scenes::Root() {
    return RunState<SceneTree>().root();
}

Signal<const std::string&>& Scenes::Unloaded() {
    return RunState<SceneLoader>().unloaded;
}

std::vector<Node*> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<Node*> found;
    const auto visit = [&](const auto& self, Node& node) -> void {
        // An inactive node hides its whole branch from the search.
        if (!node.IsActive()) return;
        if (node.tag == tag) found.push_back(&node);
        for (const auto& child : node.children()) self(self, *child);
    };
    visit(visit, Root());
    return found;
}

void detail::RunSceneLoad() {
    auto& loader = RunState<SceneLoader>();
    // Counted down once a call: at 0 the load starts now; at 1 this call leaves 0 and the next one
    // loads.
    if (!loader.request || loader.request->framesToWait-- > 0) return;
    // Request and flags are taken out first, so that a Load or LoadAsync made by a hook below
    // stays for a later call.
    const Template scene = std::exchange(loader.request, std::nullopt)->scene;
    const auto doneFlags = std::exchange(loader.doneFlags, {});

    auto& tree = RunState<SceneTree>();
    tree.Empty(tree.scene());
    const std::string previous = std::exchange(loader.current, scene.name);
    if (!previous.empty()) Guarded("scene unload", [&] { loader.unloaded(previous); });

    Touches::SetEnabled(true);
    tree.scene().Instantiate(scene);
    for (const auto& done : doneFlags) *done = true;
}

}  // namespace engine
