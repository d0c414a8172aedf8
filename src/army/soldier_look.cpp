/*
 * Turns a soldier's kind and level into what the screens draw: rig, skin, portrait, class frame
 * and stat text. Skins and portraits go through the same level bracket, so they change together at
 * levels 5 and 10.
 */
#include "army/soldier_look.h"

#include <stdexcept>

#include "data/modules/data_solider.h"
#include "data/rewards/reward_tables.h"
#include "engine/world/skeleton.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

constexpr int kSecondLookLevel = 5, kThirdLookLevel = 10;

// Level 4 gives 0, levels 5 and 9 give 1, level 10 gives 2. Nothing caps the level at the top.
int BracketOf(int level) {
    if (level >= kThirdLookLevel) return 2;
    return level >= kSecondLookLevel ? 1 : 0;
}

}  // namespace

const CharacterVisualData& VisualOf(CharacterType type) {
    if (const auto* row = Table<CharacterVisualDataConfig>().GetData(type)) return *row;
    throw std::out_of_range("no looks for " + NameOf(type));
}

std::string SkinOf(int level) {
    // Brackets count from 0 and skin names from 1.
    return std::to_string(BracketOf(level) + 1);
}

const std::string& PortraitOf(CharacterType type, int level) {
    // Needs three portraits in the row; a shorter list throws once the level reaches the absent
    // bracket.
    return VisualOf(type).avt.at(BracketOf(level));
}

const std::string& ClassBoxOf(CharacterType type) {
    return Table<RewardDatabase>().GetSpriteEstatesSoldier(Data<DataSolider>().GetDataConfig(type).characterclass);
}

std::string ClassName(ClassType type) {
    switch (type) {
        case ClassType::Celerity: return Localization::Get("lb_celerity");
        case ClassType::Sorcery: return Localization::Get("lb_sorcery");
        case ClassType::Support: return Localization::Get("lb_support");
        // Takes every class not named above.
        default: return Localization::Get("lb_mighty");
    }
}

void ShowFigure(Skeleton& figure, const std::string& rig, const std::string& skin) {
    figure.SetRig(rig, skin);
    figure.Play("idle", Playback::Loop);
}

void ShowSoldier(Skeleton& figure, CharacterType type) {
    ShowFigure(figure, VisualOf(type).skeletonData, SkinOf(Data<DataSolider>().GetLevel(type)));
}

std::string StatText(float value) {
    // Six significant digits turn 15.6000004 into 15.6; from a million on, the text switches to an
    // exponent, such as 1e+06.
    return fmt::format("{:.6g}", value);
}

}  // namespace game
