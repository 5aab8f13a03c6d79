// The sentences of a crew member's traits and talents as the crew, talent and
// combat screens show them. They are assembled from the talent's columns and
// the effect rows the caller read for it; nothing is stored.
#include <cstdlib>
#include <string>

#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVTalentIds.h"
#include "models/RowText.h"
#include "rules/EffectDescriptions.h"
#include "rules/GameLabels.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace {

// Traits of this group describe their effect in their own words.
constexpr int kSelfDescribedTraitGroup = 22;

// Rows a caller did not find come as null or with id -1.
template <class Row>
bool present(const Row* row) {
    // Ids below 1 count as absent, so an id of 0 is treated like -1 or a null pointer. Code that
    // dereferences a row can rely on this test having passed.
    return row != nullptr && row->getId() >= 1;
}

// An absent row gives an empty string instead of failing, so callers may pass unchecked pointers.
// The sentence around it is still built unless the caller tests for the empty result, as
// selfShipText does.
std::string shipDesc(const KVEShipEffectModel* effect) {
    return present(effect) ? shipEffectDescription(*effect) : "";
}

// The flag is passed on to characterEffectDescription. Only attackSentence sets it, because
// crippleHitVerb has already put the pin or stun into the same sentence.
std::string crewDesc(const KVEEffectModel* effect, bool omitPinAndStun = false) {
    return present(effect) ? characterEffectDescription(*effect, omitPinAndStun) : "";
}

// Drops the ", " or ". " that ends every phrase of a talent sentence.
std::string withoutLastSeparator(std::string text) {
    // The guard keeps size() - 2 from wrapping round on an empty or one-character text, which
    // would make erase throw. Such texts come back as they are.
    if (text.size() > 1) {
        // Two characters go without being looked at, so whatever reaches this point has to end in
        // a two-character separator. "Take aim. " becomes "Take aim".
        text.erase(text.size() - 2);
    }
    return text;
}

// ---- ship combat, boarding and craft launches

// The launch buff of a flight plan, for the two target kinds it knows.
std::string launchBuff(const std::string& targetType, const std::string& desc, int turns) {
    // The phrase opens with its own ". " and ends without a separator, so it can be appended
    // directly to the plan's name. Target types other than these two add nothing.
    if (targetType == "SELF_SHIP") {
        return rowFormat(". On launch, Buffs Ship with %s for %d Turns", desc.c_str(), turns);
    }
    if (targetType == "FRIEND_CRAFT") {
        return rowFormat(". On launch, Buffs launched friendly Craft with %s for %d Turns", desc.c_str(), turns);
    }
    return std::string();
}

// Result type 31 shows the name alone even when a target effect row exists. Otherwise the row has
// to be present, and its duration comes from the talent's target columns.
std::string boardingText(const KVETalentModel& t, const KVEShipEffectModel* targetEffect) {
    const std::string name = t.getTalentName2();
    if (t.getResultType() == 31 || !present(targetEffect)) {
        return rowFormat("After a successful Boarding, %s", name.c_str());
    }
    return rowFormat("After a successful Boarding, %s; %s for next %d Turns", name.c_str(),
                     shipDesc(targetEffect).c_str(), t.getTargetDuration());
}

// Starts from the talent's name and adds up to two phrases, one for the own effect and one for the
// target effect. The caller returns the result untouched, so no phrase here may leave a trailing
// separator.
std::string flightPlanText(const KVETalentModel& t, const KVEShipEffectModel* effect,
                           const KVEShipEffectModel* targetEffect) {
    const std::string targetType = t.getTargetType();
    std::string text = t.getTalentName2();
    // The effect id in the talent decides, not the row. Duration 0 attaches the effect to the plan
    // itself with "with", while a positive duration is shown only for result type 36, as a launch
    // buff. Any other combination leaves the effect unmentioned.
    if (t.getEffect() >= 1 && t.getDuration() == 0) {
        text += rowFormat(" with %s", shipDesc(effect).c_str());
    } else if (t.getEffect() >= 1 && t.getDuration() >= 1 && t.getResultType() == 36) {
        text += launchBuff(targetType, shipDesc(effect), t.getDuration());
    }
    if (t.getTargetEffect() >= 1) {
        const std::string desc = shipDesc(targetEffect);
        // Result type 36 with a positive target duration is tested first and reuses the launch
        // wording. Type 37 ties the effect to a boarding attempt, and what remains is read as the
        // result of an attack run.
        if (t.getTargetDuration() >= 1 && t.getResultType() == 36) {
            text += launchBuff(targetType, desc, t.getTargetDuration());
        } else if (t.getResultType() == 37) {
            text += rowFormat(". When attempting boarding causes %s for the next %d Turns", desc.c_str(),
                              t.getTargetDuration());
        } else {
            text += rowFormat(". If the attack run hits, causes %s for the next %d Turns", desc.c_str(),
                              t.getTargetDuration());
        }
    }
    return text;
}

