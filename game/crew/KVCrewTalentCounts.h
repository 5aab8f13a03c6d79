// The crew counts of the talent pane, counted as their sentences read: the
// members of the ship's crew who know a talent ("2 members of the crew know
// this exact Talent") and the talents of the crew that act on one kind of
// event ("Our crew knows 3 Talents of this type"). Both come from the ship's
// learned talents, each read once with its own catalogue row, so a member
// holding a talent twice is still one member.
#pragma once

#include <set>

class KWGGameDb;

class KVCrewTalentCounts {
public:
    KVCrewTalentCounts(KWGGameDb& gameDb, int gameShipId);

    int membersKnowing(int talentType) const;
    int talentsOfAction(int actionType) const;

private:
    KWGGameDb& m_gameDb;
    int m_gameShipId;
};
