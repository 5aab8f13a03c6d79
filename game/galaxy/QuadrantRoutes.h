// Jump counts between the quadrants of a generated galaxy. The generators
// store one MapRouteDistance row each way for every pair of active
// quadrants; the running game reads them to find quadrants, zones and
// contacts within a number of jumps. A jump count counts the quadrants on
// the shortest route, both ends included (neighbours have 2).
#pragma once

class KWGMapDb;

// The jump count of the shortest route over open gates, or -1 when there is
// none (or it would be deeper than 99 jumps). Reads the gates on every call;
// a caller with many pairs to search keeps one QuadrantGateGraph instead.
int findQuadrantRouteLength(int targetQuadrantId, int startQuadrantId, KWGMapDb& map);

// Writes both rows of every pair of active quadrants, jumpCost 0.
void writeQuadrantRouteDistances(KWGMapDb& map);
