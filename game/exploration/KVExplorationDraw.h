// The working values of one exploration draw: the drawn slot and card, the
// outcome the card's result fills (amounts, harm, records, time), the
// crew's trait and talent factors, the traits the end of the draw reports
// and the report switches the card sets. Lives on the stack of the draw.
#pragma once

#include <vector>

namespace engine {
class CCArray;
}  // namespace engine

class KVEExplorerResultModel;
class KVEGameCharacterTraitModel;
class KVETalentModel;

struct KVExplorationOutcome {
    int amount = 0;          // units the card yields
    int crewDamage = 0;      // damage to each hurt crew member
    int crewCount = 0;       // crew members hurt
    int shipDamage = 0;      // damage to each of two compartments
    int records = 0;         // intel records found
    int scienceRecords = 0;  // scientific intel found
    int duration = 0;        // turns the card takes
};

class KVExplorationDraw {
public:
    KVExplorationDraw();
    ~KVExplorationDraw();
    KVExplorationDraw(const KVExplorationDraw&) = delete;
    KVExplorationDraw& operator=(const KVExplorationDraw&) = delete;

    // The listed trait rows, kept alive for the end of the draw.
    void listTrait(KVEGameCharacterTraitModel* trait);
    std::vector<KVEGameCharacterTraitModel*> listedTraits() const;
    // The reward talent applied (retained); null none.
    KVETalentModel* getAppliedTalent() const { return m_appliedTalent; }
    void setAppliedTalent(KVETalentModel* talent);

    int drawnSlot = 0;
    KVEExplorerResultModel* card = nullptr;  // held by the screen's cards
    KVExplorationOutcome outcome;
    float rewardFactor = 1.0f;
    float digFactor = 1.0f;
    float damageFactor = 1.0f;
    int observantCount = 0;  // -1 once the group line is shown
    int scroungerCount = 0;
    int diggermindCount = 0;
    float talentBonus = 0.0f;
    int talentSkillSum = 0;  // m + 10, m + 20 or m + 30 of the applied talent
    bool experience = false;
    bool scroungerLines = false;
    bool diggermindLines = false;
    bool observantLines = false;
    bool rewardEnding = false;

private:
    engine::CCArray* m_traits = nullptr;  // retained
    KVETalentModel* m_appliedTalent = nullptr;
};
