#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

class DailyShopItem;

/// Runs the daily shop: draws its cards once a day and again for a video, and keeps them up with the player's level and
/// soldiers. Card i shows the saved offer i.
class DailyShopControl final : public Component {
public:
    /// Each of these player levels earns the next special card.
    static constexpr std::array kSpecialCardLevels{4, 6, 8};

    Ref<Button> btnRefresh;
    std::vector<Ref<DailyShopItem>> dailyShopItems, dailyShopSpecialItems;
    /// The cards' backgrounds, by rarity.
    std::vector<std::string> sprites;

    /// How many special cards a player of that level has earned.
    static int UnlockItem(int level);

    void OnInitDailyShop(int level);
    void OnInitItems(bool isRefresh);
    void UpgradePlayerLevel(int level);
    void RefreshData();
    void OnBtnRefreshClick();

    void FirstFrame() override;
    void Disabled() override;

private:
    void RestoreOffers();
    /// Moves the next special card to the end of the others. False when there is none.
    bool TransferTtem();
    /// Puts the kind on the card and in its saved offer. None empties both.
    void UpdateSoliderData(std::size_t index, CharacterType type);
    /// The first eligible kind that no card offers, or None.
    CharacterType FirstNotOffered() const;
    void OfferOnFirstEmptyCard(CharacterType type);
    void OnSoldierUpgraded(CharacterType type);
    void OnSoldierUnlocked(CharacterType type);
    void UpdateRefreshButton();

    /// The eligible kinds, in the order unlocked. A new day's draw takes its kinds out.
    std::vector<CharacterType> solidersUnlockType_;
    int specialCardsEarned_ = 0;
};

}  // namespace game
