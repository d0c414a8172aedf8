#pragma once

// Flags that last for one run and are never saved.
namespace game::Utils {

/// This run began in the loading scene.
bool& isLoadingCompleted();
/// The daily-login popup has opened itself in this run.
bool& isShowDailyLogin();
/// A step of the home tutorial is on screen, so the back key does nothing.
bool& isTutorialShow();

}  // namespace game::Utils
