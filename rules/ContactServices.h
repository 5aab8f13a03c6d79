// The price and requirement tables of the services a contact sells (ranks,
// permits, edicts, recruits, gear, introductions, rare goods, rumors), by
// service kind and level from 1. A contact turns each figure into its own
// (scaled by the contact), then offers the levels the captain qualifies for.
#pragma once

// How many levels the kind offers (1 for kinds without a table).
int contactServiceLevelCount(int kind);
// Figures of one level; 0 for a level outside the kind's table.
int contactServicePrice(int kind, int level);
int contactServiceRepCost(int kind, int level);
int contactServiceRepRequired(int kind, int level);
int contactServiceInfluenceRequired(int kind, int level);
