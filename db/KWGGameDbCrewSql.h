// The SQL pieces that the crew queries of KWGGameDb (KWGGameDbCrew.cpp)
// share between their prepared statements and their formatted queries: the
// member view, the trait view, the talent views and the job bonus sums.
// String literals, so both kinds can splice them.
#pragma once

// A member: every GameCharacter column with the joined Character columns.
#define KWG_MEMBER_VIEW                                                                                  \
    "SELECT GameCharacter.*, Character.characterId AS characterId, Character.health AS health, "         \
    "Character.spirit AS spirit, Character.experience AS experience, Character.armorId AS armorId, "     \
    "Character.weapon1Id AS weapon1Id, Character.weapon2Id AS weapon2Id, Character.move1Id AS move1Id, " \
    "Character.move2Id AS move2Id, Character.move3Id AS move3Id, Character.level AS level, "             \
    "Character.status AS status, Character.tileX AS tileX, Character.tileY AS tileY, "                   \
    "Character.facingDir AS facingDir "
#define KWG_MEMBER_FROM "FROM GameCharacter INNER JOIN Character ON GameCharacter.gameCharacterId = Character._id "

// A member's trait with its catalogue values; a trait missing from the
// catalogue still comes back, with its names read as "ERROR".
#define KWG_TRAIT_VIEW                                                                              \
    "SELECT GameCharacterTrait._id AS _id, GameCharacterTrait.gameCharacterId AS gameCharacterId, " \
    "GameCharacterTrait.traitId AS traitId, GameCharacterTrait.characterKnows AS characterKnows, "  \
    "GameCharacterTrait.optionId AS optionId, data.Trait.traitName AS traitName, "                  \
    "data.Trait.traitDesc AS traitDesc, data.Trait.characterEffectId AS characterEffectId, "        \
    "data.Trait.traitScore AS traitScore, data.Trait.actionType AS actionType, "                    \
    "data.Trait.traitGroupId AS traitGroupId, data.Trait.traitGroupId2 AS traitGroupId2 "           \
    "FROM GameCharacterTrait LEFT JOIN data.Trait ON GameCharacterTrait.traitId = data.Trait._id "
#define KWG_TRAIT_OF_SHIP \
    KWG_TRAIT_VIEW "INNER JOIN GameCharacter ON GameCharacter.gameCharacterId = GameCharacterTrait.gameCharacterId "

// A learned talent with its catalogue row; the GameTalent row's _id comes
// first, so it is the one the model reads as its id. The catalogue's index
// on a talent's type and level finds its row; a query whose rows are drawn
// at random in the order they are found (ORDER BY RANDOM()) and that found
// them by reading the whole catalogue before it had the index names it
// NOT INDEXED (KWG_TALENT_VIEW_SCANNED), so that the same draws pick the
// same rows.
#define KWG_TALENT_COLUMNS                                                                  \
    "SELECT GameTalent._id AS _id, Talent.*, GameTalent._id AS gameTalentId, "              \
    "GameTalent.gameCharacterId AS gameCharacterId, data.Talent.jobLevel AS jobLevelData, " \
    "GameTalent.talentUsedTurn AS talentUsedTurn "
#define KWG_TALENT_JOIN \
    "ON data.Talent.talentType = GameTalent.talentType AND data.Talent.talentLevel = GameTalent.talentLevel "
#define KWG_TALENT_VIEW KWG_TALENT_COLUMNS "FROM GameTalent INNER JOIN data.Talent " KWG_TALENT_JOIN
#define KWG_TALENT_VIEW_SCANNED KWG_TALENT_COLUMNS "FROM GameTalent INNER JOIN data.Talent NOT INDEXED " KWG_TALENT_JOIN
#define KWG_MEMBER_OF_TALENT "INNER JOIN GameCharacter ON GameTalent.gameCharacterId = GameCharacter._id "
#define KWG_TALENT_OF_SHIP KWG_TALENT_VIEW KWG_MEMBER_OF_TALENT
// The ship's talents of an action type usable on turn ?1 (?2 the action
// type, ?3 the ship), after the view given.
#define KWG_TALENT_USABLE_ON_SHIP_OF(view)                                     \
    view KWG_MEMBER_OF_TALENT                                                  \
        "WHERE GameCharacter.gameShipId = ?3 AND data.Talent.actionType = ?2 " \
        "AND GameTalent.talentUsedTurn <= ?1 - data.Talent.cooldown "
#define KWG_TALENT_USABLE_ON_SHIP KWG_TALENT_USABLE_ON_SHIP_OF(KWG_TALENT_VIEW)

// Talents a member's jobs open (?1 and ?2 the member); the GameJob row's
// _id comes first.
#define KWG_TALENT_OPEN_TO_MEMBER(levelLimit)                                                 \
    "SELECT GameJob._id AS _id, Talent.*, data.Talent.jobLevel AS jobLevelData FROM GameJob " \
    "INNER JOIN data.Talent ON data.Talent.jobType = GameJob.jobType " levelLimit             \
    "WHERE GameJob.gameCharacterId = ?1 AND data.Talent.talentType NOT IN "                   \
    "(SELECT talentType FROM GameTalent WHERE gameCharacterId = ?2) "                         \
    "ORDER BY data.Talent.jobType ASC, jobLevelData ASC, data.Talent.talentName ASC;"

// The job catalogue row of a held job at its current level.
#define KWG_JOB_JOIN "GameJob.jobType = data.Job.jobType AND GameJob.jobLevel = data.Job.jobLevel "

// The 17 skill bonuses summed over the jobs of the FROM clause that follows.
#define KWG_JOB_SKILL_SUMS                                                                                        \
    "SELECT SUM(data.Job.skLightFirearms) AS skLightFirearms, SUM(data.Job.skHeavyFirearms) AS skHeavyFirearms, " \
    "SUM(data.Job.skMelee) AS skMelee, SUM(data.Job.skEvasion) AS skEvasion, "                                    \
    "SUM(data.Job.skTactics) AS skTactics, SUM(data.Job.skStealth) AS skStealth, "                                \
    "SUM(data.Job.skGunnery) AS skGunnery, SUM(data.Job.skPilot) AS skPilot, "                                    \
    "SUM(data.Job.skShipOps) AS skShipOps, SUM(data.Job.skRepair) AS skRepair, "                                  \
    "SUM(data.Job.skElectronics) AS skElectronics, SUM(data.Job.skNavigation) AS skNavigation, "                  \
    "SUM(data.Job.skDoctor) AS skDoctor, SUM(data.Job.skCommand) AS skCommand, "                                  \
    "SUM(data.Job.skNegotiate) AS skNegotiate, SUM(data.Job.skIntimidate) AS skIntimidate, "                      \
    "SUM(data.Job.skExplorer) AS skExplorer "
