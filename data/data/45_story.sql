-- The story of the game data: the blocks that the story director, the era
-- events, the cinematics and new games make due, the groups that offer their
-- choices, the lines spoken before them, the story fights, the data-driven
-- mission and the quest-log texts. The ids that code asks for are listed in
-- models/KVStoryIds.h and checked by tests/data/StoryCatalogueTest.cpp.
--
-- A block with post codes hands them to the era events (postCode1 with
-- postCodeArg1, then postCode2 with postCodeArg2); 99 changes the era to its
-- argument. Most blocks of an arc are choices of a group (runMultiple 1)
-- that the block made due by the era events opens; each choice carries the
-- event code of what the captain chose.

-- Story blocks that new games start from, and the group that chains them.
-- Each plays once: playing it takes its own pending row away.
INSERT INTO Block2 (_id, blockName, preState1, preDevOnly, eventType, eventId, postGold, postGrantExp, postDeleteGameBlock, postLogEntry) VALUES
  (1, 'Arrival at Kessler', 0, 0, 'StartingEvent', 1, 100, 10, -1, 'You arrive at Kessler station, papers stamped and tanks half full.'),
  (3, 'An Old Friend', 0, 0, 'StartingEvent', 3, 50, 5, -1, 'An old friend waves you over and slides a credit chit across the table.');
-- The story director's own block: new games make it due at turn 1560, and
-- each run of its post code makes it due again further on. Its first run
-- sets flag 26, the story under way: from then on the director rolls eras.
INSERT INTO Block2 (_id, blockName, preState1, preDevOnly, eventType, eventId, postState1, postCode1, postCodeArg1) VALUES
  (15, 'The Galaxy Turns', 0, 0, 'Event', 0, 26, 1, 0);
INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, pngPath, descText) VALUES
  (1, 0, 1, 1, 3, NULL, 'icon_prop_story.png', 'The first days of a new captain.');

