/*
 * Defines the fixed title and text pairs that explain a hull's figures. Each entry is filled in
 * member order, title first, with string literals that last for the whole run, so readers can keep
 * the pointers and nobody frees them.
 */
#include "game/shipyard/KVHullHovers.h"

// The text is made of several literals that the compiler joins without a separator, so each piece
// but the last must end in its own space.
const KVHullHovers::Hover KVHullHovers::kSlots = {
    "Hull Component Slots",
    "A ship's super structure is built with a certain number of Small, Medium and Large slots. You can replace or "
    "upgrade the components in these slots but you can not add or remove slots."};

const KVHullHovers::Hover KVHullHovers::kHull = {
    "Ship Hull",
    "A measure of the ship's integrity, hull points are reduced through combat or dangers encountered while "
    "traveling. If a ship's hull reaches 0, it collapses and everyone on board dies."};

// The wording relies on the screen putting the components' share in parentheses; the armor and
// shield texts below do the same.
const KVHullHovers::Hover KVHullHovers::kFuel = {
    "Base Hull Fuel",
    "Water-Fuel is critical for safe travel in the void. These fuel tanks are intrinsic to the Ship's Hull. "
    "Additional fuel storage can be added by components, shown in the parentheses."};

// The 6% is plain text, not computed: by it, 5 points block up to 30%. If the combat rule changes,
// this wording has to be changed by hand.
const KVHullHovers::Hover KVHullHovers::kArmor = {
    "Base Hull Armor",
    "Armor protects the ship from all manner of weapons, deflecting a certain amount of damage based on the "
    "strength of the armor. Each point of armor blocks up to 6% of damage. These armor points are intrinsic to the "
    "Ship's Hull. Additional components can add Armor, shown in the parentheses."};

// Half the armor rate per point, so 5 points come to at most 15%.
const KVHullHovers::Hover KVHullHovers::kShield = {
    "Base Hull Shield",
    "Internal shielding protects the components and crew from damage inflicted by ship weapons and radiation "
    "storms. Each point of shielding blocks up to 3% of damage to components and crew. These shield points are "
    "intrinsic to the Ship's Hull. Additional components can add Shield, shown in the parentheses."};

const KVHullHovers::Hover KVHullHovers::kMaxCraft = {
    "Hull Craft Max",
    "Each ship hull can support a maximum number of craft. Any Hangar Bays installed to dock craft cannot exceed "
    "the ship's ability to support those craft."};

const KVHullHovers::Hover KVHullHovers::kCraftEvasion = {
    "Hull Craft Evasion Max",
    "Depending on its bulk and maneuverability, each ship hull has a maximum percentage chance it can achieve to "
    "dodge incoming craft bomber and interdictor attacks. Any ship component or bonus that exceeds this maximum "
    "will have no effect."};

const KVHullHovers::Hover KVHullHovers::kMaxOfficers = {
    "Hull Officer Max",
    "Each ship hull's operational profile and procedure allows for an upper limit of officers. Cabins installed "
    "above this limit cannot be used."};

const KVHullHovers::Hover KVHullHovers::kMaxCrew = {
    "Hull Life Support",
    "Each ship hull has a maximum crew capacity. Any Barracks installed beyond the ship's ability to provide "
    "life-support cannot be used."};
