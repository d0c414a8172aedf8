#include "ui/home/main_home_scene.h"

#include "app/constant.h"
#include "app/flow/scene_fade.h"
#include "data/modules/data_player.h"
#include "engine/ui/controls.h"
#include "ui/framework/ui_manager.h"
#include "ui/settings/setting_box.h"

namespace game {

namespace {

/// An install time before this was never set.
constexpr int kFirstPossibleYear = 2020;
constexpr float kUnfoldSeconds = 0.18f;

}  // namespace

void MainHomeScene::FirstFrame() {
    btMenu->onClick.Add(*this, &MainHomeScene::OnClickMenu);
    btSettings->onClick.Add(*this, &MainHomeScene::OnClickSettings);
    auto& player = Data<DataPlayer>();
    if (player.DataSave().timeInstallGame.Year() < kFirstPossibleYear) player.UpdateTimeInstallGame();
}

void MainHomeScene::OnClickMenu() {
    Node& settings = btSettings->node();
    if (settings.IsActiveSelf()) return RefreshUI();
    settings.SetActive(true);
    settings.scale = Vec2{0.5f};
    ScaleTo(settings, 1, kUnfoldSeconds).Ease(Ease::OutBack);
}

void MainHomeScene::OnClickSettings() {
    // The menu folds away, so that it does not hang over the screens opened after the settings close.
    RefreshUI();
    UIManager::Instance().ShowPopup<SettingBox>();
}

void MainHomeScene::OnClickBattle() {
    SceneFade::To(Constant::SELECT_MAP_SCENE);
}

void MainHomeScene::RefreshUI() {
    btSettings->node().SetActive(false);
}

}  // namespace game
