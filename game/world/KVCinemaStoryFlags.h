// The story flags the cinematics read to choose what they show: which lines
// they queue, who speaks them and the places and people they name. A scene
// reads a flag only by its name here (KVCinemaLocationTitle's hasState and
// stateStatus take a KVCinemaFlag, never a number), and the scenes' story
// rules (KVCinemaStories) name the flags they share with the scenes by the
// same rows. The story check reads the table as flags the code tests, each
// with the scenes that read it, and each must be set by something a new
// game reaches; a scene that reads another flag adds a name and its row.
#pragma once

#include <cstddef>

#include "game/world/KVCinemaStories.h"
#include "models/KVStoryIds.h"

enum class KVCinemaFlag {
    ReportReleased,
    ElectionHeld,
    ValtosLeads,
    VidiveLeads,
    ElectionLogged,
    ReportPadded,
    PastBuried,
    CaptainsHelpedVote,
    LoyalSafecracker,
    SafecrackerFreed,
    LabZone,
    TrapSeen,
    WantedDead,
    WantedAlive,
    Overpowered,
    PlagueScore,
    CoalitionStands,
    BroodQuadrant,
    Headquarters,
    DebrisEscaped,
    LedTheFight,
    TookPart,
    HonouredHero,
    FirstCommanderAlone,
    FirstCommanderWithEnvoy,
    DadirerStood,
    DadirerFell,
    CaptainSacrifice,
    WarrantIssuer,
    Count
};

namespace KVCinemaStoryFlags {

// A flag's name, its GameState type and the scenes that read it.
struct Read {
    KVCinemaFlag name;
    int stateType;
    const char* scenes;
};

constexpr Read kReads[] = {
    {KVCinemaFlag::ReportReleased, 95, "the plaza address's report speech"},
    {KVCinemaFlag::ElectionHeld, 96, "the plaza address's election"},
    {KVCinemaFlag::ValtosLeads, 10011, "the cure's and the brood victory's coalition leader"},
    {KVCinemaFlag::VidiveLeads, 10012, "the election's winner, the cure's and the brood victory's coalition leader"},
    {KVCinemaFlag::ElectionLogged, KVCinemaStories::kEffectsAppliedStateBase + 10001,
     "the election's captain's log entry, written once"},
    {KVCinemaFlag::ReportPadded, 2118, "the plaza address's padded report"},
    {KVCinemaFlag::PastBuried, 2050, "the plaza address's naval orders"},
    {KVCinemaFlag::CaptainsHelpedVote, KVStoryIds::kVotesHeldFlag, "the plaza address's and the founding's captains"},
    {KVCinemaFlag::LoyalSafecracker, 2109, "the vault break-in's safecracker"},
    {KVCinemaFlag::SafecrackerFreed, 2121, "the vault break-in's safecracker"},
    {KVCinemaFlag::LabZone, 5448, "the laboratory scenes' caption"},
    {KVCinemaFlag::TrapSeen, 5424, "the laboratory's collapse"},
    {KVCinemaFlag::WantedDead, 5450, "the laboratory's collapse"},
    {KVCinemaFlag::WantedAlive, 5451, "the laboratory's collapse"},
    {KVCinemaFlag::Overpowered, 5434, "the laboratory's collapse"},
    {KVCinemaFlag::PlagueScore, KVStoryIds::kPlagueScoreFlag, "the cure's thanks to the captains"},
    {KVCinemaFlag::CoalitionStands, KVStoryIds::kCoalitionStandsFlag,
     "the cure's, the brood arrival's and the brood victory's coalition fleet"},
    {KVCinemaFlag::BroodQuadrant, 9011, "the brood arrival's and victory's quadrant"},
    {KVCinemaFlag::Headquarters, 9013, "the brood arrival's and victory's headquarters"},
    {KVCinemaFlag::DebrisEscaped, 9028, "the brood arrival's second arrival"},
    {KVCinemaFlag::LedTheFight, 9010, "the brood victory's captain's part"},
    {KVCinemaFlag::TookPart, 9016, "the brood victory's captain's part"},
    {KVCinemaFlag::HonouredHero, 9017, "the brood victory's hero"},
    {KVCinemaFlag::FirstCommanderAlone, 9024, "the brood victory's commander"},
    {KVCinemaFlag::FirstCommanderWithEnvoy, 9026, "the brood victory's commander"},
    {KVCinemaFlag::DadirerStood, 9072, "the brood victory's Dadirer ally"},
    {KVCinemaFlag::DadirerFell, 9071, "the brood victory's Dadirer ally"},
    {KVCinemaFlag::CaptainSacrifice, 9074, "the brood victory's fallen captain"},
    {KVCinemaFlag::WarrantIssuer, KVStoryIds::kWarrantGiverFlag, "the warrant scenes' issuer"},
};

// Each name has its row, at the name's place.
constexpr bool eachNameHasItsRow() {
    if (sizeof kReads / sizeof kReads[0] != static_cast<std::size_t>(KVCinemaFlag::Count)) return false;
    for (std::size_t i = 0; i < sizeof kReads / sizeof kReads[0]; ++i) {
        if (static_cast<std::size_t>(kReads[i].name) != i) return false;
    }
    return true;
}
static_assert(eachNameHasItsRow(), "every cinema flag's row stands at its name");

// The GameState type of the flag.
constexpr int stateType(KVCinemaFlag name) {
    return kReads[static_cast<std::size_t>(name)].stateType;
}

}  // namespace KVCinemaStoryFlags
