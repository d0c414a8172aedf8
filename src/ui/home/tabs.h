#pragma once

#include <cstdint>
#include <vector>

#include "app/prelude.h"

namespace game {

/// The home scene's pages, in order.
enum class PageType : std::uint8_t { Commander, Hero, Home, Loot, Shop };

class TabViewController;

/// One tab of the home scene. The chosen tab is wider, lit, and shows its name.
class TabViewHome final : public Component {
public:
    Ref<Button> choiseTab_Btn;
    int indexTab = 0;
    Ref<Node> iconTab, nameTab;
    /// None by default.
    Ref<Node> arrowLeft, arrowRight;
    Ref<Image> selectImg;

    void Init(TabViewController& controller);
    void OnChoiceTab(int indexChoice);
};

/// Keeps the tab bar and the swiped pages in step.
class TabViewController final : public Component {
public:
    Ref<PagingView> scrollViewController;
    std::vector<Ref<TabViewHome>> listElement;
    int currentIndexChooser = static_cast<int>(PageType::Home);

    void Init();
    void OnChooseElementFromSelection(int index);
    void ChangeTab(int index);

    void Created() override { Init(); }
};

/// A plainer tab, which lights itself and leaves it to its owner to put the others out.
class UITabButton final : public Component {
public:
    PageType pageType = PageType::Commander;
    Ref<Label> txtLabel;
    Ref<Node> recttIcon;
    Ref<Image> imgHighlight;

    void Initiate(Callback<UITabButton&> onClick);
    void SetSelected(bool isSelected);
    void OnClick_Button();
    Vec2 GetPosition() const { return node().position; }

private:
    Signal<UITabButton&> onClickHandle_;
    bool isSelected_ = false;
};

}  // namespace game
