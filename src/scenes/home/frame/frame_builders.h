#pragma once

#include "app/prelude.h"

namespace game {

class MainHomeScene;
class TabViewController;
class UIManager;
class UIMaps;

/// A tab for each of the pager's five pages, along the foot of the canvas.
TabViewController& BuildTabBar(Node& canvas, PagingView& pager);

/// The middle page, but for its loot boxes and the two offers in its corners.
UIMaps& BuildHomePage(Node& page, UIManager& manager, MainHomeScene& scene);

void BuildHomeTutorial(Node& root);

// The templates of the popups.
void BuildSettingBox(Node& root);
void BuildQuitPopup(Node& root);

}  // namespace game
