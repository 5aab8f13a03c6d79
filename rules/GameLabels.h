// The player-facing names and pictures of the game's small ids: factions,
// skills, attributes, roles and careers, ship components and weapons, goods,
// zone types and rumors, talent trigger contexts, map marks and a few option
// labels. Every table answers a fixed fallback for an unknown id.
#pragma once

// Factions: 0 Independent, 1 to 12 the named factions, 50 and 51 the xenos.
const char* factionName(int faction);
const char* factionShortName(int faction);
const char* factionMotto(int faction);
const char* factionBannerImage(int faction);
const char* factionSmallBannerImage(int faction);
// What a faction calls a captain's kin ("cohort", "sect", "family").
const char* kinWord(int faction);

// Crew: skills by id or by their SKILLS_ key, attributes, roles, careers.
const char* skillName(int skill);
const char* skillKeyName(const char* skillKey);
const char* attributeName(int attribute);
const char* roleName(int role);
const char* characterTypeName(int characterType);

// Ships: craft, weapons, components.
const char* smallCraftTypeName(int craftType);
const char* shipWeaponTypeName(int weaponType);
const char* componentSizeName(int size);
const char* componentSlotTypeName(int slotType, bool shortForm);
const char* componentCategoryName(int category);

// Goods: names ("ERROR (%d)" for unknown ids, valid until the frame ends) and icons.
const char* resourceName(int resource);
const char* resourceIcon(int resource);

// Map: zone types and rumors, region kinds, density and zore marks.
const char* zoneTypeName(int zoneType);
const char* zoneTypeIcon(int zoneType);
const char* zoneRumorName(int rumorType);
const char* regionKindName(int kind);
const char* regionKindIcon(int kind);
const char* galaxyDensityName(int density);
const char* zoreMarkImage(int zore);

// Talents and options.
const char* talentActionTypeLabel(int actionType);
const char* windowSizeName(int option);