std::string crippleEnemyShipText(const KVETalentModel& t, const KVEShipEffectModel* effect,
                                 const KVEShipEffectModel* targetEffect) {
    // Result type 26 is checked before the own effect, so a xeno-only attack never mentions a
    // debuff on our ship. The other two sentences differ only in whether the own effect row is
    // present.
    const std::string target = shipDesc(targetEffect);
    if (t.getResultType() == 26) {
        return rowFormat(
            "May only be used against xeno, if any ship weapons hit the alien, this Crippling Attack "
            "causes %s for the next %d Turns",
            target.c_str(), t.getTargetDuration());
    }
    // Without an own effect row the sentence stops after the target's turns. With one, the
    // talent's plain duration gives the turns of our debuff and its target duration those of the
    // enemy's.
    if (!present(effect)) {
        return rowFormat("If any ship weapons hit, this Crippling Attack causes %s for the next %d Turns",
                         target.c_str(), t.getTargetDuration());
    }
    return rowFormat(
        "If any ship weapons hit, this Crippling Attack causes %s for the next %d Turns while "
        "debuffing our ship with %s for next %d Turns",
        target.c_str(), t.getTargetDuration(), shipDesc(effect).c_str(), t.getDuration());
}

// Phrases end in ", " because talentEffectText strips the last two characters of the joined text.
// A new phrase must end the same way or it loses real letters. Codes 5, 6 and 7 mean something
// else in resultPrefix, which serves the crew talents.
std::string selfShipPurge(int resultType) {
    switch (resultType) {
    case 5:
        return "Purges your Ship's Crew of any Crippling Effects, ";
    case 6:
        return "Purges Ship of any Crippling Ship Effects, ";
    case 7:
        return "Purges your Ship of both Crew and Ship Crippling Effects, ";
    case 30:
        return "Purges your Ship of one Debuff caused by enemy Talents with a Resilience-based chance to purge "
               "up to 3 Debuffs, ";
    case 33:
        return "Purges All Craft of any Crippling Crew Effects, ";
    default:
        return std::string();
    }
}

// The heals column changes its meaning with the branch: HP per patient before the Doctor Skill is
// added, a repair percentage, or the number of crew whose morale is restored. Unhandled heal types
// add nothing.
std::string selfShipHealing(const KVETalentModel& t) {
    const std::string healsType = t.getHealsType();
    const std::string skillKey = t.getSkillType();
    const char* skill = skillKeyName(skillKey.c_str());
    if (healsType == "HEALS_HP") {
        // The doctor key has to be tested before the result types, since the lines after it word
        // HEALS_HP as repairs to the ship.
        if (skillKey == "SKILLS_DOCTOR") {
            return rowFormat(
                "Heals 3 crew, or up to (Medical Rating x 3) on ships with advanced medical facilities. "
                "Each patient gains %d + Doctor Skill in HP, ",
                t.getHeals());
        }
        // Types 20 and 21 name one component and a fixed 10%, ignoring the heals column. The
        // doubled percent sign prints as a single one.
        if (t.getResultType() == 20) return rowFormat("Repairs Ship Engine up to 10%% + %s Skill, ", skill);
        if (t.getResultType() == 21) return rowFormat("Repairs Ship Weapons up to 10%% + %s Skill, ", skill);
        return rowFormat("Repairs %d%% + Repair Skill in Dmg to 2-4 Ship Components, ", t.getHeals());
    }
    if (healsType == "HEALS_MP") {
        return rowFormat("Restores %s Skill worth of Morale to %d Crew, ", skill, t.getHeals());
    }
    return std::string();
}

std::string selfShipText(const KVETalentModel& t, const KVEShipEffectModel* effect) {
    std::string text;
    const std::string buff = shipDesc(effect);
    // Effect id, duration and description must all be there. Testing the description as well
    // avoids "Buffs Ship with" followed by nothing when the row is missing.
    if (t.getEffect() > 0 && t.getDuration() > 0 && !buff.empty()) {
        // The current turn counts towards the duration, so the text shows one less: duration 1
        // reads "this Turn Only" and duration 4 reads "next 3 Turns".
        const std::string turns =
            t.getDuration() == 1 ? std::string("this Turn Only") : rowFormat("next %d Turns", t.getDuration() - 1);
        text += rowFormat("Buffs Ship with %s for %s, ", buff.c_str(), turns.c_str());
    }
    // Buff, purge and healing can all appear, in this order. Each part is either empty or ends in
    // ", ", so they join without further checks and the caller trims only the last separator.
    return text + selfShipPurge(t.getResultType()) + selfShipHealing(t);
}

// ---- crew combat and skill talents

// The opening of a talent description; done means nothing follows it.
struct Opening {
    std::string text;
    // When set, talentDescription returns the text at once, without looking at the job type,
    // target type or effect rows.
    bool done;
};

