// The wording of a crew member's personal file, the stats panel of the
// member's detail screen: skill rows with their hovers, the training due,
// hidden traits, salary, the promotion offer and the combat lines. Only
// texts from figures the caller read; nothing is drawn, read or written
// here, so the panel and its tests share one source of the words.
#pragma once

#include <string>
#include <vector>

class KVEGameCharacterModel;

struct KVCrewSkillRow {
    std::string text;   // "%2d Pilot" or "%2d (%d) Pilot "
    int column = 1;     // 1 or 2, alternating over the shown rows
    std::string title;  // the hover's title
    std::string hover;  // the hover's text: description and note
};

class KVCrewStatsSheet {
public:
    static std::string levelHead(int level);
    // "HP (12/20)", "Morale (7/9)".
    static std::string barLabel(const char* name, int value, int maximum);
    // The six attribute labels in panel order (Strength, Charisma, Quickness,
    // Wisdom, Fortitude, Resilience).
    static std::vector<std::string> attributeLabels(const KVEGameCharacterModel& member);
    // A row for each skill whose job value plus innate bonus is above 0.
    static std::vector<KVCrewSkillRow> skillRows(const KVEGameCharacterModel& member);
    // Empty with every trait known.
    static std::string hiddenTraitsText(const std::string& name, int faceId, int hidden);
    // The training due: trained job ranks and talents against the level's,
    // and for captains and officers the hint to train more jobs; empty when
    // nothing is due.
    static std::string trainingText(int jobRanks, int levelJobRanks, int talents, int levelTalents, bool plainCrew,
                                    int jobsHeld, int mostJobs);
    // "Earns $%d every %s" and "Fully paid" or "Last Paid %s ago".
    static std::string earningsText(int payRate);
    static std::string lastPaidText(int turn, int payTurn);
    // The offer to promote; free is the ship's officer cabins left.
    static std::string promotionText(const std::string& name, int free, bool jobForbidsPromotion);
    static std::string initiativeText(int low, int high, int bonus);
    static std::string deathSaveText(int chance);
    static std::string positionText(int slot);
};
