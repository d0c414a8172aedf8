#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/prelude.h"
#include "engine/core/type_name.h"

namespace game {

/// A panel that stays in its scene, and is shown and hidden by switching its canvas.
class RegisteredPanel : public Component {
public:
    Ref<Canvas> canvas;

    virtual void OnInit() {}
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnRelease() {}
    /// The name of the panel's own class, under which a registry keeps it.
    std::string GetName() const;
};

/// A scene's panels by the name of their class, so that each class has one at most. A class that it does not hold gives
/// null, once `missing` (where there is one) has been told its name.
template <class Panel>
class Registry {
public:
    using Missing = void (*)(const std::string& name);

    explicit Registry(Missing missing = nullptr) : missing_(missing) {}

    /// Keeps the first panel of a class; says whether it kept this one.
    bool Add(Panel& panel) { return panels_.emplace(panel.GetName(), panel).second; }
    void Clear() { panels_.clear(); }

    template <class T>
    T* Get() const {
        return static_cast<T*>(Find(TypeName<T>()));
    }
    template <class T>
    T* Show() const {
        T* panel = Get<T>();
        if (panel) panel->OnShow();
        return panel;
    }
    template <class T>
    T* Hide() const {
        T* panel = Get<T>();
        if (panel) panel->OnHide();
        return panel;
    }

private:
    Panel* Find(const std::string& name) const {
        if (const auto found = panels_.find(name); found != panels_.end()) return found->second.get();
        if (missing_) missing_(name);
        return nullptr;
    }

    std::map<std::string, Ref<Panel>> panels_;
    Missing missing_;
};

/// Runs OnRelease on each of the panels that is still there.
template <class Panel>
void ReleaseAll(const std::vector<Ref<Panel>>& panels) {
    for (const auto& panel : panels) {
        if (panel) panel->OnRelease();
    }
}

}  // namespace game
