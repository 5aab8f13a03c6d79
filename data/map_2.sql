-- Map template "map_2.mp3", copied as a new galaxy's map database. The map
-- features add its tables and rows; until then it holds the factions table.
CREATE TABLE MapFaction (
  _id INTEGER PRIMARY KEY,
  factionName TEXT,
  factionType INTEGER
);
