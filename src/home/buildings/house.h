#pragma once

#include <string>

#include "app/constant.h"
#include "app/singleton.h"

namespace game {

namespace HomeMessages {
struct UpgradeBuildingMessage;
}

/// One building of the village. It goes from an empty plot, through its construction and a gift to unwrap, to the
/// finished building, which opens the HousePopup.
class House final : public Component {
public:
    Constant::BuildingType buildingType = Constant::BuildingType::MainHouse;
    Ref<Node> constructionDefault, constructionBody, constructionGift;
    /// Shown while this building's popup is open. None by default.
    Ref<Node> animTen;
    Ref<Skeleton> buildAnim, giftAnim;
    Ref<Button> infoButton;
    /// None by default.
    Ref<Button> buildButton, constructionButton, giftButton;
    Ref<Node> iconLevel;
    Ref<Label> txtLevel;
    std::string animBuildingName = "animation", animAppearName = "xuat hien", animDisappear = "bien mat";

    void RefreshUI();

    void OnClickBuild();
    void OnClickShowGift();
    void OnBtnConstructionClick();
    void OnClickShowInfo();
    void OnUpgradeBuildingHandle(const HomeMessages::UpgradeBuildingMessage& mgs);

    void FirstFrame() override;
    void Destroyed() override;

private:
    Constant::BuildingState State() const;
    void SetState(Constant::BuildingState state);
    void PlayConstruction();

    Tween tweenBuilding_;
};

/// The village's buildings.
class HomeManager final : public MonoSingleton<HomeManager> {
public:
    std::vector<Ref<House>> houses;

    const std::vector<Ref<House>>& Houses() const { return houses; }
};

}  // namespace game
