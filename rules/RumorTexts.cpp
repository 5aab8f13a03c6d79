#include "rules/RumorTexts.h"

#include "rules/RulesText.h"
#include "rules/TableRow.h"

namespace {

// Indexed by type; entry 0 stands for no type. Each sentence takes the place
// name in its one "%s".
constexpr const char* kZoneRumorText[] = {
    nullptr,
    "Insatiable demand has caused a spike in profits for traders bringing much needed goods to the markets at %s.",
    "Runaway production has flooded the markets at %s and prices are near their breaking point.",
    "The military at %s is on full alert over rampant smuggling, and trade-law officers are enforcing the "
    "embargo on every landing.",
    "The Prince at %s has levied a new tax on all goods bought through the guild's exchange.",
    "After an attack by Zudor operatives at %s, the starport has been closed until further notice.",
    "With political tensions running high, the Prince at %s has closed the Vedurari' exchange and all markets "
    "are shuttered.",
    "Strikes and riots at %s are disrupting the local economy and the rule of law alike.",
    "Mercenaries have been gathering at %s, and many are willing to sign on with a captain who pays.",
    "A building boom has taken hold around %s's starport, and the shipwrights are busier than ever.",
    "Rich deposits of raw resources have been discovered in the %s, and prospectors are rushing in.",
    "Sustained expeditions by a group of dedicating explorers have picked the %s clean of resources or new "
    "discoveries. ",
    "The %s is in a dangerous part of its natural cycle, and storms scour the surface without warning.",
    "A band of explorers went seeking ancient artifacts in the %s and never returned.",
    "Frantic reports of xeno infestation are coming from the %s, and few expeditions are coming back.",
    "Fear of the crimson pox is rising in the habs of %s as the first infections are reported.",
    "Hospitals are overflowing as the crimson pox races through %s.",
    "Medical demand has tapped out every last dose of production on %s.",
    "A grand celebration has filled %s's spice halls, and Trade Law has all but collapsed for the festival.",
    "A large class of cadets and specialists has graduated from %s's academies and is looking for berths.",
    "Dissidents of %s have taken to the streets, rioting against the United Coalition.",
    "The faction at %s is hosting a United Defense Force recruitment drive, and volunteers are pouring in.",
    "Roviru spores have burst open and released broods from the %s.",
    "The landing zone at %s has been decimated by a roviru swarm. It may take years if not decades before the "
    "indies will recamp here.",
};

struct SystemRumor {
    const char* name;
    const char* title;
    const char* text;
};

constexpr SystemRumor kSystemRumors[] = {
    {nullptr, nullptr, nullptr},
    {"Trade Blockade", "Trade Blockade over %s",
     "The %s system is under heavy blockade by naval forces which are attempting to prevent any landing on any "
     "planet."},
    {"Meteor Storm", "Meteor Storm over %s",
     "A storm of meteors is passing through the %s system, and any ship in orbit is in its path."},
    {"Pirates", "Pirates swarming %s",
     "Space pirates are raiding the shipping lanes of the %s system, preying on any captain who lands or leaves."},
    {"Xeno Spores", "Xeno Spores falling on %s",
     "A xeno hive has spewed its spores on all the worlds of the %s system."},
    {"Quarantined", "%s is Quarantined",
     "The forces of the %s system have declared a quarantine and are preventing all landings."},
    {"Ion Storm", "Ion Storm over %s",
     "The entire %s system is trapped within an ion radiation storm, and no ship passes through unscathed."},
    {"Plague Blockade", "Plague Blockade over %s",
     "Fear of the pox has brought a blockade down on the %s system; no ship may land or leave."},
    {"Derelict Space Hive", "Abandoned Orbital over %s",
     "A derelict space hive has been found in orbit around one of the planets of the %s system."},
    {"Abandoned Medical Station", "Abandoned Medical Station over %s",
     "An abandoned medical station drifts in orbit in the %s system, its wards dark and silent."},
    {"Abandoned Military Orbital", "Abandoned Military Orbital over %s",
     "A decommissioned military station has been towed into orbit in the %s system and left to drift."},
    {"Orbital Disaster", "Terrible Orbital Disaster over %s",
     "A terrible disaster has struck the station in orbit of %s, and wreckage fills the skies."},
    {"Orbital Construction", "New Orbital Construction over %s",
     "Crews are rebuilding the orbital over %s, and the construction yards are open to any who can help."},
    {"Roviru Spores", "Roviru Spores falling on %s",
     "A roviru brood has awoken somewhere in the %s system, and its spores are falling on its worlds."},
};

struct QuadrantRumor {
    const char* name;
    const char* text;
};

constexpr QuadrantRumor kQuadrantRumors[] = {
    {nullptr, nullptr},
    {"Pirate Fleet", "A pirate fleet has inundated the %s, and no shipping lane is safe."},
    {"Heavy Patrols", "The %s military fleets have flooded space with patrols, searching every ship they meet."},
    {"Xeno Fleet",
     "Kelvari Captains have reported dramatic increases in xeno sightings across the entire %s quadrant."},
    {"Merchant Fleet", "Merchant convoys are swarming the %s quadrant, their holds heavy with cargo."},
    {"Artifact Find",
     "A cache of artifacts and illegal goods has been sold in the %s quadrant, and every captain wants a share."},
    {"Radiation Storm", "The entirety of %s has been engulfed by a radiation storm."},
    {"Vozezeri Returns",
     "The Pirate Queen Vashti Morr has reappeared in %s at the head of the Vozezeri fleet, and she has come "
     "for plunder."},
    {"Roviru Brood Awakening", "The roviru are pouring forth from their broods across the %s quadrant."},
    {"Roviru Sightings", "Roviru spawning spores have been confirmed in the %s quadrant."},
};

struct ConflictType {
    const char* name;
    const char* icon;
    const char* text;
};

constexpr const char* kAssassinsIcon = "icon_conflict_assassins.png";

constexpr ConflictType kConflictTypes[] = {
    {nullptr, nullptr, nullptr},
    {"Trade Ban", "icon_conflict_tradeban.png",
     "%s and %s are wrestling for economic dominance by using Trade Bans against each other."},
    {"Trade War", "icon_conflict_tradewar.png",
     "%s and %s are locked in a costly and painful Trade War that is wreaking havoc across the Exchanges of "
     "many systems."},
    {"Spy War", "icon_conflict_info.png",
     "The spies and covert operatives of %s and %s are locked in a Spy War, battling in the shadows over "
     "secrets."},
    {"Solar War", "icon_conflict_solarwar.png",
     "The navy and sworn Vedurari of %s and %s are at each others' throats in a bloody and destructive Solar "
     "War."},
    {"Alliance", "icon_conflict_alliance.png",
     "%s and %s are supporting each others' moves and aims through an Alliance for the time being."},
    {"Trade Alliance", "icon_conflict_tradealliance.png",
     "%s and %s are joined in a lucrative Trade Alliance, combining their economic might for the time being."},
    {"Duel of Assassins", kAssassinsIcon,
     "%s and %s are locked in a bloody Duel of Assassins, with death warrants issued and casualties on both "
     "sides."},
};

constexpr const char* kEraName[] = {
    nullptr,
    "Second Founding",
    "Early Coalition Era",
    "Crimson Pox Plague",
    "Roviru Brood Awakening",
    "UNKNOWN",
    "UNKNOWN",
    "UNKNOWN",
    "Gestalt Plague",
    "3rd Century",
    "Return of the Vozezeri",
    "Coalition Consolidation",
    "Coalition Dissension",
};

template <class Row, size_t N>
const Row* entryAt(const Row (&table)[N], int type) {
    // Row 0 stands for no type and is never read.
    return type >= 1 ? rowAt(table, type, 0) : nullptr;
}

// A missing name is shown as an empty one rather than handed to the formatter.
const char* orEmpty(const char* name) {
    return name != nullptr ? name : "";
}

const char* formatPlace(const char* format, const char* place) {
    return format != nullptr ? frameTextFormat(format, orEmpty(place)) : "ERROR";
}

}  // namespace

