/*
 * Holds the battle's popups, screen and wave banner behind one singleton; the forward declarations
 * keep their headers out of the files that include it.
 */
#pragma once

#include "app/singleton.h"

namespace game {

class Noti;
class PopupExarch;
class PopupInfo;
class PopupTutorial;
class ScreenInGame;

/// How the battle reaches its interface.
class GUIManager final : public MonoSingleton<GUIManager> {
public:
    Ref<PopupExarch> popupExarch;
    Ref<ScreenInGame> screenInGame;
    Ref<PopupInfo> popupInfo;
    Ref<PopupTutorial> popupTutorial;
    Ref<Noti> waveNoti;

    void ShowNotiWave(int wave);

    void Initiate() override;
};

}  // namespace game
