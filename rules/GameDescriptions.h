// The longer descriptive texts of factions, ship component categories and
// goods, shown in the faction, shipyard and exchange panes beside the names
// of GameLabels. Static texts; "ERROR" for ids without a description.
#pragma once

const char* factionDescription(int faction);
const char* componentCategoryDescription(int category);
const char* resourceDescription(int resource);
