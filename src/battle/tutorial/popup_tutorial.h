#pragma once

#include "app/prelude.h"
#include "data/tables/player_tables.h"

namespace game {

/// Pages of a picture and a sentence, turned with one button.
class PopupTutorial final : public Component {
public:
    Ref<Graphic> imgOverlay;
    Ref<Image> imgTutorial;
    Ref<Label> tmpGuild, tmpButton, tmpPage;
    Ref<Button> btnNext;

    void SetData(std::vector<PopupTutorialData> dataList);
    /// Adds to what runs, once, when the popup closes.
    void SetCallBack(Callback<> action) { callback_.Add(std::move(action)); }
    void UpdateUi();
    void OnBtnNextClick();
    void Close();

    void Created() override;

private:
    std::vector<PopupTutorialData> dataList_;
    std::size_t index_ = 0;
    Signal<> callback_;
};

}  // namespace game
