// Where a fight's result rules learn a rumor a crew talent earned: the
// screen that shows the result learns one and logs it.
#pragma once

#include <string>

class KVETalentModel;

class KVOutcomeRumors {
public:
    virtual ~KVOutcomeRumors() = default;
    // Learns a random rumor by the talent and logs it; false when none was
    // left to learn. title and kind tell the rumor learned.
    virtual bool learnRumorByTalent(KVETalentModel* talent, int turn, std::string& title, std::string& kind) = 0;
};
