-- Map template "datamap_v2.mp3", copied as a new galaxy's map database when
-- the galaxy generator of version 2 builds it (two more quadrants).
CREATE TABLE MapFaction (
  _id INTEGER PRIMARY KEY,
  factionName TEXT,
  factionType INTEGER
);

CREATE TABLE MapQuadrant (
  _id INTEGER PRIMARY KEY,
  name TEXT,
  regionId INTEGER,
  active INTEGER,
  factionId INTEGER
);

CREATE TABLE MapGate (
  _id INTEGER PRIMARY KEY,
  name TEXT,
  quadrant1_id INTEGER,
  quadrant2_id INTEGER,
  length INTEGER,
  danger INTEGER,
  active INTEGER,
  quadrant1_dir INTEGER,
  quadrant2_dir INTEGER
);

CREATE TABLE MapPlanet (
  _id INTEGER PRIMARY KEY,
  regionId INTEGER,
  worldId INTEGER,
  name TEXT,
  type INTEGER,
  size INTEGER,
  atmosphere INTEGER,
  danger INTEGER,
  factionId INTEGER
);

CREATE TABLE MapZone (
  _id INTEGER PRIMARY KEY,
  name TEXT,
  planetId INTEGER,
  zoneType INTEGER,
  econRating INTEGER,
  starportRating INTEGER,
  militaryRating INTEGER,
  govRating INTEGER,
  spiceRating INTEGER,
  lawType INTEGER,
  techType INTEGER,
  populationRating INTEGER,
  explorerRating INTEGER,
  gatherRating INTEGER,
  cacheRating INTEGER,
  richnessRating INTEGER,
  dangerRating INTEGER,
  factionId INTEGER,
  zoneStoryId INTEGER
);

CREATE TABLE MapRouteDistance (
  quadrant1_id INTEGER,
  quadrant2_id INTEGER,
  faction1_id INTEGER,
  faction2_id INTEGER,
  jumpCount INTEGER,
  jumpCost INTEGER
);

CREATE TABLE MapResourceQuadrant (
  _id INTEGER PRIMARY KEY,
  quadrantId INTEGER,
  resourceId INTEGER
);

-- The quadrants and gates a generated galaxy may use, none placed yet, and
-- the factions the generator keeps or deletes.
INSERT INTO MapFaction (_id, factionName, factionType) VALUES
  (0, 'Unaligned', 0),
  (1, 'Kelvari Charter', 1),
  (2, 'Free Traders', 2),
  (3, 'Red Talon Clans', 3),
  (4, 'Solace Concord', 1);
INSERT INTO MapQuadrant (_id, name, regionId, active, factionId) VALUES
  (1, 'Quadrant A', 0, -1, 0),
  (2, 'Quadrant B', 0, -1, 0),
  (3, 'Quadrant C', 0, -1, 0),
  (4, 'Quadrant D', 0, -1, 0);
INSERT INTO MapGate (_id, name, quadrant1_id, quadrant2_id, length, danger, active, quadrant1_dir, quadrant2_dir) VALUES
  (1, 'Gate A-B', 1, 2, 3, 1, -1, 2, 6),
  (2, 'Gate B-C', 2, 3, 4, 2, -1, 3, 7),
  (3, 'Gate C-D', 3, 4, 3, 1, -1, 4, 8),
  (4, 'Gate A-D', 1, 4, 5, 3, -1, 1, 5);
INSERT INTO MapQuadrant (_id, name, regionId, active, factionId) VALUES
  (5, 'Quadrant E', 0, -1, 0),
  (6, 'Quadrant F', 0, -1, 0);
INSERT INTO MapGate (_id, name, quadrant1_id, quadrant2_id, length, danger, active, quadrant1_dir, quadrant2_dir) VALUES
  (5, 'Gate D-E', 4, 5, 4, 2, -1, 2, 6),
  (6, 'Gate E-F', 5, 6, 3, 1, -1, 3, 7);
