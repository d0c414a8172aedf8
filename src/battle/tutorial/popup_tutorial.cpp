/*
 * Turns the pages of a popup by index and ends by running the stored actions and switching its
 * node off. SetData starts again at the first page.
 */
#include "battle/tutorial/popup_tutorial.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.5f, kOverlayAlpha = 0.5f;

}  // namespace

void PopupTutorial::Created() {
    btnNext->onClick.Add(*this, &PopupTutorial::OnBtnNextClick);
}

void PopupTutorial::SetData(std::vector<PopupTutorialData> dataList) {
    node().SetActive(true);
    dataList_ = std::move(dataList);
    index_ = 0;
    imgOverlay->color.a = 0;
    Fade(imgOverlay, kOverlayAlpha, kFadeSeconds);
    UpdateUi();
}

void PopupTutorial::UpdateUi() {
    // With three pages the third click makes the index 3, which draws nothing here and lets
    // OnBtnNextClick close the popup.
    if (index_ >= dataList_.size()) return;
    const PopupTutorialData& page = dataList_[index_];
    imgTutorial->SetPicture(page.sprite);
    // The last page's fade may still be running and would go on changing the alpha that is reset
    // here.
    KillTweens(*tmpGuild);
    tmpGuild->color.a = 0;
    tmpGuild->SetText(Localization::Get(page.text));
    Fade(tmpGuild, 1, kFadeSeconds);
    tmpPage->SetText(fmt::format("{}/{}", index_ + 1, dataList_.size()));
    tmpButton->SetText(Localization::Get(index_ + 1 == dataList_.size() ? "lb_ok" : "lb_next"));
}

void PopupTutorial::OnBtnNextClick() {
    ++index_;
    UpdateUi();
    if (index_ >= dataList_.size()) Close();
}

void PopupTutorial::Close() {
    std::exchange(callback_, {})();
    node().SetActive(false);
}

}  // namespace game