// Returns null for action types without a fixed sentence, which is how descriptionOpening knows to
// go on. Any text returned here becomes the whole description.
const char* automaticPass(int actionType) {
    switch (actionType) {
    case 1:
        return "Automatically passes a failed Ship Ops test in any situation, including deep space travel, "
               "landing, or hyperwarp jumps";
    case 2:
        return "Automatically passes a failed Pilot test in any situation, including deep space travel, landing, "
               "or hyperwarp travel";
    case 3:
        return "Automatically passes a failed Electronics test in any situation, including spying, deep space "
               "travel, or during a mission";
    case 4:
        return "Automatically passes a failed Navigation test in any situation, including hyperwarp jumps or deep "
               "space travel";
    case 5:
        return "Automatically passes a failed Tactics test in any situation, including on patrol, deep space "
               "travel, or during a mission";
    case 6:
        return "Automatically passes a failed Repair test in any situation, including wild zone repairs or deep "
               "space travel";
    case 7:
        return "Automatically passes a failed Command test in any situation, including deep space travel, mutiny "
               "or during a mission";
    case 8:
        return "Automatically passes a failed Doctor test in any situation, including deep space travel, orbital "
               "ops or exploring or during a mission";
    case 9:
        return "Automatically passes a failed Intimidate test in any situation, including deep space travel, "
               "mutiny, or during a mission";
    case 24:
        return "Automatically passes a failed Negotiate test in any situation; including deep space travel, "
               "mutiny or during a mission";
    case 25:
        return "Automatically passes a failed Stealth test in any situation; including exploring, landing or "
               "during a mission";
    case 26:
        return "Automatically passes a failed Explore test in any situation; including Exploration or during a "
               "mission";
    // This is not a pass, but it sits here because its sentence is also final and nothing may be
    // appended to it.
    case 59:
        return "CURRENTLY NOT IMPLEMENTED. This Talent is not implemented and has no working features at this "
               "time.";
    default:
        return nullptr;
    }
}

// Covers ids outside -2 to 125 and the gaps listed below. It affects talentDescription only:
// talentEffectText has its own switch and words 77 as a boarding talent without asking here.
bool isUnknownActionType(int actionType) {
    if (actionType < -2 || actionType > 125) return true;
    switch (actionType) {
    case 0:
    case 28:
    case 30:
    case 48:
    case 50:
    case 61:
    case 62:
    case 75:
    case 76:
    case 77:
    case 89:
    case 90:
    case 98:
    case 99:
    case 100:
    case 104:
    case 115:
        return true;
    default:
        return false;
    }
}

// The first match wins, so a talent aimed at enemy crew never shows its xeno or craft condition,
// and a xeno one never shows its craft. The lines end in a space because the effect text follows
// directly.
std::string initiativeOpening(const KVETalentModel& t) {
    if (t.getTargetType() == "ENEMY_CREW") {
        // A first covered slot other than 0 is worded as the back line suffering the effect.
        return t.getMinPos() != 0 ? "When making Initiative Roll in Crew Combat, back line enemy suffers "
                                  : "When making Initiative Roll in Crew Combat, ";
    }
    if (t.getResultType() == 26) return "When making Initiative Roll in Crew Combat against Xeno, ";
    if (t.getReqCraftType() > 0) {
        return rowFormat("When making Initiative Roll in Boarding Combat and piloting a %s, ",
                         smallCraftTypeName(t.getReqCraftType()));
    }
    return "When making Initiative Roll in Crew Combat, ";
}

// A talent's own line before the sentences built from its columns: a line
// that ends without a stop gets one, so the two never run together.
std::string asOpeningSentence(const std::string& line) {
    // The line must not be empty, since back() on an empty string is undefined. The caller tests
    // for that first. "Aim" becomes "Aim. ", "Aim!" becomes "Aim! ", and a line already ending in
    // a space is left alone.
    const char last = line.back();
    if (last == ' ') return line;
    if (last == '.' || last == '!' || last == '?' || last == ';' || last == ',') return line + " ";
    return line + ". ";
}

// Fixed sentences are looked up first, then unknown ids, then the types with their own opening.
// The order matters for the default case, which would otherwise show an unknown id as the talent's
// bare name text.
Opening descriptionOpening(const KVETalentModel& t) {
    const int actionType = t.getActionType();
    if (const char* pass = automaticPass(actionType)) return {pass, true};
    if (isUnknownActionType(actionType)) return {"UNKNOWN ACTION TYPE; ", false};
    switch (actionType) {
    case -2:
        return {"In ship combat, ", false};
    case -1:
        // The talent's own text replaces the generic combat opening, including the xeno-only one,
        // so result type 26 shows here only when that text is empty.
        if (!t.getTalentName2().empty()) return {asOpeningSentence(t.getTalentName2()), false};
        return {t.getResultType() == 26 ? "In crew combat against xeno only, " : "In crew combat, ", false};
    case 14:
        return {"INVALID TALENT TYPE (LOW MORALE); ", false};
    case 16:
        return {"CURRENTLY NOT IMPLEMENTED. Fires on Departing Zone; ", false};
    case 22:
        return {"Fires on Killing Enemy Crew; ", false};
    case 23:
        return {"Fires on Destroying Enemy Ship; ", false};
    case 27:
        return {"Fires on Starting Personnel Combat; ", false};
    case 29:
        return {initiativeOpening(t), false};
    case 60:
        return {rowFormat("CURRENTLY NOT IMPLEMENTED. %s", t.getTalentName2().c_str()), false};
    case 92:
        return {"Fires on Rare Trade Goods sold.", false};
    default:
        // For the remaining known action types the stored text is the full description, so done
        // stops the effect and target sentences from being added.
        return {t.getTalentName2(), true};
    }
}

