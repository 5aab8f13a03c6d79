// The public address that closes the war against the roviru brood: at a zone
// the story chose, the coalition's leader and the commander of the Rezaz
// fleet declare the brood defeated, and the crew reflect on the war. The
// scene also pays the war's rewards by the part the captain played (led the
// fight, contributed, or none): a score, a galaxy news entry and reputation
// with every faction but the Zudor, each with its captain's-log line. The
// rewards are written while the script is built, so skipping keeps them,
// and they are paid once however often the scene plays, as its story rule
// (KVCinemaStories::broodVictory) asks.
#pragma once

#include "game/cinema/KVCinemaLocationTitle.h"
#include "game/world/KVCinemaStories.h"

class KVEMapQuadrantModel;
class KVEMapZoneModel;

class KVCinema9001 : public KVCinemaLocationTitle {
public:
    // The captain's part in the war.
    enum class WarPart { Led, Contributed, None };

    static KVCinema9001* create(int blockId, KVRegionMapBase* regionMap);
    // What the scene does to the story, as it is built.
    static constexpr KVCinemaStories::Rule playStory = &KVCinemaStories::broodVictory;

    void buildScript() override;
    std::string titleText() override;
    WarPart getWarPart() const { return m_part; }

protected:
    KVCinema9001();

private:
    struct Speakers;
    WarPart readWarPart();
    // The score, the news and the reputation, unless an earlier play paid them.
    void payRewards(const std::string& commander, const std::string& coalition);
    void countLedScore();
    void writeNews(const std::string& commander, const std::string& coalition);
    void rewardFactions();
    // The reputation the faction gains, drawn from the shared generator.
    int reputationAmount(int rep, bool quadrantFaction);
    void queueAddress(const Speakers& speakers, const std::string& coalition);
    void queueLedReflection(const Speakers& speakers);
    void queueOtherReflection();
    void queueText(const std::string& text, int crewFace, int font);
    void queueSpeaker(const std::string& text, const char* picture, const char* name);

    WarPart m_part = WarPart::None;
    KVEMapQuadrantModel* m_quadrant = nullptr;  // not retained; the pool holds it while the script is built
    KVEMapZoneModel* m_zone = nullptr;          // where the address is given
};
