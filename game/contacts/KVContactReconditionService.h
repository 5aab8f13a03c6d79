// The clinics of some contacts that remove negative traits from the crew:
// the clinic's kind (a Duduz teacher, a Chaesin clinic or a Gestalt ward),
// the traits it can remove, its fixed requirements scaled by the contact,
// the price of a member by level and the texts of the panel and the log.
// The contact details screen's panel and purchase live in the .cpp too.
#pragma once

#include <string>

class KVEGameContactModel;
class KWGGameDb;
namespace engine {
class CCArray;
}

enum class KVClinicKind { Duduz, Chaesin, Gestalt };

class KVContactReconditionService {
public:
    static KVClinicKind kindOf(const KVEGameContactModel& contact);

    // ---- Requirements (the contact's factors applied)
    static int requiredInfluence(KVEGameContactModel& contact);
    static int personalRepCost(KVEGameContactModel& contact);
    static int requiredEffectiveRep(KVEGameContactModel& contact);
    // Removing a trait from a member of this level; the highest crew level
    // comes from the game data (none read: every member pays the base).
    static int price(KVEGameContactModel& contact, int memberLevel, long long maxLevel);

    // ---- The crew's traits the clinic can remove (known rows of the ship's crew)
    static engine::CCArray* removableTraits(KWGGameDb* gameDb, KVClinicKind kind, int gameShipId);

    // ---- Texts
    static const char* verbPhrase(KVClinicKind kind);
    static const char* firstParagraph(KVClinicKind kind);
    static const char* listLine(KVClinicKind kind, bool outbreakKnown);
    static const char* shortMoneyText(KVClinicKind kind);
    // The captain's log sentence, by the contact (Chaesin or not) and the bearer's sex.
    static std::string logText(const KVEGameContactModel& contact, const std::string& bearer, bool male,
                               const std::string& traitName);
    // The refusal of a clinic whose standing is short; empty when none is.
    static std::string refusal(KVEGameContactModel& contact, int effectiveRep);
};