// Used for talents on friends and on oneself. Attacks word the same codes elsewhere: type 6
// through the buff-removal phrases, 10 and 25 at the end of enemyCrewText.
const char* resultPrefix(int resultType) {
    switch (resultType) {
    case 5:
        return "Removes all Debuffs; ";
    case 6:
        return "Removes all Buffs; ";
    case 7:
        return "Removes all Debuffs/Buffs; ";
    // Both codes read the same here. Only enemyCrewText tells them apart, where 10 also ends
    // Stealth Mode.
    case 10:
    case 25:
        return "Requires Stealth Mode active; ";
    default:
        return "";
    }
}

// Everything a description phrase draws on besides the talent itself.
struct Context {
    // A reference beside borrowed pointers: the context owns none of the rows and must not outlive
    // the talentDescription call that fills it.
    const KVETalentModel& t;
    // May be null. The skill below is then 0, and plainAttack makes its own null test before using
    // the member.
    const KVEGameCharacterModel* member;
    // The two effect rows and the weapon may also be null. Go through present, crewDesc or a null
    // test before reading them.
    const KVEEffectModel* effect;
    const KVEEffectModel* targetEffect;
    const KVEWeaponModel* weapon;
    int skill;              // the member's value of the talent's skill
    const char* skillName;  // the talent's skill in the player's words
    int count;              // line slots the talent covers; 4 is the whole line
};

// Negative changes move forward and positive ones back, and the number is printed without its
// sign: -2 gives ", advances 2 slot". Each format must hold exactly one %d. Zero adds nothing.
std::string slotTail(int change, const char* forward, const char* back) {
    if (change < 0) return rowFormat(forward, -change);
    if (change > 0) return rowFormat(back, change);
    return std::string();
}

std::string ownMoveTail(const KVETalentModel& t) {
    return slotTail(t.getPosChange(), ", advances %d slot", ", retreats %d slot");
}

// Only these three keys name one definite weapon. SKILLS_RANGED, which attackFamily words as
// "Pistol/Rifle", gets no requirement.
std::string weaponTail(const KVETalentModel& t) {
    const std::string key = t.getSkillType();
    if (key == "SKILLS_MELEE") return " (requires blade)";
    if (key == "SKILLS_HEAVY_FIREARMS") return " (requires rifle)";
    if (key == "SKILLS_LIGHT_FIREARMS") return " (requires pistol)";
    return std::string();
}

// Builds a healing phrase, a buff phrase or both in one, then adds the movement and weapon tails.
// If there is neither a usable buff nor a known heal type, the middle stays empty and only the
// prefix and tails show.
std::string friendCrewText(const Context& c) {
    const KVETalentModel& t = c.t;
    std::string targets;
    // The targets column only says whether there is more than one; the number shown comes from the
    // slot range. Slots 1 to 2 give " 2 targets" and slots 0 to 3 give " entire team". The leading
    // space belongs to the phrase, so a single target leaves no gap.
    if (t.getTargets() > 1) targets = c.count == 4 ? std::string(" entire team") : rowFormat(" %d targets", c.count);
    const std::string healsType = t.getHealsType();
    const char* tg = targets.c_str();
    std::string text;
    // A buff needs both an effect id and a duration. If either is missing, only the healing is
    // described, even when an effect row was passed in.
    if (t.getEffect() < 1 || t.getDuration() < 1) {
        if (healsType == "HEALS_BOTH") {
            // Base and skill are shown as a sum rather than added up: heals 5 with skill 12 reads
            // "(5 + 12" followed by the skill's name.
            text = rowFormat("Restores%s for (%d + %d %s) HP and Morale", tg, t.getHeals(), c.skill, c.skillName);
        } else if (healsType == "HEALS_HP") {
            text = rowFormat("Heals%s for (%d + %d %s) HP", tg, t.getHeals(), c.skill, c.skillName);
        } else if (healsType == "HEALS_MP") {
            text = rowFormat("Restores%s for (%d + %d %s) Morale", tg, t.getHeals(), c.skill, c.skillName);
        }
    } else {
        const std::string buff = crewDesc(c.effect);
        const char* b = buff.c_str();
        const int turns = t.getDuration();
        if (healsType == "HEALS_BOTH") {
            text = rowFormat("Buffs%s with %s for %d Turns and Restores for (%d + %d %s) HP and Morale", tg, b, turns,
                             t.getHeals(), c.skill, c.skillName);
        } else if (healsType == "HEALS_HP") {
            text = rowFormat("Buffs%s with %s for %d Turns and Heals for (%d + %d %s) HP", tg, b, turns, t.getHeals(),
                             c.skill, c.skillName);
        } else if (healsType == "HEALS_MP") {
            text = rowFormat("Buffs%s with %s for %d Turns and Restores for (%d + %d %s) Morale", tg, b, turns,
                             t.getHeals(), c.skill, c.skillName);
        } else {
            text = rowFormat("Buffs%s with %s for %d Turns", tg, b, turns);
        }
    }
    // The position change of the member and that of the target are separate columns and may both
    // appear. They share the sign rule of slotTail.
    return resultPrefix(t.getResultType()) + text + ownMoveTail(t) +
           slotTail(t.getTargetPosChange(), ", pushes target forward %d slot", ", pushes target back %d slot") +
           weaponTail(t);
}