-- The opening: a new captain who did not skip the intro has it due at once.
-- It plays the opening cinematic and marks the intro as seen (the flag a
-- skipped intro sets; the officers' map help stays to be given). Its code
-- puts the arbiter's request for passage, the one the council weighs, in
-- the missions list before the council is held.
INSERT INTO Block2 (_id, blockName, preState1, preDevOnly, eventType, eventId, postState1, postCode1, postCodeArg1, postDeleteGameBlock, postLogEntry) VALUES
  (5001, 'The Charter', 0, 0, 'CinemaEvent', 5001, 19, 5001, 0, -1, 'Sealed before the court: the charter is ours, and so is the ship.');

-- The story blocks, by id.
INSERT INTO Block2 (_id, blockName, preState1, preState2, preHasCharacter, preDialogId, eventType, eventId, postState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postGrantExp, postDeleteGameBlock, postLogEntry) VALUES
  (5252, 'Highwind''s Last Ledger', 0, 0, 0, 0, 'DialogEvent', 5252, 0, 0, 0, 0, 0, 0, -1, 'Highwind Orbital turns above its world like a crown of lights.'),
  (5257, 'Straight to Work', 0, 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, -1, 'No speeches, no ceremony: the charter is signed and the ship is ours.');

-- Lines spoken before a block (its preDialogId names the group).
INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (52520, 5252, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Highwind Orbital turns above its world like a crown of lights.'),
  (52521, 5252, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Every berth on the ring belongs to somebody''s family.');

-- Story ship fights: the opponent of a "ShipCombatEvent" block (its eventId).
-- Row 27 is hailed, not attacked: the patrol stops the ship before it fires.
INSERT INTO BlockShipCombat (_id, shipAiType, factionId, challengeLevelBonus, preBlockId, winBlockId, lossBlockId, drawBlockId, storyId, immediateCombat, captainGender, shipName, captainName) VALUES
  (1, 3, 0, 3, 0, 2325, 0, 0, 2301, 1, 1, 'Tithe of Thorns', 'Vashti Morr'),
  (27, 4, 12, 0, 0, 0, 0, 0, 2147, 0, 0, 'UCF Steadfast', 'Commander Hollis Pike'),
  -- The Zudor raiders of the clan mission 6602 (options 6603, 6604).
  (5, 3, 11, 1, 0, 0, 0, 0, 6602, 1, 1, 'Salt Widow', 'Kessa Dunmarrow'),
  (6, 3, 11, 2, 0, 0, 0, 0, 6602, 1, 0, 'Gutter Psalm', 'Brannik Hode'),
  -- The rival heir's ship, served the death warrant by ambush (option 5131
  -- of missions 5315 and 5317).
  (17, 4, 0, 2, 0, 0, 0, 0, 5315, 1, 0, 'Moth Ascendant', 'Lord Darrek Moth'),
  (18, 4, 0, 3, 0, 0, 0, 0, 5317, 1, 0, 'Moth Ascendant', 'Lord Darrek Moth');

-- Story crew fights: the pit bouts (19 to 28, with the contact arcs), the
-- Pirate Dig's (29 to 32, with the warrants), the heirs' duels (15, 16), the
-- brood's strongholds (48, 49), the laboratory's creature (34) and the fights
-- the story missions' steps start (listed below by mission). factionId -1
-- fights the local faction; challengeLevelBonus is a percentage on the
-- encounter level. A fight a mission step starts for itself (the step's own
-- win and loss follow it) carries no blocks of its own.
INSERT INTO BlockCrewCombat (_id, crewTypeId, factionId, challengeLevelBonus, storyId, preBlockId, winBlockId, lossBlockId) VALUES
  (15, 2, -1, 20, 5373, 0, 5446, 5447),
  (16, 2, -1, 40, 5407, 0, 5458, 0),
  (48, 6, 51, 50, 9035, 0, 9106, 0),
  (49, 6, 51, 30, 9036, 0, 9094, 0),
  -- The tunnel assault on the shadow prison (mission 1301, option 1302):
  -- the gate guards, the cell-block wardens and the warden's own squad.
  (5, 2, -1, 0, 1302, 0, 0, 0),
  (6, 2, -1, 10, 1302, 0, 0, 0),
  (7, 2, -1, 20, 1302, 0, 0, 0),
  -- The strike on the demagogue's headquarters (mission 2001, option 2002):
  -- his street militia, then his sworn guard.
  (11, 2, -1, 10, 2002, 0, 0, 0),
  (12, 2, -1, 30, 2002, 0, 0, 0),
  -- The witness's hand-off (mission 5312): the killers sent for him.
  (13, 1, 0, 20, 5318, 0, 0, 0),
  -- The laboratory's landing field (mission 5403): its defenders ready for
  -- us (14) or caught off guard (33).
  (14, 2, -1, 30, 5406, 0, 0, 0),
  (33, 2, -1, 0, 5406, 0, 0, 0),
  -- The laboratory's core (block 5430): the vat-grown creature and its
  -- guards; the fight ends in its own blocks.
  (34, 7, -1, 40, 5429, 0, 5433, 5435),
  -- The prisoner's hand-off (options 8021 and 8023): the
  -- revolutionaries who want him.
  (18, 2, 0, 10, 8023, 0, 0, 0),
  -- The baron's bodyguards (mission 3103, option 3105).
  (38, 2, -1, 10, 3105, 0, 0, 0),
  -- The evidence bunker of missions 2023 and 2024: its droids covering the
  -- prisoner's escape (39), or the prisoner free of his restraints with
  -- them (40).
  (39, 5, 0, 20, 2023, 0, 0, 0),
  (40, 5, 0, 20, 2024, 0, 0, 0),
  -- The brood's three attacks at once (option 9033): the hive guard with
  -- Ilya Varn's squad beside us (41), and two swarms (45, 46).
  (41, 6, 51, 40, 9041, 0, 0, 0),
  (45, 6, 51, 20, 9033, 0, 0, 0),
  (46, 6, 51, 30, 9033, 0, 0, 0),
  -- The Spirit of Cadonya's duel (options 3213, 3214): the duellist's seconds (42, 43) and the
  -- duel to the death with Maddoc Hale (44).
  (42, 2, -1, 10, 3214, 0, 0, 0),
  (43, 2, -1, 20, 3214, 0, 0, 0),
  (44, 2, -1, 30, 3210, 0, 0, 0),
  -- The Steel Song away team on the Ultrawraith (mission 3156).
  (47, 2, 6, 20, 3156, 0, 0, 0);

-- The collector's contract: offered by story contact 3150 (option2).
INSERT INTO MissionConfig (_id, groupId, option1, option2, option3, option4, option5, option6, pngPath, name, name2, desc, desc2) VALUES
  (3161, 3161, 1, 3150, 0, 0, 0, 0, 'icon_contact_mission.png', 'The Collector''s Contract', '%s wants a rare piece found and brought to the vault. The collector pays on delivery, and not a moment before.', 'CONTACT_NAME', ''),
  -- The rows of the contract, in order: where the piece is, finding it,
  -- the piece itself, the way back to the vault and its payment.
  (31611, 3161, 7, 1, -1, -9, 0, 0, '', '', '', '', ''),
  (31612, 3161, 4, 1, 0, 0, 0, 0, '', 'Find the Piece', 'The seller in the spice hall', '', ''),
  (31613, 3161, 5, 2, 2, 0, 0, 0, '', 'The seller of the piece waits in the spice hall on %s.', '', 'PLANET_NAME', ''),
  (31614, 3161, 11, 1, 0, 0, 0, 0, '', 'Piece', 'Collector''s', '', ''),
  (31615, 3161, 7, 0, 0, 0, 0, 0, '', '', '', '', ''),
  (31616, 3161, 4, 3, 0, 0, 0, 0, '', 'Deliver to the Vault', '', '', ''),
  (31617, 3161, 5, 3, 1, 0, 0, 0, '', 'We bring the collector''s %s to the vault on %s.', '', 'MISSION_ITEM_NAME', 'PLANET_NAME'),
  (31618, 3161, 8, 2500, 15, 0, 0, 0, '', '', '', '', '');

-- Quest-log texts: a row shows while the quest timer of its preState runs.
INSERT INTO QuestLog2 (_id, preState, storyTypeId, storyId, title, desc) VALUES
  (302, 302, 0, 0, 'The Broker''s Ledger', 'The broker wants the ledger back before the free captains find out what is in it.'),
  (2200, 2200, 0, 0, 'The Pit Master', 'The pit master has work for a crew that can fight.'),
  (3100, 3100, 0, 0, 'The Stranger''s Errand', 'A stranger asked a favour. The favour has a deadline.'),
  (3101, 3101, 0, 0, 'A Deadline Looms', 'The stranger''s deadline is close.'),
  (3102, 3102, 0, 0, 'A Promise Made', 'We promised to come back. The stranger will remember.'),
  (3103, 3103, 0, 0, 'A Promise Made Twice', 'We promised to come back, again.'),
  (3150, 3150, 0, 0, 'The Collector', 'The collector wants something found, and pays well for it.'),
  (3151, 3151, 0, 0, 'The Collector''s Terms', 'The collector has set new terms, and a new date.'),
  (3200, 3200, 0, 0, 'A Vidive Courtesy', 'House Vidive extended a courtesy. House Vidive expects one back.'),
  (4100, 4100, 0, 0, 'A Warrant on Our Heads', 'Somebody has posted a death warrant for the captain. Hunters are coming.'),
  (4102, 4102, 0, 0, 'The Hunters Gather', 'The warrant has drawn more hunters. We know who paid for it.'),
  (4103, 4103, 0, 0, 'The Last Hunters', 'The last of the hunters are still on our trail.'),
  (5001, 5001, 0, 0, 'The Highwind Commission', 'The commission at Highwind Orbital is waiting for our answer.'),
  (5003, 5003, 0, 0, 'Warning Highwind', 'Highwind Orbital needs the warning before it is too late.'),
  (5004, 5004, 0, 0, 'The Court Case', 'The court case between the houses will be heard soon.'),
  (5100, 5100, 0, 0, 'A Quiet Word', 'Someone at Highwind wants a quiet word.'),
  (5200, 5200, 0, 0, 'The Court''s Patience', 'The court has granted us time. Not much.'),
  (5300, 5300, 0, 0, 'The Heir''s Proving', 'The elder heir must prove themself before the house.'),
  (5301, 5301, 0, 0, 'The Heir''s Second Trial', 'The heir faces a second trial.'),
  (5400, 5400, 0, 0, 'The Duel', 'A duel has been called. The house awaits its champion.'),
  (5401, 5401, 0, 0, 'The Second Duel', 'A second challenge has been made.'),
  (5402, 5402, 0, 0, 'The Duelling Season', 'The duelling season is almost over.'),
  (5403, 5403, 0, 0, 'The Last Duel', 'One duel is left to fight.'),
  (6000, 6000, 0, 0, 'The Amendment Vote', 'The Senates will vote on union. The arbiter is counting on us.'),
  (6001, 6001, 0, 0, 'The Second Vote', 'A second Senate will vote on union.'),
  (6206, 6206, 0, 0, 'The Clan''s Muster', 'The clan is mustering ships for war.'),
  (6600, 6600, 0, 0, 'The Solar War', 'The solar war will not wait for us.');
