#pragma once

#include <string>

#include "app/prelude.h"

namespace game {

/// The badge on a button or tab that says that something is waiting there.
class Notify final : public Component {
public:
    Ref<Label> txtNotify;

    void SetNotify(bool isActive, std::string strNotify = {});
};

}  // namespace game