// Returns the healing part without a separator, or an empty string, so targetSelfText can decide
// whether a comma is needed.
std::string selfHealing(const Context& c) {
    const KVETalentModel& t = c.t;
    const std::string healsType = t.getHealsType();
    // Without a skill there is nothing to add to the base, so the sum is replaced by a plain "+5"
    // style amount for HP and for HP with Morale.
    const bool noSkill = t.getSkillType() == "SKILLS_NONE";
    if (healsType == "HEALS_BOTH") {
        return noSkill ? rowFormat("Restores +%d HP and Morale", t.getHeals())
                       : rowFormat("Heals (%d + %d %s) HP and Morale", t.getHeals(), c.skill, c.skillName);
    }
    if (healsType == "HEALS_HP") {
        return noSkill ? rowFormat("Heals +%d HP", t.getHeals())
                       : rowFormat("Heals (%d + %d %s) HP", t.getHeals(), c.skill, c.skillName);
    }
    if (healsType == "HEALS_MP") {
        return rowFormat("Restores (%d + %d %s) Morale", t.getHeals(), c.skill, c.skillName);
    }
    return std::string();
}

std::string targetSelfText(const Context& c) {
    const KVETalentModel& t = c.t;
    std::string text = resultPrefix(t.getResultType());
    // Uses the talent's columns rather than the row, and is kept because it also decides the comma
    // before the healing part.
    const bool buffed = t.getEffect() > 0 && t.getDuration() > 0;
    if (buffed) {
        // This reads the row directly, so it needs its own null test. Both formats take the same
        // two arguments, so the choice changes only the wording.
        const bool stealth = c.effect != nullptr && c.effect->getStealthBonus() >= 1;
        text += rowFormat(stealth ? "Buff yourself with %s; lasts for %d Turns" : "Buff yourself with %s for %d Turns",
                          crewDesc(c.effect).c_str(), t.getDuration());
    }
    const std::string healing = selfHealing(c);
    // The comma appears only when a buff phrase stands before it. After the result prefix, which
    // already ends in "; ", or at the start, the healing follows directly.
    if (!healing.empty()) text += (buffed ? ", " : "") + healing;
    return text + ownMoveTail(t) + weaponTail(t);
}

// ---- the attack sentence of talents aimed at enemy crew

// The weapon family of a skill key; null for the skills that attack morale.
const char* attackFamily(const std::string& key) {
    if (key == "SKILLS_MELEE") return "Blade";
    if (key == "SKILLS_HEAVY_FIREARMS") return "Rifle";
    if (key == "SKILLS_LIGHT_FIREARMS") return "Pistol";
    if (key == "SKILLS_RANGED") return "Pistol/Rifle";
    // Keys not known at all also end here, so null alone does not prove a morale skill.
    // plainAttack and cripplingAttack test those skills next and fall back to unknownAttack.
    return nullptr;
}

// Prints the raw skill key, so a talent row whose key does not fit its attack kind can be
// recognised from the displayed text.
std::string unknownAttack(const std::string& key) {
    return rowFormat("Unknown Type of Attack (%s)", key.c_str());
}

std::string removesBuffsExtra(const KVETalentModel& t) {
    return t.getResultType() == 6 ? ", removes all Buffs " : "";
}

std::string targetPhrase(const Context& c) {
    // A single target adds no phrase here, and that includes the buff removal of result type 6,
    // which this phrase carries only for several targets.
    if (c.t.getTargets() <= 1) return std::string();
    const std::string extra = removesBuffsExtra(c.t);
    if (c.count == 4) return rowFormat(" hits entire team%s", extra.c_str());
    return rowFormat(" hits %d targets%s", c.count, extra.c_str());
}

// What a successful crippling hit that also carries an effect does first.
std::string crippleHitVerb(const Context& c) {
    // The row is dereferenced without a test; attackSentence calls this only after present has
    // accepted it.
    const KVEEffectModel& f = *c.targetEffect;
    const bool single = c.t.getTargets() <= 1;
    const std::string extra = removesBuffsExtra(c.t);
    const char* x = extra.c_str();
    // Stun is tested before pin, so an effect with both is worded as a stun here. The stun value
    // is printed as a percentage: 30 on a single target gives "causes 30% Stun to target and
    // causes".
    if (f.getStunned() != 0) {
        if (single) return rowFormat("causes %d%% Stun to target and causes", f.getStunned());
        if (c.count == 4) return rowFormat("%d%% Stun to all targets%s and causes", f.getStunned(), x);
        if (c.count > 1) return rowFormat("%d%% Stun to %d targets%s and causes", f.getStunned(), c.count, x);
        // Reached when the targets column asks for several but the slot range covers no more than
        // one, so no number is given.
        return rowFormat("%d%% Stun target%s and causes", f.getStunned(), x);
    }
    if (f.getPinned() != 0) {
        if (single) return "Pins target and causes";
        if (c.count == 4) return rowFormat("Pins all targets%s and causes", x);
        return rowFormat("Pins %d targets%s and causes", c.count, x);
    }
    if (single) return "causes";
    if (c.count == 4) return rowFormat("hits all enemies%s and causes", x);
    return rowFormat("hits %d targets%s and causes", c.count, x);
}

