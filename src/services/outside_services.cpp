/*
 * Points each outside service at its local counterpart and hands out the one set of pointers that
 * RunState holds.
 */
#include "services/outside_services.h"

#include "services/local/local_services.h"

namespace game {

OutsideServices::OutsideServices()
    : network(&Local().network),
      ads(&Local().ads),
      store(&Local().store),
      analytics(&Local().analytics),
      push(&Local().push),
      remoteConfig(&Local().remoteConfig),
      social(&Local().social) {}

OutsideServices& Outside() {
    return RunState<OutsideServices>();
}

}  // namespace game
