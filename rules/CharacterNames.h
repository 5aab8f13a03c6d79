// Names and faces of generated people (recruits, contacts, opponents, mission
// characters), drawn from fixed lists with the shared generator so that the
// same sequence of draws always gives the same people.
#pragma once

// sex 1 male, 0 female; any other value gives "ERROR" without a draw.
const char* randomFirstName(int sex);
// A family name of the faction's own list (factions 1 to 9, on a coin), the
// xeno lists (50, 51) or the general list.
const char* randomFamilyName(int faction);
// A portrait number of "dialogs/contact_%d.jpg"; the second argument is unused.
int randomContactFaceId(bool male, int unused, int contactType);
