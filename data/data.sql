-- The game-data database ("data.mp3"). Each feature adds the tables and rows
-- it reads; until then it holds the configuration table alone.
CREATE TABLE Config (
  _id INTEGER PRIMARY KEY,
  value INTEGER,
  groupId TEXT,
  pngPath TEXT,
  name TEXT,
  name2 TEXT,
  desc TEXT,
  desc2 TEXT
);