// Closes the sentences that carry an own effect row. Plain and crippling attacks without one do
// not pass through here.
std::string removesTargetBuffs(const KVETalentModel& t) {
    return t.getResultType() == 6 ? " and removes all Buffs from target" : "";
}

std::string plainAttack(const Context& c, const std::string& phrase) {
    const KVETalentModel& t = c.t;
    const std::string key = t.getSkillType();
    const char* tp = phrase.c_str();
    // The heals column can be negative for attacks, so the amount is printed without its sign.
    const int magnitude = std::abs(t.getHeals());
    // Pistols have to be handled before attackFamily, which also knows them and would drop the
    // extra morale damage. That damage is shown only for a negative heals value.
    if (key == "SKILLS_LIGHT_FIREARMS") {
        if (t.getHeals() < 0) {
            // The value comes from skillForTalent, not from the context's skill, which was read by
            // key. Without a member it counts as 0.
            const int skill = c.member != nullptr ? c.member->skillForTalent(&t) : 0;
            return rowFormat("Pistol Attack%s with (%d + %d Pistols) extra Morale Dmg", tp, magnitude, skill);
        }
        return rowFormat("Pistol Attack%s", tp);
    }
    if (const char* family = attackFamily(key)) return rowFormat("%s Attack%s", family, tp);
    if (key == "SKILLS_STEALTH") {
        return rowFormat("unseen threat%s causes (%d + %d Stealth) Morale Loss", tp, magnitude, c.skill);
    }
    if (key == "SKILLS_DOCTOR") {
        return rowFormat("bio-threat%s causes (%d + %d Doctor) Morale Loss", tp, magnitude, c.skill);
    }
    if (key == "SKILLS_INTIMIDATE") {
        // Unlike its neighbours this prints one total: a magnitude of 5 and a skill of 12 read "17
        // (+Intimidate)".
        return rowFormat("intimidating command%s causes %d (+Intimidate) Morale Loss", tp, magnitude + c.skill);
    }
    return unknownAttack(key);
}

std::string grenadeAttack(const Context& c, const std::string& phrase, const std::string& verb,
                          const std::string& desc) {
    const KVETalentModel& t = c.t;
    // The weapon row may be missing even though the talent names a weapon. Damage and dice are
    // then 0, which leads to the morale wording below.
    const int damage = c.weapon != nullptr ? c.weapon->getDamage() : 0;
    const int dice = c.weapon != nullptr ? c.weapon->getDamageDice() : 0;
    const char* tp = phrase.c_str();
    // The weapon's damage separates the two kinds of grenade. With damage 4 and dice 6 the range
    // reads "4-10 Dmg". With damage 0 the talent's heals amount becomes the lower end of a morale
    // range.
    if (damage != 0) {
        // This talent has a sentence of its own that shows no damage range, and it is the only
        // grenade text that uses verb.
        if (t.getTalentType() == KVTalentIds::kSmokeAndShrapnel) {
            return rowFormat(
                "Crippling Grenade Attack%s and%s %s for %d Turns; if hits successfully Engages Stealth "
                "Mode, +(10%% + Stealth) Critical for 2 Turns",
                tp, verb.c_str(), desc.c_str(), t.getTargetDuration());
        }
        return rowFormat("Crippling Grenade Attack%s with %d-%d Dmg and %s for %d Turns", tp, damage, damage + dice,
                         desc.c_str(), t.getTargetDuration());
    }
    const int magnitude = std::abs(t.getHeals());
    return rowFormat("Crippling Grenade Attack%s with %d-%d Morale Dmg and %s for %d Turns", tp, magnitude,
                     magnitude + dice, desc.c_str(), t.getTargetDuration());
}

