-- The credits' closing sections, after the backers of 40_world.sql. A heading
-- may also leave featurecode NULL.
INSERT INTO Backer (_id, displayName, accountcode, featurecode) VALUES
  (44, 'Charter Crew', '', NULL),
  (45, 'Ilsa Marrowgate', '', 1),
  (46, 'Corvin Thale', '', 1),
  (47, 'Odessa Vane', '', 1),
  (48, 'Ruan Esterhall', '', 1),
  (49, 'Mirela Quade', '', 1),
  (50, 'Signal Keepers', '', -1),
  (51, 'Bexley Orrin', 'ACC-0051', 0),
  (52, 'Tove Harlan', 'ACC-0052', 0),
  (53, 'Sable Kirrin', 'ACC-0053', 0),
  (54, 'Nadia Fenwright', 'ACC-0054', 0),
  (55, 'Joss Calder', 'ACC-0055', 0),
  (56, 'Every Captain Who Flew the Charter', '', -1);
