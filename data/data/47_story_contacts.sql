-- The story's contact arcs and vignettes, each from the block a player
-- first meets to its ends. Columns as in 45_story.sql; a follow-up
-- (postBlock1Type 1: a game block in region postBlock1StoryId; 2: a
-- contact block at the story contact postBlock1StoryId) makes the next
-- block due postBlock1Turns turns on.

-- The fighting pits. The director opens them at a landed zone once the
-- galaxy has settled (flag 27); the fixer Marrec Dunhollow, story contact
-- 2202, appears with the opening and offers the festival bouts (missions
-- 2210 to 2213, whose steps play blocks 2223, 2210 to 2220, 2231 and
-- 2204). The crew fights' win blocks carry the title bouts on. Ends: walking
-- away (2203, 2232, 2250), a purse taken (2225) or the smuggler princes met
-- (2237).
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (2200, 'A Fighter Wanted', 0, 0, 2200, 'BlockGroupEvent', 2200, 0, 2201, 0, 0, 0, 0, 0, 0, 0, -1, 'A dockhand presses a bone token into your palm and nods at a stairwell that leads below the berths.'),
  (2221, 'Take the trial bout', 0, 0, 0, 'Event', 0, 0, 2219, 0, 0, 0, 0, 0, 0, 0, -1, 'You send your best brawlers down the stairwell to fight a trial bout for a stranger''s coin.'),
  (2203, 'Walk away from the pits', 0, 0, 0, 'Event', 0, 0, 2203, 0, 0, 0, 0, 0, 0, 0, -1, 'You leave the pits to the gamblers; Marrec Dunhollow will have to find her fighters elsewhere.'),
  (2222, 'Marrec Takes Notice', 0, 0, 2222, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins the trial bout, and the woman who ran the book asks for you by name.'),
  (2224, 'Carried Off the Sand', 0, 0, 2224, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew loses the trial bout and limps back aboard, but the bookmaker still wants a word.'),
  (2201, 'The Pit Master''s Offer', 0, 0, 2201, 'BlockGroupEvent', 2201, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec Dunhollow lays out her terms over a table scarred by knife games.'),
  (2205, 'Fight at the spice festival', 0, 0, 0, 'MissionEvent', 2210, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to fight under Marrec''s colours at the next spice festival.'),
  (2226, 'Do the pit master a favour', 0, 0, 0, 'Event', 0, 0, 2226, 0, 0, 0, 2, 10, 2202, 2202, -1, 'You collect a gambling debt for Marrec without breaking anything that matters.'),
  (2232, 'Turn down the pit master''s jobs', 0, 0, 0, 'Event', 0, 0, 2203, 0, 0, 0, 0, 0, 0, 0, -1, 'You tell Marrec your crew is done bleeding for her book.'),
  (2223, 'The Xeno in the Ring', 0, 0, 2223, 'Event', 0, 0, 2220, 0, 0, 0, 0, 0, 0, 0, -1, 'The festival crowd roars as a xeno brawler climbs into the ring against your crew.'),
  (2210, 'First Blood at the Festival', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins its first festival bout and slips out before security sweeps the arena.'),
  (2211, 'Beaten at the Festival', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew is beaten in the festival ring and carried out through the kitchens.'),
  (2218, 'Paid in Full', 0, 0, 2218, 'Event', 0, 0, 0, 0, 0, 0, 2, 0, 2206, 2202, -1, 'Marrec counts out your share of the festival winnings and already talks of the next one.'),
  (2206, 'A Second Festival', 0, 0, 2206, 'BlockGroupEvent', 2206, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec has booked your crew for a second festival, with bigger bets on the table.'),
  (2207, 'Fight at the second festival', 0, 0, 0, 'MissionEvent', 2211, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You sign on for the second festival bout.'),
  (2227, 'Carry a message for the pits', 0, 0, 0, 'Event', 0, 0, 2227, 0, 0, 0, 2, 10, 2251, 2202, -1, 'You carry a sealed wager slip to a bookmaker two decks down and bring back his answer.'),
  (2212, 'The Crowd Knows Your Name', 0, 0, 0, 'Event', 0, 0, 2221, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins the second festival bout, and a challenger vaults the rail for another go.'),
  (2213, 'Outfought at the Second Festival', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew falls in the second festival bout and the bets go the other way.'),
  (2219, 'Returning Champions', 0, 0, 2219, 'Event', 0, 0, 0, 0, 0, 0, 2, 0, 2208, 2202, -1, 'You bring Marrec news of the second bout, and she pays you in new credit chips.'),
  (2208, 'The Semi-Finals', 0, 0, 2208, 'BlockGroupEvent', 2208, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec puts your crew forward for the semi-finals of the festival circuit.'),
  (2209, 'Fight in the semi-finals', 0, 0, 0, 'MissionEvent', 2212, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to fight the semi-final bout.'),
  (2228, 'Guard the pit gate', 0, 0, 0, 'Event', 0, 0, 2228, 0, 0, 0, 2, 10, 2252, 2202, -1, 'Your crew stands at the pit gate for a night and turns away two drunk officers.'),
  (2214, 'Semi-Finalists', 0, 0, 0, 'Event', 0, 0, 2222, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins the semi-final, and the losing house demands a rematch on the spot.'),
  (2215, 'Knocked Out of the Semi-Finals', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew loses the semi-final bout and the circuit moves on without you.'),
  (2220, 'One Fight from the Title', 0, 0, 2220, 'Event', 0, 0, 0, 0, 0, 0, 2, 0, 2238, 2202, -1, 'Marrec pays for the semi-final and books the championship in your crew''s name.'),
  (2238, 'The Championship', 0, 0, 2238, 'BlockGroupEvent', 2238, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The championship of the pits is set, and Marrec has staked her name on your crew.'),
  (2239, 'Fight for the championship', 0, 0, 0, 'MissionEvent', 2213, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You accept the championship bout.'),
  (2230, 'Lend the pit master a hand', 0, 0, 0, 'Event', 0, 0, 2230, 0, 0, 0, 2, 10, 2253, 2202, -1, 'You help Marrec move her strongbox to a new hiding place before the circuit''s fixers come calling.'),
  (2216, 'Champions of the Pits', 0, 0, 0, 'Event', 0, 0, 2223, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins the championship, and the old champion''s gang steps into the ring uninvited.'),
  (2217, 'The Final Lost', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew loses the championship bout in front of the whole circuit.'),
  (2231, 'Badge of Honour', 0, 0, 2231, 'Event', 0, 0, 0, 0, 0, 0, 2, 0, 2240, 2202, -1, 'You return to Marrec as champions of the pits, and she has one more offer waiting.'),
  (2240, 'The Champions'' Purse', 0, 0, 2240, 'BlockGroupEvent', 2240, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec offers you the champions'' purse now, or a stake in the title bouts for a larger one.'),
  (2241, 'Take the safe purse', 0, 0, 0, 'Event', 0, 2207, 0, 0, 0, 0, 1, 0, 2225, -1, -1, 'You take the safe purse and leave the title bouts to hungrier crews.'),
  (2242, 'Stake it on the title bouts', 0, 0, 0, 'Event', 0, 2208, 2224, 0, 0, 0, 0, 0, 0, 0, -1, 'You stake the purse on the title bouts, and your crew steps back into the ring.'),
  (2225, 'Collect the purse', 0, 0, 0, 'Event', 0, 0, 2225, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec pays out the purse in full, and your crew drinks to it for three nights.'),
  (2243, 'The Title Bouts', 0, 0, 2243, 'BlockGroupEvent', 2243, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins its first title bout, and a challenger is already waiting at the rail.'),
  (2233, 'Take the challenge bout', 0, 0, 0, 'Event', 0, 0, 2233, 0, 0, 0, 0, 0, 0, 0, -1, 'You accept the challenger''s bout.'),
  (2244, 'The Challenger Falls', 0, 0, 2244, 'BlockGroupEvent', 2244, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew beats the challenger, and an old rival of Marrec''s wants a grudge match.'),
  (2234, 'Fight the grudge bout', 0, 0, 0, 'Event', 0, 0, 2234, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to settle the grudge in the ring.'),
  (2245, 'The Grudge Settled', 0, 0, 2245, 'BlockGroupEvent', 2245, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins the grudge bout, and the title holder finally agrees to fight.'),
  (2235, 'Fight for the title', 0, 0, 0, 'Event', 0, 0, 2235, 0, 0, 0, 0, 0, 0, 0, -1, 'You send your crew out against the title holder.'),
  (2246, 'The Title Is Yours', 0, 0, 2246, 'BlockGroupEvent', 2246, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew takes the title, and the champion''s purse sits on Marrec''s table.'),
  (2247, 'Bank the champion''s purse', 0, 0, 0, 'Event', 0, 2215, 0, 0, 0, 0, 1, 0, 2229, -1, -1, 'You bank the champion''s purse and hang up your crew''s gloves.'),
  (2248, 'Wager it on one last bout', 0, 0, 0, 'Event', 0, 2216, 2236, 0, 0, 0, 0, 0, 0, 0, -1, 'You wager the champion''s purse on one last bout against the best the circuit can find.'),
  (2229, 'Collect the champion''s purse', 0, 0, 0, 'Event', 0, 0, 2229, 0, 0, 0, 1, 0, 2249, -1, -1, 'Marrec pays the champion''s purse in full and tells you two smuggler princes want to meet you.'),
  (2249, 'The Smuggler Princes', 0, 0, 2249, 'BlockGroupEvent', 2249, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Two smuggler princes have watched every bout of your run and want to meet the crew.'),
  (2237, 'Meet the smuggler princes', 0, 0, 0, 'Event', 0, 0, 2237, 0, 0, 0, 0, 0, 0, 0, -1, 'You share a bottle with the two smuggler princes and leave with their contacts in your log.'),
  (2250, 'Retire from the pits', 0, 0, 0, 'Event', 0, 0, 2203, 0, 0, 0, 0, 0, 0, 0, -1, 'You retire from the pits with your purse, your title and most of your teeth.'),
  (2202, 'Back in Marrec''s Good Books', 0, 0, 2202, 'BlockGroupEvent', 2202, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec counts the debt money you bring back and asks again about the festival.'),
  (2251, 'A Favour Repaid', 0, 0, 2251, 'BlockGroupEvent', 2251, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The bookmaker''s answer pleases Marrec, and the second festival is still hers to offer.'),
  (2252, 'The Gate Held', 0, 0, 2252, 'BlockGroupEvent', 2252, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec thanks you for the quiet night at the gate and keeps the semi-final open for you.'),
  (2253, 'The Strongbox Hidden', 0, 0, 2253, 'BlockGroupEvent', 2253, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'With her strongbox safe, Marrec asks once more whether you will fight for the title.'),
  (2204, 'The Festival Ends', 0, 0, 0, 'Event', 0, 0, 2204, 0, 0, 0, 0, 0, 0, 0, -1, 'The festival packs up its stalls, and any bout you did not fight is struck from the book.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (2200, 0, 1, 2221, 2203, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: A Fighter Wanted.'),
  (2201, 0, 1, 2205, 2226, 2232, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Pit Master''s Offer.'),
  (2206, 0, 1, 2207, 2227, 2232, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: A Second Festival.'),
  (2208, 0, 1, 2209, 2228, 2232, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Semi-Finals.'),
  (2238, 0, 1, 2239, 2230, 2232, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Championship.'),
  (2240, 0, 1, 2241, 2242, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Champions'' Purse.'),
  (2243, 0, 1, 2233, 2225, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Title Bouts.'),
  (2244, 0, 1, 2234, 2225, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Challenger Falls.'),
  (2245, 0, 1, 2235, 2225, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Grudge Settled.'),
  (2246, 0, 1, 2247, 2248, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Title Is Yours.'),
  (2202, 0, 1, 2205, 2232, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: Back in Marrec''s Good Books.'),
  (2251, 0, 1, 2207, 2232, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: A Favour Repaid.'),
  (2252, 0, 1, 2209, 2232, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Gate Held.'),
  (2253, 0, 1, 2239, 2232, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Strongbox Hidden.'),
  (2249, 0, 1, 2237, 2250, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Smuggler Princes.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (22000, 2200, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Below the berths, crews fight bare-handed in a ring of cargo crates while the dock bets its wages.'),
  (22001, 2200, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The bookmaker, Marrec Dunhollow, is short a crew for the trial bout. She pays fifty credits a head to step in.'),
  (22220, 2222, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Marrec finds you at the bar and buys the round. She runs fighters for the festival circuit and wants yours.'),
  (22240, 2224, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Marrec sends a medic with a bag of dressings. Losers who keep standing, she says, are worth a second look.'),
  (22010, 2201, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'The spice festivals run bouts the law never sees. Fight under my colours and I split the winnings down the middle.'),
  (22011, 2201, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'If the ring is not for you, I always have errands for people who can keep their mouths shut.'),
  (22230, 2223, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The arena is an empty warehouse lit by festival lanterns. Your opponent is a xeno twice the height of your tallest hand.'),
  (22180, 2218, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'A fair split, as promised. Spend it on bandages; the next festival will not be as kind.'),
  (22060, 2206, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'The next festival is bigger and the bets are heavier. They know your crew now, which cuts both ways.'),
  (22190, 2219, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'Two festivals, two purses. The circuit has started asking me who you are.'),
  (22080, 2208, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'The semi-finals are by invitation, and I got you one. Lose it and I lose my seat at the table.'),
  (22200, 2220, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'One bout between you and the title. I have never had a crew this far.'),
  (22380, 2238, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'The championship is where betrayals happen. Watch the corners, and watch the water they give you.'),
  (22310, 2231, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'Champions. I had a badge struck for every one of your fighters.'),
  (22400, 2240, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'Take the purse now and walk away rich, or stake it on the title bouts and walk away richer. If you walk.'),
  (22430, 2243, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The first title bout is yours. A challenger from a Rezaz crew is already taping his hands.'),
  (22440, 2244, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The challenger goes down in the third round. A scarred woman at the rail says she has a grudge to settle with Marrec.'),
  (22450, 2245, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The grudge is settled on the sand. The title holder sends word that she will fight you at the next bell.'),
  (22460, 2246, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The title holder yields. The champion''s purse sits on Marrec''s table, and a last challenger waits behind it.'),
  (22020, 2202, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'You got my money back and nobody bled. Now, about that festival.'),
  (22510, 2251, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'He took the wager, the fool. The second festival is still yours if you want it.'),
  (22520, 2252, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'Not one fight at my gate all night. The semi-final seat is still warm.'),
  (22530, 2253, 1, 0, 0, 0, 0, 0, 0, 0, '', '', 'My savings sleep safe tonight. The title bout is still waiting on your word.'),
  (22490, 2249, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Two smuggler princes in festival masks ask for a drink with the champions. They are the kind of friends who come with enemies.');

-- The pit bouts: 19 the trial, 20 to 23 inside the festival missions, 24
-- to 28 the title bouts, each won bout leading to the next choice.
INSERT INTO BlockCrewCombat (_id, crewTypeId, factionId, challengeLevelBonus, storyId, preBlockId, winBlockId, lossBlockId) VALUES
  (19, 2, 0, 0, 2200, 0, 2222, 2224),
  (20, 3, 50, 10, 2200, 0, 0, 0),
  (21, 2, 0, 20, 2200, 0, 0, 0),
  (22, 2, 0, 30, 2200, 0, 0, 0),
  (23, 2, 0, 40, 2200, 0, 0, 0),
  (24, 2, 0, 50, 2200, 0, 2243, 0),
  (25, 2, -1, 60, 2200, 0, 2244, 0),
  (26, 2, -1, 80, 2200, 0, 2245, 0),
  (27, 2, -1, 100, 2200, 0, 2246, 0),
  (28, 2, 0, 120, 2200, 0, 2229, 0);
