/*
 * Turns a crew trait id into its display name by using the id as the index into one constant
 * table. The null entry 0 keeps ids and indexes equal, so Gossip is 1 and Undisputed Boarder is
 * 219. Position is the only link between an id and its name: a name added or removed anywhere but
 * at the end would shift the ids after it, so the unused ids need entries of their own.
 */
#include "rules/CrewTraitNames.h"

#include "rules/TextTable.h"

namespace {

// Traits 1 to 219 in id order. The "Hates" and "Loves" runs name the
// independents and nine factions; the unused ids between them read "ERROR".
constexpr const char* kTraitNames[] = {
    nullptr,
    "Gossip", "Durable", "Seedy", "Professional", "Classically Trained", "Wily", "Proud", "Charmer", "Inspiring",
    "Mediator", "Pacifist", "Magnetic", "Obedient", "Storyteller", "Scrappy", "Thick Skinned", "Tank",
    "Hardened Presence", "Bearbuilt", "Rugged", "Hard Hitting", "Stubborn", "Wanderlust", "Traveler", "Listener",
    "Adventurous", "Other Fascination", "Gravity Sickness", "Stormshock", "Worldsick", "Moody", "Earthy",
    "Hyperwarp Sickness", "Earthbound Friends", "Stout", "Xenophobic", "Focused", "Steady", "Enduring",
    "Fearless", "Valiant", "Obdurate", "Calm", "Iron Spine", "Peacemaker", "Observant", "Sharp Witted",
    "Scrounger", "Risky", "Mysterious", "Klepto", "Shrewd", "Tense", "Sly", "Dead Aim", "Blind Focus",
    "Concentration", "Virtuous", "Ill-Tempered", "Fleet footed", "Acrobatic", "Discreet", "Precise", "Twitchy",
    "Mechsync", "Vandal", "Spatial", "Acid Burnt", "Sharpshooter", "Vulture", "Device Freak", "Ex-Military",
    "Brave", "Tough", "Loyal", "Confident", "Bandit", "Merciless", "Brute", "Fearsome", "Rash", "Menacing",
    "Berserk", "Terrifying", "Addictive Tic", "Drunk", "Spice Addict", "Pain Tolerant", "Greedy", "Obsessive",
    "Battle Scarred", "Crippled", "Revenant", "Death Wish", "Flashbacks", "Combat Nerves", "Jaded",
    "Rigidly Lawful", "Righteous", "Reveres Authority", "Driven", "Assertive", "Frail", "Erudite", "Snob",
    "Astute Timing", "Brilliant", "Headstrong", "Skeptic", "Highbrow", "Hates Indies", "Hates Ve Vuviri",
    "Hates Rezaz", "Hates Rychart", "Hates Vidive", "Hates Javat", "Hates Steel Song", "Hates Moklumnue",
    "Hates Alta Mesa", "Hates Davuvo", "ERROR", "ERROR", "ERROR", "Loves Indies", "Loves Ve Vuviri",
    "Loves Rezaz", "Loves Rychart", "Loves Vidive", "Loves Javat", "Loves Steel Song", "Loves Moklumnue",
    "Loves Alta Mesa", "Loves Davuvo", "ERROR", "ERROR", "ERROR", "Life-Spark", "Survivor", "Malcontent", "Lucky",
    "Calculating", "Problem Solver", "Intrepid", "Neverlost", "Fatalistic", "Weak System", "Mindful",
    "Meticulous Care", "Sturdy", "Libertine", "Spiritual", "Power Hungry", "Nimble", "Principled", "VE VUVIRI",
    "REZAZ", "RYCHART", "VIDIVE", "JAVAT", "STEEL SONG", "MOKLUMNUE", "ALTA MESA", "DAVUVO", "Relentless",
    "Born Hunter", "Overkeen", "Voyager", "Exacting", "Lawful", "Protector", "Conditioned", "Uncompromising",
    "Marauder", "Exploiter", "Flighty", "Infiltrator", "Slippery", "Warhawk", "Single-Minded", "Pox Infected",
    "Plague Scarred", "Pox Survivor", "Resilient System", "Hazard High", "Crafty", "Junker", "Roughneck",
    "Honorable", "Smooth", "Stalker", "On Edge", "Indomitable", "Motivating", "Fierce", "Hypochondriac",
    "Paranoid", "Dread Legacy", "Inner Flame", "Scrupulous", "Surehand", "Bad Eyes", "Maimed", "Well-Rounded",
    "Diggermind", "Wayfarer", "Fast Talker", "Bulky", "Self-Taught", "Flexible", "Bloodstained", "Ace Pilot",
    "Daredevil", "Lonehawk", "ERROR", "Theoretician", "Cerebral Seeker", "Duduz Lineage", "Battle Proven",
    "Undisputed Boarder",
};

}  // namespace

// The runs of faction names keep one order: "Hates" fills 111 to 120 and "Loves" 124 to 133, so
// the same faction lies 13 ids apart (Hates Rezaz 113, Loves Rezaz 126). The names in capitals
// take 155 to 163 in that order, without the independents.
const char* crewTraitName(int trait) {
    // The last argument is the fallback for an id with no entry, such as 220 or a negative one.
    const char* name = textAt(kTraitNames, trait, "ERROR");
    // Id 0 lies inside the table but holds null; this test keeps a null pointer from reaching
    // callers, who can print the result without a check.
    return name != nullptr ? name : "ERROR";
}