// Serves attacks whose target effect row is present and which have no own effect row.
// attackSentence guarantees the first, so the row is dereferenced freely.
std::string cripplingAttack(const Context& c, const std::string& phrase) {
    const KVETalentModel& t = c.t;
    const KVEEffectModel& f = *c.targetEffect;
    // The first match wins: a stun, then the buff removal of type 6, then a pin. So a pinning
    // talent that also removes buffs reads " and causes". Each variant brings its own leading
    // space or semicolon because it follows the target phrase directly.
    std::string verb = " causes";
    if (f.getStunned() != 0) {
        verb = "; successful hit causes";
    } else if (t.getResultType() == 6) {
        verb = " and causes";
    } else if (f.getPinned() != 0) {
        verb = "; successful hit";
    }
    const std::string desc = crewDesc(c.targetEffect);
    // The weapon id in the talent marks a grenade, and it overrides the skill key. The check uses
    // the column, so a grenade is recognised even if its weapon row is null.
    if (t.getWeapon() >= 1) return grenadeAttack(c, phrase, verb, desc);

    const std::string key = t.getSkillType();
    const char* tp = phrase.c_str();
    const char* v = verb.c_str();
    const char* d = desc.c_str();
    const int turns = t.getTargetDuration();
    const int magnitude = std::abs(t.getHeals());
    // Any heal type other than HEALS_NONE adds a morale loss to the effect for the stealth, doctor
    // and intimidate skills. The weapon and command sentences ignore it.
    const bool heals = t.getHealsType() != "HEALS_NONE";
    if (const char* family = attackFamily(key)) {
        return rowFormat("Crippling %s Attack%s%s %s for %d Turns", family, tp, v, d, turns);
    }
    if (key == "SKILLS_STEALTH") {
        if (heals) {
            return rowFormat(
                "front line enemy suffers terror from unseen threat; %s and %s for %d Turns in addition "
                "to (%d + %d Stealth) Morale Loss",
                tp, d, turns, magnitude, c.skill);
        }
        // Both strings take the description and the turns in the same order, so they share one
        // argument list. Keep the placeholders of the two in step.
        return rowFormat(t.getTalentType() == KVTalentIds::kOverwatch
                             ? "front line enemy is hindered by threat of sniper fire; %s for %d "
                               "Turns"
                             : "front line enemy freezes in fear of unseen opponent; %s for %d "
                               "Turns",
                         d, turns);
    }
    if (key == "SKILLS_DOCTOR") {
        return heals ? rowFormat("bio-threat%s and%s %s for %d Turns in addition to (%d + %d Doctor) Morale Loss", tp,
                                 v, d, turns, magnitude, c.skill)
                     : rowFormat("bio-threat%s%s %s for %d Turns", tp, v, d, turns);
    }
    if (key == "SKILLS_INTIMIDATE") {
        return heals ? rowFormat(
                           "intimidating command%s%s %s for %d Turns in addition to (%d + %d Intimidate) "
                           "Morale Loss",
                           tp, v, d, turns, magnitude, c.skill)
                     : rowFormat("intimidating command%s%s %s for %d Turns", tp, v, d, turns);
    }
    if (key == "SKILLS_COMMAND") return rowFormat("powerful command%s%s %s for %d Turns", tp, v, d, turns);
    return unknownAttack(key);
}

// Picks one of four forms: own and target effect together, own effect only, plain attack, or
// target effect only. The checks run from the most specific down, so moving the hasEffect test up
// would hide the combined form.
std::string attackSentence(const Context& c) {
    const KVETalentModel& t = c.t;
    const std::string phrase = targetPhrase(c);
    // attackFamily returns a literal or null, so the pointer stays valid after the temporary key
    // is gone.
    const char* family = attackFamily(t.getSkillType());
    const bool hasEffect = present(c.effect);
    const bool hasTarget = present(c.targetEffect);
    // The combined form also asks for duration 0. With any other duration the target effect is
    // left out and only the own effect is named.
    if (hasEffect && hasTarget && t.getTargetEffect() > 0 && t.getDuration() == 0) {
        if (family == nullptr) return unknownAttack(t.getSkillType());
        // Pin and stun are omitted from the target's description because crippleHitVerb has just
        // stated them.
        return rowFormat("Crippling %s Attack with %s; successful hit %s %s for %d Turns", family,
                         crewDesc(c.effect).c_str(), crippleHitVerb(c).c_str(), crewDesc(c.targetEffect, true).c_str(),
                         t.getTargetDuration()) +
               removesTargetBuffs(t);
    }
    if (hasEffect) {
        if (family == nullptr) return unknownAttack(t.getSkillType());
        return rowFormat("%s Attack%s with %s", family, phrase.c_str(), crewDesc(c.effect).c_str()) +
               removesTargetBuffs(t);
    }
    // A negative target effect id means the effect falls on the attacker. Such a talent reads as a
    // plain attack here even though the row is present, and selfEffectTail adds the effect
    // afterwards.
    if (!hasTarget || t.getTargetEffect() < 1) return plainAttack(c, phrase);
    return cripplingAttack(c, phrase);
}

std::string selfEffectTail(const Context& c) {
    const KVETalentModel& t = c.t;
    // Only negative target effect ids pass, the counterpart of the test in attackSentence. An
    // effect is thus described as hitting the enemy or the member, not both.
    if (t.getTargetEffect() >= 0 || t.getTargetDuration() <= 0) return std::string();
    const char* format = ". Successful attack Buffs yourself with %s for %d Turns";
    // Effect type 2 is worded as a debuff and is tested before the talent's special case, so it
    // wins over the kHamstring wording. All three formats take the same two arguments.
    if (c.targetEffect != nullptr && c.targetEffect->getEffectType() == 2) {
        format = ". Successful attack Debuffs yourself with %s for %d Turns";
    } else if (t.getTalentType() == KVTalentIds::kHamstring) {
        format = ". Successful attack %s for %d Turns";
    }
    return rowFormat(format, crewDesc(c.targetEffect).c_str(), t.getTargetDuration());
}

std::string enemyCrewText(const Context& c) {
    const KVETalentModel& t = c.t;
    // The own move, the target's move and the self effect follow the attack in a fixed order.
    // Their separators lead rather than trail, so an empty part leaves no stray punctuation and
    // nothing has to be trimmed.
    std::string text =
        attackSentence(c) + ownMoveTail(t) +
        slotTail(t.getTargetPosChange(), ", drags target forward %d slot", ", knocks target back %d slot") +
        selfEffectTail(c);
    if (t.getResultType() == 10) text += "; Requires but ends Stealth Mode to use";
    if (t.getResultType() == 25) text += "; Requires Stealth Mode to use";
    return text;
}

}  // namespace