const char* zoneRumorText(int type, const char* zoneName) {
    const char* const* format = entryAt(kZoneRumorText, type);
    return formatPlace(format != nullptr ? *format : nullptr, zoneName);
}

const char* systemRumorName(int type) {
    const SystemRumor* rumor = entryAt(kSystemRumors, type);
    return rumor != nullptr ? rumor->name : "ERROR";
}

const char* systemRumorTitle(int type, const char* systemName) {
    const SystemRumor* rumor = entryAt(kSystemRumors, type);
    return formatPlace(rumor != nullptr ? rumor->title : nullptr, systemName);
}

const char* systemRumorText(int type, const char* systemName) {
    const SystemRumor* rumor = entryAt(kSystemRumors, type);
    return formatPlace(rumor != nullptr ? rumor->text : nullptr, systemName);
}

const char* quadrantRumorName(int type) {
    const QuadrantRumor* rumor = entryAt(kQuadrantRumors, type);
    return rumor != nullptr ? rumor->name : "ERROR";
}

const char* quadrantRumorText(int type, const char* quadrantName) {
    const QuadrantRumor* rumor = entryAt(kQuadrantRumors, type);
    return formatPlace(rumor != nullptr ? rumor->text : nullptr, quadrantName);
}

const char* conflictTypeName(int type) {
    const ConflictType* conflict = entryAt(kConflictTypes, type);
    return conflict != nullptr ? conflict->name : "ERROR";
}

const char* conflictTypeIcon(int type) {
    const ConflictType* conflict = entryAt(kConflictTypes, type);
    return conflict != nullptr ? conflict->icon : kAssassinsIcon;
}

const char* conflictTypeText(int type, const char* firstFaction, const char* secondFaction) {
    const ConflictType* conflict = entryAt(kConflictTypes, type);
    if (conflict == nullptr) {
        return "Unknown conflict type...";
    }
    return frameTextFormat(conflict->text, orEmpty(firstFaction), orEmpty(secondFaction));
}

const char* eraName(int era) {
    const char* const* name = entryAt(kEraName, era);
    return name != nullptr ? *name : "UNKNOWN";
}
