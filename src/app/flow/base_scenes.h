#pragma once

#include <string>

#include "app/prelude.h"

namespace game {

class BackObj;

/// The root of a scene. It turns the back key into a request to close the topmost of the panels that have a BackObj.
class BaseScenes : public Component {
public:
    bool isLockEscape = false;

    static void AddNewBackObj(BackObj& obj);
    /// Pops the top entry, whichever entry asks.
    static void Remove();
    static bool HasBackObj();
    /// Runs when Remove empties the stack.
    static Callback<>& actionStackEmty();

    virtual void ProcessBackBtn();
    virtual void OnBaseBack() {}

    std::string PrevScene() const;
    /// Quits when there is no previous scene.
    void LoadPrevScene();

    void Enabled() override;
    void Frame() override;
    void Disabled() override;
    void Destroyed() override;
};

}  // namespace game
