// The values of one draw of an orbital operation: the drawn card, the
// crew's trait and talent bonuses, the two ratings of the place, and the
// flags by which the card's result tells the closing which reports to
// write. Made when a card is drawn and dropped when the draw is closed;
// results read and change it through KVWorldOrbitOps::getDraw.
#pragma once

#include <vector>

class KVEExplorerResultModel;
class KVEGameCharacterTraitModel;
class KVETalentModel;

// The closing flags a result states when it asks for the talent report.
struct KVOrbitalClosingFlags {
    bool crewXpAward = false;
    bool reputationTraitShown = false;
    bool creditTraitHidden = true;
    bool intelBonusApplied = false;
    bool cargoBonusApplied = false;
    bool reputationTalentApplied = false;
    bool salvageRewardApplied = false;
    bool salvageCargoApplied = false;
};

class KVOrbitalDraw {
public:
    KVOrbitalDraw();
    ~KVOrbitalDraw();
    KVOrbitalDraw(const KVOrbitalDraw&) = delete;
    KVOrbitalDraw& operator=(const KVOrbitalDraw&) = delete;

    // ---- Objects the draw holds (retained)
    KVEExplorerResultModel* getDrawnCard() const { return m_drawnCard; }
    void setDrawnCard(KVEExplorerResultModel* card);
    KVETalentModel* getUsedTalent() const { return m_usedTalent; }
    void setUsedTalent(KVETalentModel* talent);
    const std::vector<KVEGameCharacterTraitModel*>& getFiredTraits() const { return m_firedTraits; }
    void addFiredTrait(KVEGameCharacterTraitModel* trait);

    // ---- The closing variants a result ends in
    void closeStandard();
    void closeWithCrewXp();
    void closeWithTalentReport(const KVOrbitalClosingFlags& flags);
    // The flags of the standard closing, crew experience as rolled: the
    // start of a result's own flags for the talent report.
    KVOrbitalClosingFlags flagsAsRolled() const;
    // Whether the closing writes the talent report.
    bool runsTalentReport() const { return m_talentReportForced || rumorTalentReady; }
    const KVOrbitalClosingFlags& closing() const { return m_closing; }
    // The value the draw rolled for crew experience, before a variant.
    void setRolledCrewXp(bool award);

    int drawnSlot = 0;
    int traitActionType = 56;
    int slyCount = 0;
    int terrifyingCount = 0;
    int craftyCount = 0;
    float intelTraitBonus = 1.0f;
    float creditBonus = 1.0f;
    float cargoHaulBonus = 1.0f;
    float reputationBonus = 1.0f;
    float cargoDiscoveryBonus = 1.0f;
    float salvageCargoBonus = 1.0f;
    float talentRewardShare = 0.0f;
    float talentRewardBonus = 1.0f;
    float salvageRewardBonus = 1.0f;
    float intelTalentBonus = 1.0f;
    float reputationTalentBonus = 1.0f;
    bool rumorTalentReady = false;
    bool rumorForecastTalent = false;
    int riskRating = 0;
    int difficultyRating = 0;

private:
    KVEExplorerResultModel* m_drawnCard = nullptr;
    KVETalentModel* m_usedTalent = nullptr;
    std::vector<KVEGameCharacterTraitModel*> m_firedTraits;
    bool m_rolledCrewXp = false;
    bool m_talentReportForced = false;
    KVOrbitalClosingFlags m_closing;
};
