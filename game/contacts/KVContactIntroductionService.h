// Introductions a contact makes to the allies it links to that the captain
// has not met: the base price of one from the contact's influence and
// Personal Rep and the ally's link score, the discount of a talent and the
// captain's Smooth (189) and trait 222, and the Personal Rep the new contact
// starts with. The panel shows and the purchase charges the same price. The
// contact details screen's panel and purchase live in the .cpp too.
#pragma once

#include <string>

class KVEGameCharacterModel;
class KVEGameContactModel;

class KVContactIntroductionService {
public:
    static constexpr int kSmoothTrait = 189;
    static constexpr int kShrewdTrait = 222;
    static constexpr int kTalentAction = 91;
    static constexpr int kTalentDiscount = 1;  // a talent's resultType
    static constexpr int kTalentRepBonus = 9;

    // ---- Prices
    // Before the contact's price factor.
    static int basePrice(int influence, int contactRep, int linkScore);
    // The discount percent from a talent's D0 and the captain's traits.
    static int discountPercent(int talentDiscount, bool smooth, bool shrewd);
    // A price less a discount in percent; never below 0.
    static int discounted(int price, int percent);

    // Why the contact makes no introduction in that level state (Personal
    // Rep, influence or Effective Rep short); "" for a state that leaves
    // the offers to the money. repCost is the level's Personal Rep cost.
    static std::string refusal(int state, const KVEGameContactModel& contact, int repCost);

    // ---- Candidates: a linked contact the captain has not met, liked.
    static bool isCandidate(const KVEGameContactModel& linked);
    // The captain's traits (null captain: neither).
    static bool isSmooth(KVEGameCharacterModel* captain);
    static bool isShrewd(KVEGameCharacterModel* captain);
};
