// The tables of a galaxy file (map_<id>.db) that the game reads, as SQL:
// the schema the small test galaxies of the database and rules tests fill
// with their own rows.
#pragma once

inline constexpr char kMapTablesSql[] = R"sql(
CREATE TABLE MapFaction (_id INTEGER PRIMARY KEY, factionName TEXT, factionType INTEGER);
CREATE TABLE MapQuadrant (_id INTEGER PRIMARY KEY, name TEXT, regionId INTEGER, active INTEGER, factionId INTEGER);
CREATE TABLE MapGate (_id INTEGER PRIMARY KEY, name TEXT, quadrant1_id INTEGER, quadrant2_id INTEGER,
  length INTEGER, danger INTEGER, active INTEGER, quadrant1_dir INTEGER, quadrant2_dir INTEGER);
CREATE TABLE MapPlanet (_id INTEGER PRIMARY KEY, regionId INTEGER, worldId INTEGER, name TEXT, type INTEGER,
  size INTEGER, atmosphere INTEGER, danger INTEGER, factionId INTEGER, planetStoryId INTEGER);
CREATE TABLE MapZone (_id INTEGER PRIMARY KEY, name TEXT, planetId INTEGER, zoneType INTEGER, econRating INTEGER,
  starportRating INTEGER, militaryRating INTEGER, govRating INTEGER, spiceRating INTEGER, lawType INTEGER,
  techType INTEGER, populationRating INTEGER, explorerRating INTEGER, gatherRating INTEGER, cacheRating INTEGER,
  richnessRating INTEGER, dangerRating INTEGER, factionId INTEGER, zoneStoryId INTEGER);
CREATE TABLE MapRouteDistance (quadrant1_id INTEGER, quadrant2_id INTEGER, faction1_id INTEGER,
  faction2_id INTEGER, jumpCount INTEGER, jumpCost INTEGER);
CREATE TABLE MapResourceQuadrant (_id INTEGER PRIMARY KEY, quadrantId INTEGER, resourceId INTEGER);
)sql";
