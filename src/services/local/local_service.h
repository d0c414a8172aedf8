#pragma once

#include "app/prelude.h"
#include "engine/core/scenes.h"

namespace game {

/// The base of a service that lives on this machine but answers like a remote one.
class LocalService : public Object {
protected:
    /// A few frames from now, whatever game time does.
    void Later(std::function<void()> answer) {
        constexpr float kLatency = 0.05f;
        After(*this, kLatency, std::move(answer), Clock::Real);
    }

    /// Puts one of the service's own screens over the game. It outlasts a change of scene.
    template <class View>
    static View& Open(const Template& screen) {
        Node& root = Scenes::Current().Instantiate(screen);
        root.KeepAcrossScenes();
        return root.Require<View>();
    }
};

}  // namespace game
