/*
 * Both functions write the exception's what() text as an error, the second through the first.
 */
#include "app/library/exception_log.h"

#include "app/prelude.h"

namespace game {

void Utils::Log(const std::exception& ex) {
    engine::Log::Error("[Exception]{}", ex.what());
}

void GameUtility::Log(const std::exception& excep) {
    Utils::Log(excep);
}

}  // namespace game
