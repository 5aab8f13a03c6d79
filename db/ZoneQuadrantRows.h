// Reads map zones that a query joined with their quadrant (the "quadId" and
// "quadName" columns beside MapZone's own): the ship screens' and the map
// database's zones of a planet.
#pragma once

class CppSQLite3Query;
namespace engine {
class CCArray;
}

// Every remaining row of the cursor as a zone with its quadrant's id (-1 when
// NULL) and name, in query order; empty, never null, when none.
engine::CCArray* readZonesWithQuadrant(CppSQLite3Query& rows);