// The trait's own text is returned unchanged unless an effect row is present, the trait names an
// effect, and its group does not describe itself. If either text is empty, the other stands alone
// without a comma.
std::string KWGInterfaceBuilder::traitWithEffectText(const KVEGameCharacterTraitModel* trait,
                                                     const KVEEffectModel* effect) {
    if (trait == nullptr) return std::string();
    const std::string own = trait->getTraitDesc();
    if (!present(effect) || trait->getCharacterEffectId() < 1 || trait->getTraitGroupId() == kSelfDescribedTraitGroup) {
        return own;
    }
    const std::string desc = crewDesc(effect);
    if (desc.empty()) return own;
    if (own.empty()) return desc;
    // A description written as a sentence ends where the effect is joined
    // to it, or the line would read "strike true., +2%".
    const bool stopped = own.back() == '.' || own.back() == '!';
    // One closing full stop or exclamation mark is dropped before joining, so "Shots strike true."
    // with "+2%" gives "Shots strike true, +2%".
    return (stopped ? own.substr(0, own.size() - 1) : own) + ", " + desc;
}

std::string KWGInterfaceBuilder::talentEffectText(const KVETalentModel* talent, const KVEShipEffectModel* effect,
                                                  const KVEShipEffectModel* targetEffect) {
    if (!present(talent)) return std::string();
    const KVETalentModel& t = *talent;
    // Boarding and flight plan talents are handled first and return complete sentences. They
    // bypass the craft condition, the name prefix and the trimming at the end.
    switch (t.getActionType()) {
    case 77:
    case 121:
        return boardingText(t, targetEffect);
    case 113:
        return flightPlanText(t, effect, targetEffect);
    default:
        break;
    }
    std::string text;
    if (t.getReqCraftType() > 0) {
        text += rowFormat("When piloting a launched %s in ship combat, ", smallCraftTypeName(t.getReqCraftType()));
    }
    // The name ends in ". " so that the trimming works even if nothing follows it: a talent with
    // only a name shows that name without the stop.
    if (!t.getTalentName2().empty()) text += t.getTalentName2() + ". ";

    const std::string targetType = t.getTargetType();
    // Returned before the trimming, because this sentence ends in a word and would lose its last
    // two letters.
    if (targetType == "ENEMY_SHIP") return text + crippleEnemyShipText(t, effect, targetEffect);
    if (targetType == "ENEMY_CRAFT") {
        if (t.getTargetEffect() != 0) {
            text += rowFormat("Debuffs launched enemy Craft with %s for next %d Turns, ",
                              shipDesc(targetEffect).c_str(), t.getTargetDuration());
        }
    } else if (targetType == "FRIEND_CRAFT") {
        // A positive target duration takes precedence, so a talent that also has result type 33
        // shows the buff and not the purge.
        if (t.getTargetDuration() > 0) {
            text += rowFormat("Buffs launched friendly Craft with %s for next %d Turns, ",
                              shipDesc(targetEffect).c_str(), t.getTargetDuration());
        } else if (t.getResultType() == 33) {
            text += "Purges launched friendly Craft of any Crippling Crew Effects, ";
        }
    } else if (targetType == "SELF_SHIP") {
        text += selfShipText(t, effect);
    }
    // The text here is empty or ends in ". " or ", ", which the trimming depends on. A branch
    // added above must keep to that or return by itself.
    return withoutLastSeparator(text);
}

std::string KWGInterfaceBuilder::talentDescription(const KVETalentModel* talent, const KVEGameCharacterModel* character,
                                                   const KVEEffectModel* effect, const KVEEffectModel* targetEffect,
                                                   const KVEWeaponModel* weapon) {
    if (!present(talent)) return std::string();
    const KVETalentModel& t = *talent;
    const Opening opening = descriptionOpening(t);
    if (opening.done) return opening.text;
    // Job type 0 skips the target sentences: only the opening and the effect's description are
    // shown, without movement or weapon tails.
    if (t.getJobType() == 0) return opening.text + crewDesc(effect);

    const std::string key = t.getSkillType();
    // The values are matched to the fields of Context by position, so the two lists must change
    // together. The last one counts both ends of the slot range: slots 0 to 3 give 4, which the
    // sentences read as the whole team.
    const Context c{t,
                    character,
                    effect,
                    targetEffect,
                    weapon,
                    character != nullptr ? character->getSkillByKey(key) : 0,
                    skillKeyName(key.c_str()),
                    t.getMaxPos() - t.getMinPos() + 1};
    // Other target types, initiative talents without a crew target among them, end in the plain
    // form below: opening, effect, own movement and required weapon.
    const std::string targetType = t.getTargetType();
    if (targetType == "FRIEND_CREW") return opening.text + friendCrewText(c);
    if (targetType == "TARGET_SELF") return opening.text + targetSelfText(c);
    if (targetType == "ENEMY_CREW") return opening.text + enemyCrewText(c);
    return opening.text + crewDesc(effect) + ownMoveTail(t) + weaponTail(t);
}
