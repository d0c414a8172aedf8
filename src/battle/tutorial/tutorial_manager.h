#pragma once

#include <initializer_list>

#include "app/prelude.h"

namespace game {

class ActiveSkillItem;
class HandGuild;
class NotiTutorial;
class PopupLongGuild;
class Solider;

/// Leads a new player through the first two battles, which cannot be lost. The first teaches buying, merging and
/// claiming; the second the exarch and his skill. Each step waits for an event of the battle or for a tap.
class TutorialManager final : public Component {
public:
    static constexpr int kHighlightOrder = 32767;

    /// The row of buy cards.
    Ref<Node> buyButtonTf;
    Ref<HandGuild> handGuild;
    /// The hand that shows the drag of a merge.
    Ref<Node> objHand2;
    Ref<NotiTutorial> notiTutorial;
    Ref<PopupLongGuild> displayText;
    /// On this node, across the enemies' path.
    Ref<BoxCollider> collider2D;
    Ref<Node> objBtnPause, objSellArea;
    Ref<Button> buttonStartBattle, btnClosePopupExarch;
    /// Stops every touch but those on what is highlighted.
    Ref<Node> overlayObj;

    void OnInit();
    bool IsPass() const;
    /// Lifts the object over the overlay, and puts it back.
    static void HighlightObject(Node& obj);
    static void UnHighlightObject(Node& obj);
    static void LogEvent(int stepLog);

    void TriggerEntered(BoxCollider& other) override;
    void LateFrame() override;

private:
    // The first battle.
    void SetupPart_1();
    void ShowIntro();
    void ShowTutCreateBlock();
    void CountFighter(const Ref<Solider>& bought);
    void ShowFighterCount();
    void OnCompleteTutCreateBlock();
    void ShowTutMerge();
    Routine DemonstrateMerge();
    void OnMerged();
    void ShowTutStopEnemy(const Node& enemy);
    void ShowTutBuildGround();
    void ShowTutStartWave();
    void HideTutStartBattle();

    // The second battle.
    void SetupPart_2();
    void ShowPopupTuorial();
    void ShowTutUseBlock();
    void ShowArcherTip(const Ref<Solider>& bought);
    void ShowInTroExarch();
    void ShowHandToExarch();
    void OnExarchSelected();
    void OnBtnClosePopupExarchClick();
    void ShowTutUseSkill();
    void ShowHandToSkill();
    void OnBtnActiveSkillClick();
    void ShowUseSkillComplete();

    void PassPart(int part);
    void AbandonSteps();
    Routine ShowEnding(int part);

    void ListenOnce(const char* eventKey, void (TutorialManager::*step)());
    /// Shows the tutorial's texts with these numbers.
    void Say(std::initializer_list<int> texts, Vec2 position, Callback<> onClose = {});
    Callback<> ResumeTurns();
    void PointAt(Node& target);
    /// Leaves only the object within reach, until Unfocus, which also puts the hand away.
    void Focus(Node& obj);
    void Unfocus();

    int totalSolider_ = 0;
    bool awaitsMerge_ = false;
    Ref<Node> focused_;
    /// The skill whose button the tutorial is waiting for.
    Ref<ActiveSkillItem> awaitedSkill_;
};

}  // namespace game
