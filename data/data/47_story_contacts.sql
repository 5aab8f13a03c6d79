-- The story's contact arcs and vignettes, each from the block a player
-- first meets to its ends. Columns as in 45_story.sql; a follow-up
-- (postBlock1Type 1: a game block in region postBlock1StoryId; 2: a
-- contact block at the story contact postBlock1StoryId) makes the next
-- block due postBlock1Turns turns on.

-- The fighting pits. The director opens them at a landed zone once the
-- galaxy has settled (flag 27); the fixer Marrec Dunhollow, story contact
-- 2202, appears with the opening and offers the festival bouts (missions
-- 2210 to 2213, whose steps play blocks 2223, 2210 to 2220, 2231 and
-- 2204). The crew fights' win blocks carry the title bouts on, a lost title
-- bout ends the run (2273). Ends: walking away (2203, 2232, 2250), a purse
-- taken (2225), the title run lost (2273) or the smuggler princes met (2237).
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postState2, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (2200, 'A Fighter Wanted', 0, 0, 2200, 'BlockGroupEvent', 2200, 0, 0, 2201, 0, 0, 0, 0, 0, 0, 0, -1, 'A dockhand presses a bone token into your palm and nods at a stairwell that leads below the berths.'),
  (2221, 'Take the trial bout', 0, 0, 0, 'Event', 0, 0, 0, 2219, 0, 0, 0, 0, 0, 0, 0, -1, 'You send your best brawlers down the stairwell to fight a trial bout for a stranger''s coin.'),
  (2203, 'Walk away from the pits', 0, 0, 0, 'Event', 0, 0, 0, 2203, 0, 0, 0, 0, 0, 0, 0, -1, 'You leave the pits to the gamblers; Marrec Dunhollow will have to find her fighters elsewhere.'),
  (2222, 'Marrec Takes Notice', 0, 0, 0, 'DialogEvent', 2222, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins the trial bout, and the woman who ran the book asks for you by name.'),
  (2224, 'Carried Off the Sand', 0, 0, 0, 'DialogEvent', 2224, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew loses the trial bout and limps back aboard, but the bookmaker still wants a word.'),
  (2201, 'The Pit Master''s Offer', 0, 0, 2201, 'BlockGroupEvent', 2201, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec Dunhollow lays out her terms over a table scarred by knife games.'),
  (2205, 'Fight at the spice festival', 0, 0, 0, 'MissionEvent', 2210, 2260, 2261, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to fight under Marrec''s colours at the next spice festival.'),
  (2226, 'Do the pit master a favour', 0, 0, 0, 'Event', 0, 0, 0, 2226, 0, 0, 0, 2, 10, 2202, 2202, -1, 'You collect a gambling debt for Marrec without breaking anything that matters.'),
  (2232, 'Turn down the pit master''s jobs', 0, 0, 0, 'Event', 0, 0, 0, 2203, 0, 0, 0, 0, 0, 0, 0, -1, 'You tell Marrec your crew is done bleeding for her book.'),
  (2223, 'The Xeno in the Ring', 0, 0, 2223, 'Event', 0, 0, 0, 2220, 0, 0, 0, 0, 0, 0, 0, -1, 'The festival crowd roars as a xeno brawler climbs into the ring against your crew.'),
  (2210, 'First Blood at the Festival', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins its first festival bout and slips out before security sweeps the arena.'),
  (2211, 'Beaten at the Festival', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew is beaten in the festival ring and carried out through the kitchens.'),
  (2218, 'Paid in Full', 0, 0, 0, 'DialogEvent', 2218, -2260, 0, 0, 0, 0, 0, 2, 0, 2206, 2202, -1, 'Marrec counts out your share of the festival winnings and already talks of the next one.'),
  (2206, 'A Second Festival', 0, 0, 2206, 'BlockGroupEvent', 2206, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec has booked your crew for a second festival, with bigger bets on the table.'),
  (2207, 'Fight at the second festival', 0, 0, 0, 'MissionEvent', 2211, 2260, 2262, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You sign on for the second festival bout.'),
  (2227, 'Carry a message for the pits', 0, 0, 0, 'Event', 0, 0, 0, 2227, 0, 0, 0, 2, 10, 2251, 2202, -1, 'You carry a sealed wager slip to a bookmaker two decks down and bring back his answer.'),
  (2212, 'The Crowd Knows Your Name', 0, 0, 0, 'Event', 0, 0, 0, 2221, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins the second festival bout, and a challenger vaults the rail for another go.'),
  (2213, 'Outfought at the Second Festival', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew falls in the second festival bout and the bets go the other way.'),
  (2219, 'Returning Champions', 0, 0, 0, 'DialogEvent', 2219, -2260, 0, 0, 0, 0, 0, 2, 0, 2208, 2202, -1, 'You bring Marrec news of the second bout, and she pays you in new credit chips.'),
  (2208, 'The Semi-Finals', 0, 0, 2208, 'BlockGroupEvent', 2208, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec puts your crew forward for the semi-finals of the festival circuit.'),
  (2209, 'Fight in the semi-finals', 0, 0, 0, 'MissionEvent', 2212, 2260, 2263, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to fight the semi-final bout.'),
  (2228, 'Guard the pit gate', 0, 0, 0, 'Event', 0, 0, 0, 2228, 0, 0, 0, 2, 10, 2252, 2202, -1, 'Your crew stands at the pit gate for a night and turns away two drunk officers.'),
  (2214, 'Semi-Finalists', 0, 0, 0, 'Event', 0, 0, 0, 2222, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins the semi-final, and the losing house demands a rematch on the spot.'),
  (2215, 'Knocked Out of the Semi-Finals', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew loses the semi-final bout and the circuit moves on without you.'),
  (2220, 'One Fight from the Title', 0, 0, 0, 'DialogEvent', 2220, -2260, 0, 0, 0, 0, 0, 2, 0, 2238, 2202, -1, 'Marrec pays for the semi-final and books the championship in your crew''s name.'),
  (2238, 'The Championship', 0, 0, 2238, 'BlockGroupEvent', 2238, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The championship of the pits is set, and Marrec has staked her name on your crew.'),
  (2239, 'Fight for the championship', 0, 0, 0, 'MissionEvent', 2213, 2260, 2264, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You accept the championship bout.'),
  (2230, 'Lend the pit master a hand', 0, 0, 0, 'Event', 0, 0, 0, 2230, 0, 0, 0, 2, 10, 2253, 2202, -1, 'You help Marrec move her strongbox to a new hiding place before the circuit''s fixers come calling.'),
  (2216, 'Champions of the Pits', 0, 0, 0, 'Event', 0, 0, 0, 2223, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins the championship, and the old champion''s gang steps into the ring uninvited.'),
  (2217, 'The Final Lost', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew loses the championship bout in front of the whole circuit.'),
  (2231, 'Badge of Honour', 0, 0, 0, 'DialogEvent', 2231, -2260, 0, 0, 0, 0, 0, 2, 0, 2240, 2202, -1, 'You return to Marrec as champions of the pits, and she has one more offer waiting.'),
  (2240, 'The Champions'' Purse', 0, 0, 2240, 'BlockGroupEvent', 2240, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec offers you the champions'' purse now, or a stake in the title bouts for a larger one.'),
  (2241, 'Take the safe purse', 0, 0, 0, 'Event', 0, 2207, 0, 0, 0, 0, 0, 1, 0, 2225, -1, -1, 'You take the safe purse and leave the title bouts to hungrier crews.'),
  (2242, 'Stake it on the title bouts', 0, 0, 0, 'Event', 0, 2208, 0, 2224, 0, 0, 0, 0, 0, 0, 0, -1, 'You stake the purse on the title bouts, and your crew steps back into the ring.'),
  (2225, 'Collect the purse', 0, 0, 0, 'Event', 0, 0, 0, 2225, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec pays out the purse in full, and your crew drinks to it for three nights.'),
  (2243, 'The Title Bouts', 0, 0, 2243, 'BlockGroupEvent', 2243, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins its first title bout, and a challenger is already waiting at the rail.'),
  (2233, 'Take the challenge bout', 0, 0, 0, 'Event', 0, 0, 0, 2233, 0, 0, 0, 0, 0, 0, 0, -1, 'You accept the challenger''s bout.'),
  (2244, 'The Challenger Falls', 0, 0, 2244, 'BlockGroupEvent', 2244, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew beats the challenger, and an old rival of Marrec''s wants a grudge match.'),
  (2234, 'Fight the grudge bout', 0, 0, 0, 'Event', 0, 0, 0, 2234, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to settle the grudge in the ring.'),
  (2245, 'The Grudge Settled', 0, 0, 2245, 'BlockGroupEvent', 2245, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew wins the grudge bout, and the title holder finally agrees to fight.'),
  (2235, 'Fight for the title', 0, 0, 0, 'Event', 0, 0, 0, 2235, 0, 0, 0, 0, 0, 0, 0, -1, 'You send your crew out against the title holder.'),
  (2246, 'The Title Is Yours', 0, 0, 2246, 'BlockGroupEvent', 2246, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew takes the title, and the champion''s purse sits on Marrec''s table.'),
  (2247, 'Bank the champion''s purse', 0, 0, 0, 'Event', 0, 2215, 0, 0, 0, 0, 0, 1, 0, 2229, -1, -1, 'You bank the champion''s purse and hang up your crew''s gloves.'),
  (2248, 'Wager it on one last bout', 0, 0, 0, 'Event', 0, 2216, 0, 2236, 0, 0, 0, 0, 0, 0, 0, -1, 'You wager the champion''s purse on one last bout against the best the circuit can find.'),
  (2229, 'Collect the champion''s purse', 0, 0, 0, 'Event', 0, 0, 0, 2229, 0, 0, 0, 1, 0, 2249, -1, -1, 'Marrec pays the champion''s purse in full and tells you two smuggler princes want to meet you.'),
  (2249, 'The Smuggler Princes', 0, 0, 2249, 'BlockGroupEvent', 2249, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Two smuggler princes have watched every bout of your run and want to meet the crew.'),
  (2237, 'Meet the smuggler princes', 0, 0, 0, 'Event', 0, 0, 0, 2237, 0, 0, 0, 0, 0, 0, 0, -1, 'You share a bottle with the two smuggler princes and leave with their contacts in your log.'),
  (2250, 'Retire from the pits', 0, 0, 0, 'Event', 0, 0, 0, 2203, 0, 0, 0, 0, 0, 0, 0, -1, 'You retire from the pits with your purse, your title and most of your teeth.'),
  (2202, 'Back in Marrec''s Good Books', 0, 0, 2202, 'BlockGroupEvent', 2202, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec counts the debt money you bring back and asks again about the festival.'),
  (2251, 'A Favour Repaid', 0, 0, 2251, 'BlockGroupEvent', 2251, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The bookmaker''s answer pleases Marrec, and the second festival is still hers to offer.'),
  (2252, 'The Gate Held', 0, 0, 2252, 'BlockGroupEvent', 2252, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec thanks you for the quiet night at the gate and keeps the semi-final open for you.'),
  (2253, 'The Strongbox Hidden', 0, 0, 2253, 'BlockGroupEvent', 2253, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'With her strongbox safe, Marrec asks once more whether you will fight for the title.'),
  (2204, 'The Festival Ends', 0, 0, 0, 'Event', 0, 0, 0, 2204, 0, 0, 0, 2, 0, 2254, 2202, -1, 'The festival packs up its stalls, and any bout you did not fight is struck from the book.');

-- A festival that ends with its bout unfought drops the bout's mission;
-- Marrec then books the crew for the same stage at the next festival. A
-- booked bout sets flag 2260 (cleared when Marrec pays for it) and its
-- stage's flag (2261 to 2264), so her offer comes only to a crew whose
-- bout was struck and names the stage it was struck at.
INSERT INTO Block2 (_id, blockName, preState1, preState2, preState3, preDialogId, preOnFailDelete, eventType, eventId, postState1, postState2, postCode1, postCode2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (2254, 'A Festival Missed', 2260, 0, 0, 2254, 1, 'BlockGroupEvent', 2254, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Marrec Dunhollow wants to know why her crew never reached the ring, and whether it will at the next festival.'),
  (2255, 'Fight at the next spice festival', 2261, -2262, 0, 0, 0, 'MissionEvent', 2210, 2260, 2261, 0, 0, 0, 0, 0, 0, -1, 'You give Marrec your word that the crew will make the next spice festival.'),
  (2256, 'Try the second festival again', 2262, -2263, 0, 0, 0, 'MissionEvent', 2211, 2260, 2262, 0, 0, 0, 0, 0, 0, -1, 'You let Marrec book the crew for another second-festival bout.'),
  (2257, 'Take the semi-final seat again', 2263, -2264, 0, 0, 0, 'MissionEvent', 2212, 2260, 2263, 0, 0, 0, 0, 0, 0, -1, 'Marrec wins back a semi-final seat for your crew at the next festival.'),
  (2258, 'Try for the championship again', 2264, 0, 0, 0, 0, 'MissionEvent', 2213, 2260, 2264, 0, 0, 0, 0, 0, 0, -1, 'Marrec stakes her name on your crew once more for the next championship.');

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
  (2249, 0, 1, 2237, 2250, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: The Smuggler Princes.'),
  (2254, 0, 1, 2255, 2256, 2257, 2258, 2232, 0, 0, 0, 'icon_prop_story.png', 'The Fighting Pits: A Festival Missed.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (22000, 2200, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Below the berths, crews fight bare-handed in a ring of cargo crates while the dock bets its wages.'),
  (22001, 2200, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The bookmaker, Marrec Dunhollow, is short a crew for the trial bout. Win it for her, and she will remember your crew when the festival books its bouts.'),
  (22220, 2222, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Marrec finds you at the bar and buys the round. She runs fighters for the festival circuit and wants yours.'),
  (22240, 2224, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Marrec sends a medic with a bag of dressings. Losers who keep standing, she says, are worth a second look.'),
  (22010, 2201, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'The spice festivals run bouts the law never sees. Fight under my colours and I split the winnings down the middle.'),
  (22011, 2201, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'If the ring is not for you, I always have errands for people who can keep their mouths shut.'),
  (22230, 2223, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The arena is an empty warehouse lit by festival lanterns. Your opponent is a xeno twice the height of your tallest hand.'),
  (22180, 2218, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'A fair split, as promised. Spend it on bandages; the next festival will not be as kind.'),
  (22060, 2206, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'The next festival is bigger and the bets are heavier. They know your crew now, which cuts both ways.'),
  (22190, 2219, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'Two festivals, two purses. The circuit has started asking me who you are.'),
  (22080, 2208, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'The semi-finals are by invitation, and I got you one. Lose it and I lose my seat at the table.'),
  (22200, 2220, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'One bout between you and the title. I have never had a crew this far.'),
  (22380, 2238, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'The championship is where betrayals happen. Watch the corners, and watch the water they give you.'),
  (22310, 2231, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'Champions. I had a badge struck for every one of your fighters.'),
  (22400, 2240, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'Take the purse now and walk away rich, or stake it on the title bouts and walk away richer. If you walk.'),
  (22430, 2243, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The first title bout is yours. A challenger from a Rezaz crew is already taping his hands.'),
  (22440, 2244, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The challenger goes down in the third round. A scarred woman at the rail says she has a grudge to settle with Marrec.'),
  (22450, 2245, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The grudge is settled on the sand. The title holder sends word that she will fight you at the next bell.'),
  (22460, 2246, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The title holder yields. The champion''s purse sits on Marrec''s table, and a last challenger waits behind it.'),
  (22020, 2202, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'You got my money back and nobody bled. Now, about that festival.'),
  (22510, 2251, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'He took the wager, the fool. The second festival is still yours if you want it.'),
  (22520, 2252, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'Not one fight at my gate all night. The semi-final seat is still warm.'),
  (22530, 2253, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'My savings sleep safe tonight. The title bout is still waiting on your word.'),
  (22540, 2254, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'The festival packed up and my book had a hole where your crew should have been. I lost money on that hole.'),
  (22541, 2254, 2202, 0, 0, 0, 0, 0, 0, 0, '', '', 'There is always another festival. Tell me you will be in the ring this time, and I keep your name on the card.'),
  (22490, 2249, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Two smuggler princes in festival masks ask for a drink with the champions. They are the kind of friends who come with enemies.');

-- The pit bouts: 19 the trial, 20 to 23 inside the festival missions, 24
-- to 28 the title bouts, each won bout leading to the next choice.
INSERT INTO BlockCrewCombat (_id, crewTypeId, factionId, challengeLevelBonus, storyId, preBlockId, winBlockId, lossBlockId) VALUES
  (19, 2, 0, 0, 2200, 0, 2222, 2224),
  (20, 3, 50, 10, 2200, 0, 2265, 2266),
  (21, 2, 0, 20, 2200, 0, 2267, 2268),
  (22, 2, 0, 30, 2200, 0, 2269, 2270),
  (23, 2, 0, 40, 2200, 0, 2271, 2272),
  (24, 2, 0, 50, 2200, 0, 2243, 2273),
  (25, 2, -1, 60, 2200, 0, 2244, 2273),
  (26, 2, -1, 80, 2200, 0, 2245, 2273),
  (27, 2, -1, 100, 2200, 0, 2246, 2273),
  (28, 2, 0, 120, 2200, 0, 2229, 2273);

-- The Prince's Favour. Jorun Madrake, the Moklumnue story contact of a new
-- game, introduces the captain to Matriarch Ondra Veil (story contact 100,
-- code 107), whose son is framed for a crime against a Rychart prince and
-- hunted under a death warrant; the prince's envoy Perrin Askeld (story
-- contact 101, code 100) speaks for the court. The matriarch asks for the
-- hunter's defeat (mission 1100) and a bargain for her son's life (mission
-- 1101, whose first step sets flag 113). Ends: the son aboard with or
-- without a pardon (129, 136), the last errand done (106), the errands
-- dropped (103), the prince's thanks (151) or its loss (105, 108).
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (6600, 'Jorun Madrake''s Introduction', 0, 0, 6600, 'BlockGroupEvent', 6600, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Jorun Madrake buys you a drink and talks about his clan''s troubles.'),
  (6603, 'Meet Matriarch Ondra Veil', 0, 0, 0, 'Event', 0, 0, 107, 0, 0, 0, 0, 0, 0, 0, -1, 'Jorun Madrake walks you to the door of Matriarch Ondra Veil and leaves before it opens.'),
  (100, 'A Prince''s Summons', 0, 0, 100, 'BlockGroupEvent', 100, 0, 100, 0, 0, 0, 0, 0, 0, 0, -1, 'A Rychart envoy, Perrin Askeld, sends a summons sealed in grey wax to your berth.'),
  (101, 'Take the framed man aboard', 0, 0, 0, 'Event', 0, 0, 101, 0, 0, 0, 0, 0, 0, 0, -1, 'You sign the matriarch''s son onto your crew under a borrowed name.'),
  (102, 'Side with the Rychart envoy', 0, 0, 0, 'Event', 0, 0, 102, 0, 0, 0, 1, 120, 151, -1, -1, 'You tell Perrin Askeld where the matriarch hides her son, and the Veil household shuts its doors on you.'),
  (103, 'Drop the prince''s errands', 0, 0, 0, 'Event', 0, 0, 103, 0, 0, 0, 0, 0, 0, 0, -1, 'You tear up the matriarch''s letters and leave the framed man to his own luck.'),
  (105, 'Let the palace forget you', 0, 0, 0, 'Event', 0, 0, 105, 0, 0, 0, 0, 0, 0, 0, -1, 'You burn the envoy''s summons unread and keep well clear of Rychart courts.'),
  (110, 'The Matriarch''s Errand', 0, 0, 110, 'BlockGroupEvent', 110, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Matriarch Ondra Veil asks you to save a son the whole Rychart court wants dead.'),
  (111, 'Face the hunter Vorrek Saal', 0, 0, 0, 'MissionEvent', 1100, 0, 0, 0, 0, 0, 2, 0, 114, 100, -1, 'You agree to draw the bounty hunter Vorrek Saal away from the matriarch''s son.'),
  (112, 'Bargain for his life', 0, 0, 0, 'MissionEvent', 1101, 0, 0, 0, 0, 0, 2, 0, 115, 100, -1, 'You agree to carry the matriarch''s offer to the Rychart prince.'),
  (108, 'Betray the Rychart envoy', 0, 0, 0, 'Event', 0, 0, 108, 0, 0, 0, 0, 0, 0, 0, -1, 'You feed Perrin Askeld a false trail, and the Rychart court marks your name.'),
  (114, 'The Matriarch Waits', 0, 0, 114, 'BlockGroupEvent', 114, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Ondra Veil wants to know whether the prince will bargain before the hunter finds her son.'),
  (115, 'The Price Is Set', 113, 0, 115, 'BlockGroupEvent', 115, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The prince has named his price, and the matriarch has one errand left for you.'),
  (106, 'Finish the last errand', 113, 0, 0, 'Event', 0, 0, 106, 0, 0, 0, 0, 0, 0, 0, -1, 'You deliver the matriarch''s payment to the prince''s treasurer and the warrant is torn in two.'),
  (122, 'Beaten by the Hunter''s Men', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Vorrek Saal''s men drive you off, and the hunter gains a day on his quarry.'),
  (123, 'Vorrek Saal Shows Himself', 0, 0, 123, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'With his crews broken, Vorrek Saal brings his own ship out to meet you.'),
  (124, 'The Prince''s Price', 0, 0, 124, 'Event', 0, 113, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The Rychart prince agrees to spare the framed man for a price the matriarch can pay.'),
  (129, 'Word from the Palace', 0, 0, 0, 'DialogEvent', 129, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A pardon with the prince''s seal reaches your ship, and the matriarch''s son walks the deck a free man.'),
  (136, 'A Debt Called In', 0, 0, 0, 'DialogEvent', 136, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The warrant on the matriarch''s son still stands, and every Rychart port now watches your crew list.'),
  (151, 'The Prince Remembers', 0, 0, 0, 'DialogEvent', 151, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A Rychart courier brings the prince''s thanks for your help with the Veil affair, and a purse to go with it.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (6600, 0, 1, 6603, 0, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Prince''s Favour: Jorun Madrake''s Introduction.'),
  (100, 0, 1, 101, 102, 103, 105, 0, 0, 0, 0, 'icon_prop_story.png', 'The Prince''s Favour: A Prince''s Summons.'),
  (110, 0, 1, 111, 112, 108, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Prince''s Favour: The Matriarch''s Errand.'),
  (114, 0, 1, 112, 108, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Prince''s Favour: The Matriarch Waits.'),
  (115, 0, 1, 106, 108, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Prince''s Favour: The Price Is Set.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (66000, 6600, 6600, 0, 0, 0, 0, 0, 0, 0, '', '', 'The matriarch of my clan needs a captain who owes the Rychart nothing. I told her you might be one.'),
  (66001, 6600, 6600, 0, 0, 0, 0, 0, 0, 0, '', '', 'Her name is Ondra Veil. Hear her out; I will not ask anything else of you.'),
  (1000, 100, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The envoy writes that a Rychart prince wants the matriarch''s son in chains, and any captain who helps him will share them.'),
  (1001, 100, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Under the seal, a second note in a shakier hand: her son is hiding two decks below your berth.'),
  (1100, 110, 100, 0, 0, 0, 0, 0, 0, 0, '', '', 'My son never touched the prince''s cargo. The prince needs someone to hang, and he chose my house.'),
  (1101, 110, 100, 0, 0, 0, 0, 0, 0, 0, '', '', 'A hunter called Vorrek Saal carries the warrant. Stop him, or buy my son''s life from the prince.'),
  (1140, 114, 100, 0, 0, 0, 0, 0, 0, 0, '', '', 'Saal is busy with you for now. A hunter can be delayed; a warrant has to be bought.'),
  (1150, 115, 100, 0, 0, 0, 0, 0, 0, 0, '', '', 'The prince will take our mines on the moon of Estra for my son''s life. Carry the deeds to him.'),
  (1230, 123, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'A gunmetal corvette drops out of the lane ahead and hails you by name. Vorrek Saal does not bother with threats.'),
  (1240, 124, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The prince receives you in a garden with no chairs. He lists what the matriarch''s son is worth to him, to the credit.'),
  (1290, 129, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The pardon names the matriarch''s son and nobody else. Your new hand reads it twice and then asks for a mop.'),
  (1360, 136, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'A Rychart customs officer asks after your newest crewman by his real name, and smiles when you lie.'),
  (1510, 151, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Perrin Askeld writes that the court pays its debts. The purse is heavy; the letter is short.');

-- The explorer's blade. Tarel Ondrin, the Ve Vuviri story contact of a new
-- game, sends the captain to the retired explorer Ilvane Sorrow-Vuvir (story
-- contact 201, code 204); the Rezaz wanderer Sabrin Tal-Ostrec (story
-- contact 200, code 200) turns up at the same world. Pirates stole the
-- Aldane family's relics and its combat blade: Sabrin asks for the pirate
-- hunt (mission 1200, flag 207 once won), Ilvane for the family's lost base
-- (mission 1201, flag 208 once cleared). Hearing Sabrin sets flag 232.
-- Ends: the wanderer sent away (203), the blade given or kept (244, 245),
-- or the heritage restored (264).
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (6900, 'Tarel Ondrin''s Old Friend', 0, 0, 6900, 'Event', 0, 0, 204, 0, 0, 0, 0, 0, 0, 0, -1, 'Tarel Ondrin gives you the berth number of an old explorer who needs a ship.'),
  (200, 'The Wanderer', 0, 0, 0, 'DialogEvent', 200, 0, 200, 0, 0, 0, 0, 0, 0, 0, -1, 'A Rezaz wanderer named Sabrin Tal-Ostrec asks the whole dock after the explorer you just met.'),
  (201, 'The Explorer''s Heritage', 0, 0, 201, 'BlockGroupEvent', 201, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Ilvane Sorrow-Vuvir unrolls a chart of a world where the Aldane family once kept a base.'),
  (241, 'Search for the Aldane base', 0, 0, 0, 'MissionEvent', 1201, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You take Ilvane''s chart and promise to find what the Aldane family left behind.'),
  (203, 'Send the wanderer away', 0, 0, 0, 'Event', 0, 0, 203, 0, 0, 0, 0, 0, 0, 0, -1, 'You tell Sabrin Tal-Ostrec to find another ship, and the Aldane story closes without you.'),
  (202, 'Old Scores', 0, 0, 202, 'BlockGroupEvent', 202, 232, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Sabrin Tal-Ostrec tells you which pirate band took the Aldane relics, and why he wants them back.'),
  (242, 'Hunt the pirate band', 0, 0, 0, 'MissionEvent', 1200, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to hunt the pirates who robbed the Aldane family.'),
  (243, 'Sign on Sabrin''s cousin', 0, 0, 0, 'Event', 0, 0, 201, 0, 0, 0, 0, 0, 0, 0, -1, 'Sabrin''s cousin will join your crew if you collect her from a Davuvo world.'),
  (231, 'The Abandoned Hideout', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You find the pirates'' old hideout stripped bare, but their fuel receipts point to a new base.'),
  (240, 'The Pirates'' Base', 0, 0, 240, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You find the pirate base and the Aldane relics stacked in its hangar.'),
  (234, 'Driven Off by the Pirates', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The pirates drive you off their base and move the relics before you can return.'),
  (235, 'The Blade Recovered', 0, 0, 0, 'Event', 0, 207, 0, 0, 0, 0, 1, 40, 263, -1, -1, 'You take the pirate base and carry the Aldane blade out of its hangar.'),
  (236, 'Clues to the Aldane Base', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your surveyors find a buried beacon with the Aldane family mark on its casing.'),
  (237, 'The Tunnel Crawls', 0, 0, 237, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your diggers break into the Aldane base and hear something moving in the dark.'),
  (238, 'The Aldane Base Cleared', 0, 0, 0, 'Event', 0, 208, 0, 0, 0, 0, 1, 40, 264, -1, -1, 'You clear the xeno nest from the Aldane base and open the family''s sealed archive.'),
  (239, 'Driven Out of the Tunnel', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The xeno drive your diggers out of the tunnel, and the archive stays sealed.'),
  (263, 'The Wanderer Returns', 0, 0, 263, 'BlockGroupEvent', 263, 0, 205, 0, 0, 0, 0, 0, 0, 0, -1, 'Sabrin Tal-Ostrec comes aboard to ask about the Aldane blade.'),
  (245, 'Keep the blade', 0, 0, 0, 'Event', 0, 0, 203, 0, 0, 0, 0, 0, 0, 0, -1, 'You keep the Aldane blade, and Sabrin walks off the dock without a word.'),
  (264, 'Parting Ways', 0, 0, 0, 'DialogEvent', 264, 0, 202, 0, 0, 0, 0, 0, 0, 0, -1, 'Ilvane Sorrow-Vuvir seals the Aldane archive in her own hold and pays you for the voyage.');

-- Giving Sabrin the blade hands it over: it leaves the stash, or the crew
-- member who carries it.
INSERT INTO Block2 (_id, blockName, preState1, preItem1, preItem1Type, preItem1Num, eventType, eventId, postItem1, postItem1Type, postItem1Num, postDeleteGameBlock, postLogEntry) VALUES
  (244, 'Give Sabrin the blade', 242, 200, 1, 1, 'Event', 0, 200, 1, -1, -1, 'You give the Aldane blade to Sabrin Tal-Ostrec, and he carries it home to the family''s grave.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (201, 0, 1, 241, 203, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Explorer''s Blade: The Explorer''s Heritage.'),
  (202, 0, 1, 242, 243, 203, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Explorer''s Blade: Old Scores.'),
  (263, 0, 1, 244, 245, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Explorer''s Blade: The Wanderer Returns.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (69000, 6900, 6900, 0, 0, 0, 0, 0, 0, 0, '', '', 'An old explorer I flew with has a chart and no ship. Ilvane pays late, but she always pays.'),
  (2000, 200, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'A Rezaz in a patched jumpsuit stops you at the ramp. He says he knew the Aldane family before the pirates came.'),
  (2010, 201, 201, 0, 0, 0, 0, 0, 0, 0, '', '', 'The Aldanes mapped half this quadrant and left a base nobody has found since. I am too old to dig for it.'),
  (2020, 202, 200, 0, 0, 0, 0, 0, 0, 0, '', '', 'A pirate band took the Aldane relics, the old man''s blade among them. I carried that blade once. I want it home.'),
  (2400, 240, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The base is a gutted mining shaft with fresh engine scoring at its mouth. The pirates are home.'),
  (2370, 237, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The tunnel smells of wet stone and something sour. Scratches on the walls are too deep for tools.'),
  (2630, 263, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Sabrin asks to see the blade. His hands shake when he reads the name along its spine.'),
  (2640, 264, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Ilvane reads the Aldane archive at your galley table until the lights dim, then thanks you without looking up.');

-- The Free Captains. Imra Tolvek, the Steel Song story contact of a new
-- game, points the captain to Envoy Teodric Vane (story contact 302, code
-- 303), who hires quiet ships to carry prisoners into the Warden's shadow
-- prisons (missions 1300, 1301, 1305). On the envoy's dock the Rezaz broker
-- Mireth Kassolan (story contact 301, code 320) offers the other side: free
-- the consul (1304), storm the prison through its tunnel (1307) and see the
-- shock trooper Gethin Holt (story contact 300, code 316) home (1306).
-- Ends: the prisoners delivered (332, 337, 374), the broker betrayed (318),
-- the consul home (369), the trooper among friends or aboard (357, 317),
-- and the free captains' last run (371).
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (6400, 'Imra Tolvek''s Tip', 0, 0, 6400, 'Event', 0, 0, 303, 0, 0, 0, 0, 0, 0, 0, -1, 'Imra Tolvek gives you the name of a Steel Song envoy who pays well for empty holds.'),
  (302, 'The Envoy''s Contract', 0, 0, 302, 'BlockGroupEvent', 302, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Envoy Teodric Vane offers you prisoner transport for the Warden, no questions asked or answered.'),
  (340, 'Carry the consul for the Warden', 0, 0, 0, 'MissionEvent', 1300, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to carry a Davuvo consul into the Warden''s shadow prison.'),
  (341, 'Carry the trooper for the Warden', 0, 0, 0, 'MissionEvent', 1301, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to make a Rezaz shock trooper disappear for the Warden.'),
  (342, 'Carry the judge for the Warden', 0, 0, 0, 'MissionEvent', 1305, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to carry a Rychart judge to a hidden cell.'),
  (306, 'Cheat the envoy', 0, 0, 0, 'Event', 0, 0, 306, 0, 17, 302, 0, 0, 0, 0, -1, 'You take the envoy''s advance and fly off without a prisoner aboard.'),
  (326, 'Whispers on the Envoy''s Dock', 0, 0, 0, 'DialogEvent', 326, 0, 320, 0, 0, 0, 0, 0, 0, 0, -1, 'A Rezaz broker who will not give his name follows you from the envoy''s office to your ramp.'),
  (300, 'A Captain in Chains', 0, 0, 300, 'BlockGroupEvent', 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The broker shows you the Warden''s cell lists, and a free captain''s name is on every page.'),
  (307, 'Take both contracts', 0, 0, 0, 'Event', 0, 0, 307, 0, 0, 0, 0, 0, 0, 0, -1, 'You tear up the envoy''s consul contract and take the broker''s two jobs instead.'),
  (314, 'Take the broker''s run', 0, 0, 0, 'Event', 0, 0, 314, 0, 0, 0, 0, 0, 0, 0, -1, 'You drop the trooper contract and agree to take Gethin Holt home instead.'),
  (318, 'Report the broker to the Steel Song', 0, 0, 0, 'Event', 0, 0, 318, 0, 15, 2, 0, 0, 0, 0, -1, 'You sell the broker''s name to the Steel Song, and the Rezaz Syndicate crosses yours off its lists.'),
  (301, 'The Broker''s Ledger', 0, 0, 301, 'BlockGroupEvent', 301, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Mireth Kassolan opens a ledger of every ship the Warden has hired and every prisoner it carried.'),
  (310, 'Break the Steel Song blockade', 0, 0, 0, 'Event', 0, 0, 310, 0, 0, 0, 0, 0, 0, 0, -1, 'You run the Steel Song blockade, and the Steel Song strike your name from their friends.'),
  (312, 'Carry word to Clan Davuvo', 0, 0, 0, 'Event', 0, 0, 312, 0, 16, 9, 0, 0, 0, 0, -1, 'You carry the broker''s ledger to Clan Davuvo, whose consul the Warden took.'),
  (313, 'Set Davuvo against Steel Song', 0, 0, 0, 'Event', 0, 0, 313, 0, 0, 0, 0, 0, 0, 0, -1, 'You leak a page of the ledger to Davuvo spies and let them do the rest.'),
  (304, 'Follow the broker home', 0, 0, 0, 'Event', 0, 0, 304, 0, 0, 0, 0, 0, 0, 0, -1, 'You follow Mireth Kassolan back to his own world to see who else is watching him.'),
  (327, 'An Ambush at the Gate', 0, 0, 0, 'DialogEvent', 327, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Steel Song agents wait for the broker at his own gate, and you see them before they see him.'),
  (329, 'The Burnt Body', 0, 0, 329, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The Warden''s orderlies wheel a burnt body from the morgue to stand in for the consul.'),
  (330, 'The Consul Swapped', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The consul is declared dead in a fire, and a hooded man is carried up your ramp.'),
  (331, 'The Ruse Uncovered', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A district guard looks under the hood, and you leave the district with sirens behind you.'),
  (332, 'Delivered to the Shadow Prison', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You hand the consul over in the smog of the industrial district, and the Warden pays in full.'),
  (334, 'The Staged Accident', 0, 0, 334, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The Warden''s people rig a loader to fail in the trooper''s barracks yard.'),
  (335, 'The Trooper Taken', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The loader falls, the yard fills with smoke, and Gethin Holt wakes up in your hold.'),
  (336, 'The Trooper Fights Back', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Gethin Holt fights his way out of the smoke, and the Warden''s plan falls apart.'),
  (337, 'Under the Smoke Stacks', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You deliver Gethin Holt to the hidden cell under the smoke stacks and take the Warden''s pay.'),
  (374, 'The Judge Vanishes', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Judge Sefa Quillon vanishes into a hidden cell, and the Rychart courts name a new judge by morning.'),
  (375, 'The Judge''s Guards', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The judge''s guards spot your crew in the haze and bundle her away to safety.'),
  (369, 'Home Under Open Skies', 0, 0, 0, 'DialogEvent', 369, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You land the freed consul on his home world, and Clan Davuvo pays for his passage.'),
  (354, 'The Tunnel Mouth', 0, 0, 354, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The broker''s diggers open the last metre of the tunnel into the Warden''s prison.'),
  (355, 'Through the Tunnel', 0, 0, 355, 'BlockGroupEvent', 355, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew fights through the tunnel and into the Warden''s cell blocks.'),
  (316, 'Free the captain in chains', 0, 0, 0, 'Event', 0, 0, 316, 0, 18, 300, 0, 0, 0, 0, -1, 'You cut Gethin Holt loose from the wall of the Warden''s deepest cell.'),
  (319, 'Burn the Warden''s records', 0, 0, 0, 'Event', 0, 0, 319, 0, 0, 0, 0, 0, 0, 0, -1, 'You burn the Warden''s records before the guards retake the cell block.'),
  (356, 'Beaten Back in the Tunnel', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The Warden''s guards drive your crew back down the tunnel and flood it behind you.'),
  (362, 'The Trooper''s Thanks', 0, 0, 362, 'BlockGroupEvent', 362, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Gethin Holt asks what a freed man can do for the captain who freed him.'),
  (317, 'Sign Gethin Holt on', 0, 0, 0, 'Event', 0, 0, 317, 0, 0, 0, 0, 0, 0, 0, -1, 'Gethin Holt signs your articles and takes the bunk nearest the armoury.'),
  (357, 'Among Friends Again', 0, 0, 0, 'DialogEvent', 357, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Gethin Holt finds his old unit''s agents in a back room and forgets you were ever there.'),
  (370, 'Free Passage', 0, 0, 0, 'DialogEvent', 370, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A Davuvo pilot waves your ship through a checkpoint with a grin and no inspection.'),
  (371, 'Last Run of the Free Captains', 0, 0, 0, 'DialogEvent', 371, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The free captains the Warden once jailed fly one last convoy together, and you lead it.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (302, 0, 1, 340, 341, 342, 306, 0, 0, 0, 0, 'icon_prop_story.png', 'The Free Captains: The Envoy''s Contract.'),
  (300, 0, 1, 307, 314, 318, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Free Captains: A Captain in Chains.'),
  (301, 0, 1, 310, 312, 313, 304, 0, 0, 0, 0, 'icon_prop_story.png', 'The Free Captains: The Broker''s Ledger.'),
  (355, 0, 1, 316, 319, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Free Captains: Through the Tunnel.'),
  (362, 0, 1, 317, 0, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Free Captains: The Trooper''s Thanks.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (64000, 6400, 6400, 0, 0, 0, 0, 0, 0, 0, '', '', 'Our envoy Teodric Vane hires ships with clean papers for work nobody writes down. Yours would do.'),
  (3020, 302, 302, 0, 0, 0, 0, 0, 0, 0, '', '', 'The Warden keeps prisoners the charters forget. You carry them, I pay, and neither of us remembers the cargo.'),
  (3260, 326, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'A thin Rezaz in a grey robe waits by your ramp. He says the envoy''s prisoners are his friends, and asks for ten minutes.'),
  (3000, 300, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The broker spreads stolen cell lists on your galley table. A Davuvo consul, a Rezaz trooper, a Rychart judge.'),
  (3001, 300, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'He wants the consul freed and the prison opened through a tunnel his people have been digging for a year.'),
  (3010, 301, 301, 0, 0, 0, 0, 0, 0, 0, '', '', 'My name is Mireth Kassolan. This ledger can sink the Warden, if it reaches the right hands before his.'),
  (3270, 327, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Three Steel Song agents loiter by the broker''s gate with their hands in their coats. One of them checks a picture.'),
  (3290, 329, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The morgue smells of coolant and smoke. The orderly hands you the consul''s ring to put on the dead man.'),
  (3340, 334, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The Warden''s man shows you the loader he has cut halfway through. Tomorrow it falls on the barracks yard.'),
  (3690, 369, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The consul walks down your ramp into daylight and stands there until his family reaches him.'),
  (3540, 354, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The tunnel is a crawlway shored with cargo pallets. At its end, a single plate of rock stands between you and the cells.'),
  (3550, 355, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The cell block is yours for a few minutes. Gethin Holt is chained in the deepest cell; the Warden''s records are in the office.'),
  (3620, 362, 300, 0, 0, 0, 0, 0, 0, 0, '', '', 'I have no unit, no ship and a price on my head. I can still shoot straight, if you have a bunk.'),
  (3570, 357, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Brannic shakes hands with men who thought him dead, and the back room goes quiet to hear his story.'),
  (3700, 370, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Clan Davuvo has not forgotten the ledger. Its checkpoints wave your ship through without a look.'),
  (3710, 371, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'A dozen captains freed from the Warden''s cells hail you on one channel. They are flying to the prison to close it for good.');

-- Zudor. The director's vignettes at the docks (4000, 4022, 4026, 4032)
-- set the captain among the Zudor Collective's dock workers; a local friend
-- (4040) brings the merchant Brannoc Vell (story contact 4042, contact
-- block 4061) and a Quarrow heir (story contact 4056). The smuggler's
-- flight (mission 4036) follows a smuggler signed on; the merchant asks
-- for the corsair's hunt (4041), whose second step leads to the Quarrow
-- estate (planet block 4051) and the pirate's own bargain (4045). Ends:
-- the smuggler delivered (4036), the merchant turned in (4047), exposed
-- (4054) or the heir's favour won (4055), the keepsake taken (4057).
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (4000, 'Sparks at the Starport', 0, 0, 4000, 'CinemaEvent', 4000, 0, 4000, 0, 0, 0, 0, 0, 0, 0, -1, 'Dock workers in Zudor armbands stop every loader on the starport apron.'),
  (4022, 'Rebels in the Docks', 0, 0, 4022, 'BlockGroupEvent', 4022, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Collective rebels barricade the cargo docks just as your ship is due to load.'),
  (4008, 'Raid on the Starport', 0, 0, 0, 'CinemaEvent', 4008, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The rebels storm the starport''s security post while your crew watches from the ramp.'),
  (4016, 'Orders, Captain?', 0, 0, 4016, 'BlockGroupEvent', 4016, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Smoke fills the docks, and your crew waits for your orders.'),
  (4005, 'Stop the rebels', 0, 0, 0, 'Event', 0, 0, 4005, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew holds the loading gate against the rebels until port security arrives.'),
  (4006, 'Pull the wounded out', 0, 0, 0, 'Event', 0, 0, 4006, 0, 0, 0, 0, 0, 0, 0, -1, 'You carry wounded dock workers and guards alike into your med bay.'),
  (4007, 'Open fire on security', 0, 0, 0, 'Event', 0, 0, 4007, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew fires on port security, and the rebels cheer your ship''s name.'),
  (4015, 'Stand aside and let them pass', 0, 0, 0, 'Event', 0, 0, 4008, 0, 0, 0, 0, 0, 0, 0, -1, 'You seal your hatches and let the rebels run past your ship.'),
  (4026, 'A Collective Cell', 0, 0, 4026, 'BlockGroupEvent', 4026, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A Collective cell meets in a ration warehouse and wants a ship for one night.'),
  (4001, 'Run the checkpoint', 0, 0, 0, 'Event', 0, 0, 4001, 0, 0, 0, 0, 0, 0, 0, -1, 'You run the port checkpoint with the cell aboard and take a turret hit on the way out.'),
  (4002, 'Take the dock workers'' pay', 0, 0, 0, 'Event', 0, 0, 4002, 0, 0, 0, 0, 0, 0, 0, -1, 'The dock workers pay you in credits and sacks of grain for a quiet run.'),
  (4003, 'Hide the rebels in the hold', 0, 0, 0, 'Event', 0, 0, 4003, 0, 14, 5, 0, 0, 0, 0, -1, 'You hide three rebels behind your water tanks while the inspectors walk the hold.'),
  (4032, 'The Collective''s Courier', 0, 0, 4032, 'BlockGroupEvent', 4032, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A Collective courier offers goods nobody at the docks wants traced.'),
  (4004, 'Take the crates from the wreck', 0, 0, 0, 'Event', 0, 0, 4004, 0, 0, 0, 0, 0, 0, 0, -1, 'You strip a wrecked xeno freighter of the crates the courier marked.'),
  (4010, 'Buy the rebels'' contraband', 0, 0, 0, 'Event', 0, 0, 4010, 0, 0, 0, 0, 0, 0, 0, -1, 'You buy the courier''s contraband at a price that will need a good buyer.'),
  (4011, 'Take the cache coordinates', 0, 0, 0, 'Event', 0, 0, 4011, 0, 0, 0, 0, 0, 0, 0, -1, 'The courier gives you the coordinates of a supply cache on an independent world.'),
  (4040, 'A Local Friend', 0, 0, 4040, 'BlockGroupEvent', 4040, 0, 4040, 0, 0, 0, 0, 0, 0, 0, -1, 'A merchant named Brannoc Vell pays for your drinks and asks about your cargo.'),
  (4033, 'Sign the smuggler on', 0, 0, 0, 'Event', 0, 0, 4033, 0, 0, 0, 1, 0, 4038, -1, -1, 'A smuggler sitting with the merchant signs on as crew before the night is out.'),
  (4035, 'Help the harbourmaster', 0, 0, 0, 'Event', 0, 0, 4035, 0, 0, 0, 0, 0, 0, 0, -1, 'You lend your crew to the harbourmaster for a day of mooring repairs.'),
  (4037, 'Meet the second agent', 0, 0, 0, 'Event', 0, 0, 4037, 0, 0, 0, 0, 0, 0, 0, -1, 'A second Collective agent asks you to keep in touch.'),
  (4038, 'The Smuggler''s Favour', 0, 0, 4038, 'MissionEvent', 4036, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Tessaly Rook asks you to carry her to a friend on an independent world.'),
  (4036, 'Favour Redeemed', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Tessaly Rook''s friend pays for her passage, and she waves from the ramp without looking back.'),
  (4061, 'A Favour Owed', 0, 0, 4061, 'BlockGroupEvent', 4061, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Brannoc Vell says a corsair hunts his freighters and nobody else''s.'),
  (4039, 'Hunt the corsair', 0, 0, 0, 'MissionEvent', 4041, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to hunt the corsair who preys on Brannoc Vell''s freighters.'),
  (4048, 'Brush your friend off', 0, 0, 0, 'Event', 0, 0, 4048, 0, 0, 0, 0, 0, 0, 0, -1, 'You tell Brannoc Vell to fight his own feuds.'),
  (4047, 'Turn your friend in', 0, 0, 0, 'Event', 0, 0, 4047, 0, 0, 0, 0, 0, 0, 0, -1, 'You give Brannoc Vell''s smuggling books to the port authority, and his corsair enemy comes looking for the pieces.'),
  (4050, 'The Corsair''s Captain Falls', 0, 0, 0, 'DialogEvent', 4050, 0, 4049, 0, 0, 0, 0, 0, 0, 0, -1, 'You kill the corsair''s second captain, and Brannoc invites you to meet his partners, the Quarrow family.'),
  (4049, 'The Corsair Gets Away', 0, 0, 0, 'Event', 0, 0, 4050, 0, 0, 0, 0, 0, 0, 0, -1, 'The corsair''s men escape you, and Brannoc Vell calls off the hunt in disgust.'),
  (4051, 'The Quarrow Inheritance', 0, 0, 4051, 'BlockGroupEvent', 4051, 0, 4051, 0, 0, 0, 0, 0, 0, 0, -1, 'The Quarrow family pays you Brannoc''s share of the bounty and a gift from their vault.'),
  (4044, 'Take up the pirate''s bargain', 0, 0, 0, 'MissionEvent', 4045, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A message from the corsair himself asks you to prove what Brannoc Vell has been hiding.'),
  (4057, 'Take the keepsake', 0, 0, 0, 'Event', 0, 0, 4057, 0, 0, 0, 0, 0, 0, 0, -1, 'You take an old Quarrow pistol from the vault as a keepsake.'),
  (4054, 'The Merchant Exposed', 0, 0, 0, 'DialogEvent', 4054, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The ministers read your evidence, and Brannoc Vell''s trade licences are struck from the register.'),
  (4055, 'Back the rightful heir', 0, 0, 4055, 'Event', 0, 0, 4055, 0, 0, 0, 0, 0, 0, 0, -1, 'The ministers laugh off your evidence, but the Quarrow heir takes your side in public.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (4016, 0, 1, 4005, 4006, 4007, 4015, 0, 0, 0, 0, 'icon_prop_story.png', 'The Zudor Collective: Orders, Captain?'),
  (4022, 0, 0, 4008, 0, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Zudor Collective: Rebels in the Docks.'),
  (4026, 0, 1, 4001, 4002, 4003, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Zudor Collective: A Collective Cell.'),
  (4032, 0, 1, 4004, 4010, 4011, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Zudor Collective: The Collective''s Courier.'),
  (4040, 0, 1, 4033, 4035, 4037, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Zudor Collective: A Local Friend.'),
  (4061, 0, 1, 4039, 4048, 4047, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Zudor Collective: A Favour Owed.'),
  (4051, 0, 1, 4044, 4057, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Zudor Collective: The Quarrow Inheritance.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (40000, 4000, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The loaders stand still on the apron. Workers in Zudor armbands sit on the cargo and wait for the port to answer them.'),
  (40220, 4022, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Crates are stacked across the dock road, and someone has painted the Collective''s fist on your berth.'),
  (40160, 4016, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The security post is burning. Rebels run past your ramp with rifles, guards with stretchers.'),
  (40260, 4026, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Six dock workers and a printing press need to leave the port tonight, past a checkpoint that knows their faces.'),
  (40320, 4032, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The courier has a list: a wreck to strip, a crate to buy, a cache to collect. The Collective pays in what it has.'),
  (40400, 4040, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Brannoc Vell trades in machine parts and knows every dock boss by name. A smuggler at his table watches your crew.'),
  (40401, 4040, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The harbourmaster sits two tables over, short of hands for a day of mooring repairs and asking every crew that passes.'),
  (40402, 4040, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Brannoc carries messages for the Zudor Collective. Its first agent on this dock was taken last week; a second agent wants to meet a captain who keeps quiet.'),
  (40380, 4038, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Tessaly Rook says the port police know her face. A friend on an independent world will pay you to bring her over.'),
  (40610, 4061, 4042, 0, 0, 0, 0, 0, 0, 0, '', '', 'This corsair takes my freighters and lets every other ship pass. It is personal, and I want it finished.'),
  (40500, 4050, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The corsair''s second dies cursing Brannoc''s name. Brannoc says his partners will want to thank you in person.'),
  (40510, 4051, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The Quarrow estate is a cold house full of trophies. The heir counts out your bounty and opens the family vault.'),
  (40540, 4054, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The ministers pass your recordings down the table one by one. Nobody looks at Brannoc''s empty chair.'),
  (40550, 4055, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The evidence is thrown out, but the Quarrow heir walks you to your ship and promises you a friend at court.');

-- Warrants. Late in a game an enemy contact may hire one of four bounty
-- hunters (the contact step of the rumor lifecycle): each hunter's zone
-- block is its own id (4101 to 4104), and Orrin Vashel and Mirra Kask's
-- gang also leave a block with the enemy (4118, 4142). The hunters' ship
-- fights (rows 2 to 5) and cinematics follow; a hunt ends when its code
-- clears its blocks and quest timer (4104 to 4110). The faction fights
-- start from an orbital rare card (4220) and from the pirate dig's steps
-- (mission 4200: 4202, 4211). Mirra Kask's bargain (4120) and her blade
-- (4121) play the prison and execution scenes, which name her. Ends: 4106,
-- 4107, 4109, 4110, 4112, 4113, 4115, 4116, 4120, 4121, 4223, 4227.
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postQuestState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (4101, 'Orrin Vashel Takes the Warrant', 0, 0, 0, 'DialogEvent', 4101, 0, 4100, 0, 0, 0, 0, 1, 0, 4100, -1, -1, 'A dock clerk tells you Orrin Vashel has taken a contract on your life.'),
  (4100, 'A Warrant Is Posted', 0, 0, 0, 'CinemaEvent', 4100, 0, 0, 0, 0, 0, 0, 1, 30, 4148, -1, -1, 'The warrant on your head is posted in every spice hall of the quadrant.'),
  (4148, 'Orrin Vashel Attacks', 0, 0, 0, 'ShipCombatEvent', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Orrin Vashel''s corvette drops out of the lane behind you, guns hot.'),
  (4112, 'Orrin Vashel Beaten', 0, 0, 0, 'DialogEvent', 4112, 0, 0, 4104, 0, 0, 0, 0, 0, 0, 0, -1, 'Orrin Vashel limps away with a holed reactor, and the warrant dies with his reputation.'),
  (4118, 'The Accuser''s Door', 0, 0, 4118, 'BlockGroupEvent', 4118, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The contact who paid for your death agrees to see you, with two guards in the room.'),
  (4113, 'Buy off the warrant', 0, 0, 0, 'Event', 0, 0, 0, 4105, 0, 0, 0, 0, 0, 0, 0, -1, 'You pay your accuser more than the hunter would have earned, and the warrant is withdrawn.'),
  (4114, 'Defy the accuser', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You tell your accuser the hunter will fail, and walk out past the guards.'),
  (4106, 'Taken by the Hunters', 0, 0, 0, 'CinemaEvent', 4106, 0, 0, 4106, 0, 0, 0, 0, 0, 0, 0, -1, 'The hunters board your ship and strip it of everything the warrant promised them.'),
  (4102, 'The Hunter''s Hail', 0, 0, 0, 'CinemaEvent', 4102, 0, 4102, 0, 0, 0, 0, 1, 40, 4149, -1, -1, 'Your first mate brings word that Mirra Kask''s gang has taken the warrant on you.'),
  (4149, 'Mirra Kask''s Outrider', 0, 0, 0, 'ShipCombatEvent', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The first of Mirra Kask''s hunters cuts across your course.'),
  (4160, 'A Bounty Board', 0, 0, 0, 'DialogEvent', 4160, 0, 0, 0, 0, 0, 0, 1, 40, 4150, -1, -1, 'Your face is on a bounty board in every port you pass, with a higher price each week.'),
  (4150, 'Mirra Kask''s Second Ship', 0, 0, 0, 'ShipCombatEvent', 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A second hunter from Mirra Kask''s gang finds you at a gate.'),
  (4161, 'The Hunters Close In', 0, 0, 0, 'DialogEvent', 4161, 0, 0, 0, 0, 0, 0, 1, 40, 4151, -1, -1, 'Two of the gang''s ships are scrap, and Mirra Kask is coming herself.'),
  (4151, 'Mirra Kask Herself', 0, 0, 0, 'ShipCombatEvent', 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Mirra Kask brings her own ship against yours.'),
  (4115, 'The Last of the Gang', 0, 0, 0, 'DialogEvent', 4115, 0, 0, 4107, 0, 0, 0, 0, 0, 0, 0, -1, 'Mirra Kask''s ship breaks apart, and what is left of her gang scatters.'),
  (4107, 'Boarded by Orrin Vashel', 0, 0, 0, 'CinemaEvent', 4107, 0, 0, 4104, 0, 0, 0, 0, 0, 0, 0, -1, 'Orrin Vashel boards your crippled ship himself to collect the warrant.'),
  (4120, 'Give yourself up to Mirra Kask', 0, 0, 0, 'CinemaEvent', 4108, 0, 0, 4110, 0, 4107, 0, 0, 0, 0, 0, -1, 'You trade your freedom for your crew''s lives, and Mirra Kask keeps her side of the bargain.'),
  (4121, 'Mirra Kask''s Blade', 0, 0, 0, 'CinemaEvent', 4105, 0, 0, 4107, 0, 0, 0, 0, 0, 0, 0, -1, 'Mirra Kask boards your crippled ship and comes for you with her own blade.'),
  (4142, 'Hunters Gather', 0, 0, 4142, 'BlockGroupEvent', 4142, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your accuser greets you in a room full of Mirra Kask''s hunters.'),
  (4116, 'Pay the gang to go home', 0, 0, 0, 'Event', 0, 0, 0, 4106, 0, 0, 0, 0, 0, 0, 0, -1, 'You pay your accuser twice the gang''s fee, and the gang goes home unpaid.'),
  (4117, 'Leave the hunters to their wait', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You leave the room full of hunters without a word, and they let you go for now.'),
  (4103, 'A Voice on the Comm', 0, 0, 0, 'CinemaEvent', 4103, 0, 4103, 0, 0, 0, 0, 1, 20, 4111, -1, -1, 'Tovan Grell tells you over an open channel that he will bring you in alive.'),
  (4111, 'A Hunter in the Lanes', 0, 0, 4111, 'BlockGroupEvent', 4111, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Tovan Grell''s ship shadows yours from gate to gate, never quite in range.'),
  (4110, 'Serve the sentence', 0, 0, 0, 'Event', 0, 0, 0, 4110, 0, 0, 0, 0, 0, 0, 0, -1, 'You surrender to Tovan Grell and serve your sentence while the galaxy moves on without you.'),
  (4119, 'Run for the border', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 1, 60, 4108, -1, -1, 'You burn for the border with Tovan Grell two gates behind.'),
  (4108, 'The Hunter''s Trap', 0, 0, 0, 'DialogEvent', 4108, 0, 0, 0, 0, 0, 0, 1, 0, 4162, -1, -1, 'Tovan Grell''s trap closes at the border gate, but your ship slips through it damaged.'),
  (4162, 'A Hunter''s Offer', 0, 0, 4162, 'BlockGroupEvent', 4162, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Tovan Grell offers you a choice: buy out the warrant, or come quietly.'),
  (4109, 'The Warrant Is Paid', 0, 0, 0, 'Event', 0, 0, 0, 4109, 0, 0, 0, 0, 0, 0, 0, -1, 'You pay the warrant in full, and the hunters stop following you.'),
  (4104, 'Back from the Spice Hall', 0, 0, 0, 'CinemaEvent', 4104, 0, 0, 4104, 0, 0, 0, 1, 60, 4171, -1, -1, 'The Quiet Lantern has taken a contract on your life, and nobody has seen his face.'),
  (4171, 'The Last Hunter', 0, 0, 4171, 'BlockGroupEvent', 4171, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The Quiet Lantern''s signal turns up in the port where you are docked.'),
  (4105, 'Hunters at the Gate', 0, 0, 4105, 'Event', 0, 0, 0, 4105, 0, 0, 0, 0, 0, 0, 0, -1, 'You meet the Quiet Lantern at the gate and walk away alive.'),
  (4220, 'A Smuggler Begs for Help', 0, 0, 4220, 'Event', 0, 0, 0, 4220, 0, 0, 0, 0, 0, 0, 0, -1, 'You turn your guns on the navy ships chasing a desperate smuggler.'),
  (4226, 'The Navy Breaks Off', 0, 0, 4226, 'BlockGroupEvent', 4226, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The navy ships break off, and the smuggler hails you with thanks.'),
  (4221, 'Fight them again', 0, 0, 0, 'Event', 0, 0, 0, 4221, 0, 0, 0, 0, 0, 0, 0, -1, 'You turn back to finish the navy ships before they can call for help.'),
  (4222, 'Take the smuggler''s contact', 0, 0, 0, 'Event', 0, 0, 0, 4222, 0, 0, 0, 0, 0, 0, 0, -1, 'The smuggler gives you the name of a broker who owes him a favour.'),
  (4223, 'Hand the smuggler to the navy', 0, 0, 0, 'Event', 0, 0, 0, 4223, 0, 0, 0, 0, 0, 0, 0, -1, 'You hand the smuggler to the navy, whose admiral thanks you on an open channel.'),
  (4227, 'A Standoff in the Dark', 0, 0, 0, 'DialogEvent', 4227, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The navy ships hold their fire, and so do you, until both sides drift apart.'),
  (4202, 'Parley at the Dig', 0, 0, 4202, 'BlockGroupEvent', 4202, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The pirates at the dig agree to talk before anyone fires.'),
  (4208, 'Salvage the xeno hulks', 0, 0, 0, 'Event', 0, 0, 0, 4208, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew cuts xeno alloy from the hulks beside the dig while the pirates watch.'),
  (4207, 'Leave the dig', 0, 0, 0, 'Event', 0, 0, 0, 4207, 0, 0, 0, 0, 0, 0, 0, -1, 'You leave the pirates to their dig and strike it from your log.'),
  (4211, 'Into the Pit', 0, 0, 4211, 'BlockGroupEvent', 4211, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew climbs down into the xeno pit where the Daruru sleep.'),
  (4209, 'Salvage what is left', 0, 0, 0, 'Event', 0, 0, 0, 4209, 0, 0, 0, 0, 0, 0, 0, -1, 'You strip the last alloy from the pit''s walls before the Daruru wake.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (4118, 0, 1, 4113, 4114, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Warrants: The Accuser''s Door.'),
  (4142, 0, 1, 4116, 4120, 4117, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Warrants: Hunters Gather.'),
  (4111, 0, 1, 4110, 4119, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Warrants: A Hunter in the Lanes.'),
  (4162, 0, 1, 4109, 4110, 4163, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Warrants: A Hunter''s Offer.'),
  (4171, 0, 1, 4105, 4109, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Warrants: The Last Hunter.'),
  (4226, 0, 1, 4221, 4222, 4223, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Faction Fights: The Navy Breaks Off.'),
  (4202, 0, 1, 4208, 4207, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Faction Fights: Parley at the Dig.'),
  (4211, 0, 1, 4209, 4207, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Faction Fights: Into the Pit.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (41010, 4101, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'A dock clerk waves you into her booth. An enemy of yours has posted a death warrant on the captain, and the bounty hunter Orrin Vashel has taken it.'),
  (41011, 4101, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'She keeps her voice low. Orrin Vashel has never missed a mark, and his family hunts with him: where one Vashel is seen, the others are near.'),
  (41120, 4112, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Vashel''s last message is a string of curses and a promise to retire. The warrant board takes your name down.'),
  (41180, 4118, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'You cost me more than money. Give me a reason to call off the hunter, and make it a large one.'),
  (41150, 4115, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The gang''s survivors jump out in three directions. Nobody will carry Mirra Kask''s contract now.'),
  (41420, 4142, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Mirra''s people wanted to meet the prize. Pay me double and I send them home; otherwise they go back to work.'),
  (41600, 4160, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'A spice-hall boy sells you your own wanted poster for a credit. The price on it has doubled.'),
  (41610, 4161, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The gang''s chatter goes quiet on every band. Your navigator says that is when they are closest.'),
  (41110, 4111, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Tovan Grell has never lost a bounty. He wants you alive, in a cell, for as long as the warrant says.'),
  (41080, 4108, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Grell''s net of mines lights up across the border gate. Your pilot threads it with the shields screaming and the hull scorched black.'),
  (41050, 4105, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'A hooded figure waits at the gate with a lantern and no gun. He studies you for a long minute, says the contract is void, and is gone.'),
  (41620, 4162, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Grell hails you, almost friendly. A captain who slipped his trap has earned the right to choose how this ends.'),
  (41710, 4171, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'A lantern is painted on your hatch overnight. Your crew checks the locks twice.'),
  (42200, 4220, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The smuggler''s freighter is holed and slow. Two navy ships close on it, and yours is the only ship near enough to stop them.'),
  (42260, 4226, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The smuggler promises you a name, a favour, or nothing at all if the navy gets him first.'),
  (42270, 4227, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Neither side fires the last shot. The navy writes your hull number down and turns for home.'),
  (42020, 4202, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The pirates'' leader meets you at the lip of the dig, rifle slung. He offers you the xeno hulks if you leave the pit to him.'),
  (42110, 4211, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The pit walls are lined with Daruru alloy, and something far below is breathing.');

-- The hunters' ship fights: Orrin Vashel alone (2), Mirra Kask's gang (3,
-- 7 and her own ship 8) and Tovan Grell (9). A loss plays the hunter's
-- boarding (Orrin Vashel in person, the gang, Mirra Kask's own blade, Tovan
-- Grell's execution in the void), a won gang fight the next.
INSERT INTO BlockShipCombat (_id, shipAiType, factionId, challengeLevelBonus, preBlockId, winBlockId, lossBlockId, drawBlockId, storyId, immediateCombat, captainGender, shipName, captainName) VALUES
  (2, 1, 0, 1, 0, 4112, 4107, 0, 4148, 1, 0, 'Patient Knife', 'Orrin Vashel'),
  (3, 1, 0, 2, 0, 4160, 4106, 0, 4149, 1, 1, 'Second Chance', 'Mirelle Osk'),
  (7, 1, 0, 2, 0, 4161, 4106, 0, 4150, 1, 0, 'Long Reckoning', 'Hask the Quiet'),
  (8, 1, 0, 3, 0, 4115, 4121, 0, 4151, 1, 1, 'Writ of Iron', 'Mirra Kask'),
  (9, 1, 0, 4, 0, 4164, 4165, 0, 4163, 1, 0, 'Patience of Stone', 'Tovan Grell');

-- Highwind Orbital. A new game gives the prince Corwen Haldt (story
-- contact 5001) the commission (contact block 5000) and the arbiter
-- Ysolde Marenne (story contact 6000) her passage (contact block 5002), and
-- makes the orbital's own block (5003) due at the second zone of the start
-- region, where the dock talks of the rival's station over the rival's
-- second zone (5030), where its wreck later lies. The arbiter's escort
-- (mission 5000) and her tour (mission 5001, steps 5045 to 5049) run from
-- here; going to Highwind (5005) brings the quiet word (5017),
-- the ring's trouble (5063) and, 400 turns on, the bombing (5016). The
-- goals the prince is pointed at offer the embassy and evidence missions
-- (5112 to 5115, steps 5085 to 5094). Ends: 5011, 5019, 5049,
-- 5070, 5072.
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (5000, 'The Highwind Commission', 0, 0, 5000, 'BlockGroupEvent', 5000, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Corwen Haldt, a prince of your own house, has work for a ship with a discreet captain.'),
  (5061, 'Hear the arbiter''s offer', 0, 0, 0, 'Event', 0, 0, 5001, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to hear what the arbiter Ysolde Marenne will pay for a fast passage.'),
  (5012, 'Escort the arbiter for the prince', 0, 0, 0, 'MissionEvent', 5001, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to carry the arbiter on her tour of the rival house''s worlds.'),
  (5005, 'Go to Highwind', 0, 0, 0, 'Event', 0, 0, 5005, 0, 0, 0, 0, 0, 0, 0, -1, 'You set course for the Highwind Orbital to see the station for yourself.'),
  (5006, 'Do the noble a kindness', 0, 0, 0, 'Event', 0, 0, 5006, 10, 0, 0, 0, 0, 0, 0, -1, 'You carry a crate of the prince''s letters home to his mother free of charge.'),
  (5002, 'Take the job: carry the arbiter to the prince''s court', 0, 0, 5002, 'Event', 0, 0, 5002, 0, 0, 0, 0, 0, 0, 0, -1, 'Ysolde Marenne comes aboard with the prince''s contract, and the course is set for his court.'),
  (5003, 'Highwind Orbital', 0, 0, 5003, 'BlockGroupEvent', 5003, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The talk on this dock is all of the Highwind Orbital, the research station the rival house keeps over one of its own worlds.'),
  (5007, 'Refuse Corwen Haldt''s tour of the rival''s worlds', 0, 0, 0, 'Event', 0, 0, 5007, 0, 0, 0, 0, 0, 0, 0, -1, 'You send word to Corwen Haldt that you will not fly the arbiter''s tour.'),
  (5008, 'Warn the orbital''s security chief', 0, 0, 0, 'Event', 0, 5008, 5008, 0, 0, 0, 0, 0, 0, 0, -1, 'You warn the orbital''s security chief that somebody has been asking about its shield schedule.'),
  (5009, 'Tell Corwen Haldt his tour is a trap', 0, 0, 0, 'Event', 0, 0, 5009, 0, 0, 0, 0, 0, 0, 0, -1, 'You tell the prince to his face that his tour is a trap, and he does not thank you.'),
  (5010, 'Ask who owns the docking ring', 0, 0, 0, 'Event', 0, 5007, 5010, 0, 0, 0, 0, 0, 0, 0, -1, 'You ask who owns the orbital''s docking ring, and the answer sends you back to the prince.'),
  (5011, 'Refuse it all: stay out of Highwind''s business for good', 0, 0, 0, 'Event', 0, 0, 5003, 0, 0, 0, 0, 0, 0, 0, -1, 'You leave Highwind to the two houses and drop the arbiter''s business for good.'),
  (5017, 'A Quiet Word at Highwind', 0, 0, 5017, 'BlockGroupEvent', 5017, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A station clerk slips you a note: someone on the orbital wants to talk where nobody listens.'),
  (5019, 'Walk away from Highwind', 0, 0, 0, 'Event', 0, 0, 5019, 0, 0, 0, 0, 0, 0, 0, -1, 'You burn the clerk''s note and leave the orbital''s quarrels behind.'),
  (5020, 'Call on your own house', 0, 0, 0, 'Event', 0, 0, 5020, 0, 0, 0, 0, 0, 0, 0, -1, 'You call on your own house''s envoy for advice about the orbital.'),
  (5063, 'Trouble on the Ring', 0, 0, 0, 'DialogEvent', 5063, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A docking-ring riot breaks out at the prince''s port the day you come back.'),
  (5016, 'The Orbital Burns', 0, 0, 5016, 'BlockGroupEvent', 5016, 0, 5016, 0, 0, 0, 0, 0, 0, 0, -1, 'Highwind Orbital is bombed, and every channel blames somebody different.'),
  (5013, 'Find the saboteur', 0, 0, 0, 'Event', 0, 0, 5013, 0, 0, 0, 0, 0, 0, 0, -1, 'You promise the prince to find whoever planted the charges.'),
  (5014, 'Guard the docking ring', 0, 0, 0, 'Event', 0, 0, 5014, 0, 0, 0, 0, 0, 0, 0, -1, 'You offer your crew to guard what is left of the docking ring.'),
  (5015, 'Report what you found', 0, 0, 0, 'Event', 0, 0, 5015, 0, 0, 0, 0, 0, 0, 0, -1, 'You report everything you saw at Highwind to the prince''s court.'),
  (5070, 'The Orbital Changes Hands', 0, 0, 0, 'DialogEvent', 5070, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The rival house sells the Highwind Orbital to its creditors, warned too late to save the deal.'),
  (5021, 'Highwind Accounts Closed', 0, 0, 0, 'Event', 0, 0, 5021, 0, 0, 0, 0, 0, 0, 0, -1, 'The court closes its open business with you while the arbiter is aboard.'),
  (5045, 'The Arbiter Boards', 0, 0, 5045, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The arbiter comes aboard with one case and a clerk who never speaks.'),
  (5046, 'The Rival Princess', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The arbiter meets the rival princess and the faction judge behind closed doors.'),
  (5047, 'The Data Records', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The arbiter reads the data records until the archive closes around her.'),
  (5048, 'Evidence from Orbit', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your sensor logs of the rival''s world go into the arbiter''s case.'),
  (5049, 'The Arbiter Delivered', 0, 0, 0, 'DialogEvent', 5049, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You bring the arbiter back to the prince''s court with her findings sealed.'),
  (5056, 'The Rival''s Harbour', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The rival house''s harbour masters log your ship''s arrival with the arbiter aboard.'),
  (5072, 'The Arbiter''s Ruling', 0, 0, 0, 'DialogEvent', 5072, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The arbiter''s ruling is read in both houses, and neither likes it.'),
  (5087, 'Evidence Admitted', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The court admits the first of your evidence against the rival house.'),
  (5088, 'The Second Exhibit', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The second exhibit you bring stands, and the rival''s advocate asks for a recess.'),
  (5094, 'The Evidence Thrown Out', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The court throws out your evidence as tainted.'),
  (5089, 'Pressure on the Ministers', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The negotiator''s meetings turn two of the rival''s ministers.'),
  (5090, 'The Negotiator Home', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You bring the prince''s negotiator home with promises in her case.'),
  (5091, 'Doors Closed to the Embassy', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The rival''s dignitaries refuse to meet the prince''s embassy.'),
  (5085, 'The Petition Heard', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The faction''s envoy hears the prince''s petition and promises to press the rival house.'),
  (5086, 'The Negotiator at the Table', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The prince''s negotiator sits down with the rival''s dignitaries, and the talks begin.'),
  (5092, 'Word of the Talks', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You bring the prince word of the talks, and he reads the envoy''s letter twice.'),
  (5093, 'The Negotiator Returned', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You bring the prince''s negotiator back to his court alive, with the rival''s terms.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (5000, 0, 1, 5061, 5012, 5005, 5006, 0, 0, 0, 0, 'icon_prop_story.png', 'Highwind Orbital: The Highwind Commission.'),
  (5003, 0, 1, 5002, 5010, 5008, 5009, 5007, 5011, 0, 0, 'icon_prop_story.png', 'The arbiter waits in the bar, and the dock talks only of Highwind. What do we do?'),
  (5016, 0, 1, 5013, 5014, 5015, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Highwind Orbital: The Orbital Burns.'),
  (5017, 0, 1, 5019, 5020, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Highwind Orbital: A Quiet Word at Highwind.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (50000, 5000, 5001, 0, 0, 0, 0, 0, 0, 0, '', '', 'My daughter stands accused before the arbiter, and the rival house built the case. I need a ship I can trust.'),
  (50020, 5002, 6000, 0, 0, 0, 0, 0, 0, 0, '', '', 'The prince pays for my passage to his court, Captain. Take me there, and his contract is yours to read on your own deck.'),
  (50030, 5003, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Every courier on this dock has come from Highwind Orbital, a research station over a world of the rival house: the noble family that has feuded with your own house for three generations.'),
  (50031, 5003, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The arbiter Ysolde Marenne waits in a bar on this very dock. Corwen Haldt, a prince of your own house, pays for her passage to his court, and would then have her flown on a tour of the rival house''s worlds to judge the feud.'),
  (50032, 5003, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'An old spacer at the bar calls the tour a trap: an arbiter seen on the rival''s worlds when trouble starts there makes a fine scapegoat, and so does the captain who flew her.'),
  (50033, 5003, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Someone has been asking the orbital''s cargo crews about its shield schedule. The orbital''s security chief keeps an office by the docking ring and hears any captain who calls, though nobody will say who owns the ring itself.'),
  (50170, 5017, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The note names a bar on the lower ring and an hour after the shift change.'),
  (50630, 5063, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Dock workers overturn a customs sled. The prince''s guards blame agitators from the orbital.'),
  (50160, 5016, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The orbital''s research decks are open to vacuum. The prince wants to know who did it before his rivals decide for him.'),
  (50700, 5070, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The creditors'' flag goes up over the docking ring. Your warning bought the staff a week to pack.'),
  (50450, 5045, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Ysolde Marenne asks for a cabin without a window and a list of every port on the route.'),
  (50490, 5049, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The arbiter thanks you once, formally, and goes into the court without looking back.'),
  (50720, 5072, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The prince''s daughter is cleared of the charge but named in another. The arbiter''s clerk sends you a copy.');

-- The Coalition vote. The amendment vote (6064, a new game's zone block)
-- and the arbiter's speech (6000, the arbiter's contact block) put the
-- Senates to the vote; the third vote held brings the count (6057), and
-- the count sends the arbiter's errands (6058: the Dadirer missive, mission
-- 6025, and the false trail, mission 6026); the seating tours' last steps
-- win 6078 and 6079. The era opens with the
-- Coalition's birth (6068), which marks the Coalition as standing (flag 99)
-- until it breaks apart (10004). Ends: 6024, 6028, 6068.
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (6000, 'The Arbiter Speaks', 0, 0, 0, 'CinemaEvent', 6000, 0, 6000, 0, 0, 0, 0, 0, 0, 0, -1, 'The arbiter asks you to carry her case for union to the Senate of your home quadrant.'),
  (6064, 'The Amendment Vote', 0, 0, 6064, 'BlockGroupEvent', 6064, 2003, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The Senate of the quadrant sits to vote on the arbiter''s amendment, and your word counts.'),
  (6001, 'Vote for the amendment', 0, 0, 0, 'Event', 0, 0, 6001, 0, 10, 0, 0, 0, 0, 0, -1, 'You speak for the amendment, and the Senate passes it by four votes.'),
  (6002, 'Vote against the amendment', 0, 0, 0, 'Event', 0, 0, 6002, 0, 0, 0, 0, 0, 0, 0, -1, 'You speak against the amendment, and the Senate throws it out.'),
  (6023, 'Carry the ballots', 0, 0, 0, 'Event', 0, 0, 6023, 6000, 0, 0, 0, 0, 0, 0, -1, 'You agree to carry the sealed ballots to the next Senate on the arbiter''s list.'),
  (6057, 'Votes in the Senate', 0, 0, 6057, 'BlockGroupEvent', 6057, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Three Senates have voted, and the arbiter''s clerks are counting the results.'),
  (6012, 'Count the votes', 0, 0, 0, 'Event', 0, 0, 6012, 0, 11, 0, 2, 0, 6058, 6000, -1, 'You sit with the clerks through the night while the votes are counted twice.'),
  (6024, 'See the arbiter retire', 0, 0, 0, 'Event', 0, 0, 6024, 0, 0, 0, 0, 0, 0, 0, -1, 'The arbiter hangs up her chain of office and takes a seat among the Coalition''s advisers.'),
  (6058, 'The Arbiter''s Errands', 0, 0, 6058, 'BlockGroupEvent', 6058, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The arbiter has two errands for a captain she can trust.'),
  (6059, 'Carry the Dadirer missive', 0, 0, 0, 'MissionEvent', 6025, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You accept the arbiter''s sealed scroll for a veteran paladin.'),
  (6060, 'Lay a false trail', 0, 0, 0, 'MissionEvent', 6026, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to fly one of the arbiter''s false chases.'),
  (6028, 'See the arbiter off', 0, 0, 0, 'Event', 0, 0, 6028, 0, 0, 0, 0, 0, 0, 0, -1, 'You watch the arbiter''s shuttle leave for the Coalition''s new capital.'),
  (6068, 'The United Coalition Is Born', 0, 0, 0, 'DialogEvent', 6068, 99, 99, 2, 12, 0, 0, 0, 0, 0, -1, 'The Senates sign the charter of the United Coalition, and every channel carries the bells.'),
  (10025, 'The First Hop', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your first stop on the false trail logs a passenger who is not aboard.'),
  (10026, 'The Trail Runs Cold', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The last stop of the false trail, and the watchers are still following the wrong ship.'),
  (6078, 'The Emissary Seated', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The emissary you escorted takes a permanent seat at the palace in the Coalition''s name.'),
  (6079, 'A Post Under the Coalition Flag', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The officer you escorted takes up a permanent post at the military base under the Coalition flag.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (6064, 0, 1, 6001, 6002, 6023, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Coalition Vote: The Amendment Vote.'),
  (6057, 0, 1, 6012, 6024, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Coalition Vote: Votes in the Senate.'),
  (6058, 0, 1, 6059, 6060, 6028, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Coalition Vote: The Arbiter''s Errands.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (60640, 6064, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The Senate chamber is half empty and all shouting. A clerk waves you to the witness rail.'),
  (60641, 6064, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'One senator asks what union would cost a free captain. Every head turns to you.'),
  (60570, 6057, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The counting room smells of wax and cold tea. The arbiter wants a witness who belongs to no Senate.'),
  (60580, 6058, 6000, 0, 0, 0, 0, 0, 0, 0, '', '', 'A paladin who served three Senates should read this before anyone else. And I need a few ships to be seen in the wrong places.'),
  (60680, 6068, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The charter is signed on a station between quadrants. Fireworks light the docks, and customs officers change their badges.');

-- The clans. Bastian Kell of Clan Davuvo (story contact 6100) asks a
-- favour and offers the augur's mission (6105); Dace Holloran of the Rezaz
-- (6200) offers the clan's muster, which signs on a specialist (story
-- character 6201) and follows him through the muster's zone blocks; Kestor
-- Bayle of the Rychart (6500) hires pirate hunters (mission 6602), and the
-- Coalition's second era offers the solar war between Moklumnue and
-- Rychart (6077). The other faction contacts introduce themselves. Ends:
-- 6107, 6108, 6201, 6222, 6230, 6605, 6606, 6607.
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (6100, 'A Davuvo Favour', 0, 0, 6100, 'BlockGroupEvent', 6100, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Bastian Kell of Clan Davuvo asks whether your ship is for hire by the clan.'),
  (6107, 'Help Clan Davuvo', 0, 0, 0, 'Event', 0, 0, 6107, 0, 0, 0, 0, 0, 0, 0, -1, 'You move a Davuvo family''s household goods across two gates for nothing but thanks.'),
  (6108, 'Trade with Clan Davuvo', 0, 0, 0, 'Event', 0, 0, 6108, 0, 53, 9, 0, 0, 0, 0, -1, 'You open a trading account with Clan Davuvo at Bastian Kell''s word.'),
  (6101, 'Carry the prince to the augur', 0, 0, 0, 'MissionEvent', 6105, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to fly a Davuvo prince to a famous augur.'),
  (6116, 'The Augur Listens', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The augur hears the prince out and asks for a night to read the signs.'),
  (6117, 'The Augur''s Answer', 0, 0, 0, 'DialogEvent', 6117, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The augur tells the prince to back the Coalition, and the prince pays your fee in full.'),
  (6200, 'The Clan''s Muster', 0, 0, 6200, 'BlockGroupEvent', 6200, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Dace Holloran says his clan is mustering ships and asks whether yours will join.'),
  (6202, 'Join the clan''s muster', 0, 0, 0, 'Event', 0, 0, 6200, 0, 0, 0, 0, 0, 0, 0, -1, 'You join the muster, and a Rezaz weapons specialist comes aboard to fly with you.'),
  (6201, 'Stay out of the clan''s war', 0, 0, 0, 'Event', 0, 0, 6201, 0, 0, 0, 0, 0, 0, 0, -1, 'You tell Dace Holloran your ship stays out of clan wars.'),
  (6218, 'Clan Recruiters', 0, 0, 0, 'DialogEvent', 6218, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Rezaz recruiters work the spice halls, and your specialist points out their ships.'),
  (6219, 'The Clan Musters', 0, 0, 0, 'DialogEvent', 6219, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The clan''s ships gather at the muster point, and your specialist names each captain.'),
  (6220, 'The Clan Marches', 0, 0, 0, 'DialogEvent', 6220, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The clan''s fleet leaves the muster point, and your ship flies on its flank.'),
  (6221, 'The Clan''s War', 0, 0, 0, 'DialogEvent', 6221, 6213, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The clan fights its first battle, and your specialist spends the night repairing weapons.'),
  (6222, 'The Clan''s Peace', 0, 0, 0, 'DialogEvent', 6222, 6210, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The clan signs a peace with its rival, and the muster is over.'),
  (6230, 'A Clansman Lost', 0, 0, 0, 'DialogEvent', 6230, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The clan''s specialist dies aboard your ship, and Dace Holloran sends a letter of thanks.'),
  (6500, 'Kestor Bayle''s Problem', 0, 0, 6500, 'BlockGroupEvent', 6500, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Kestor Bayle says pirates hide behind every zore in his trading network.'),
  (6501, 'Hunt the pirates behind the zores', 0, 0, 0, 'MissionEvent', 6602, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to hunt the pirates who raid Kestor Bayle''s network.'),
  (6502, 'Wish Kestor Bayle luck', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You wish Kestor Bayle luck with his pirates and leave him to them.'),
  (6620, 'The Raiders'' Trail', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You pick up the trail of the pirates'' two raiding ships.'),
  (6621, 'The First Raider', 0, 0, 6621, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The first raiding ship turns to fight rather than run.'),
  (6622, 'The First Raider Falls', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You take the first raider''s ship and its logbook.'),
  (6623, 'The First Raider Escapes', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The first raider gets away with a hold full of Rychart goods.'),
  (6631, 'The Pirate Haunt', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The logbook leads you to the pirates'' haunt behind a zore.'),
  (6624, 'The Pirate Leaders', 0, 0, 6624, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The pirates'' leaders wait for you in their haunt.'),
  (6625, 'The Leaders Taken', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You take the pirates'' leaders, and Kestor Bayle''s freighters fly safe again.'),
  (6626, 'The Leaders Escape', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The pirates'' leaders escape into the dark behind the zore.'),
  (6077, 'The Coalition''s Reach', 0, 0, 6077, 'BlockGroupEvent', 6077, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Clan Moklumnue and Syndicate Rychart quarrel over a border the Coalition drew.'),
  (6605, 'Finish the clan''s errands', 0, 0, 0, 'Event', 0, 0, 6605, 0, 0, 0, 0, 0, 0, 0, -1, 'You finish the clan''s errands and skip the pirate haunts nobody pays for.'),
  (6606, 'Fight in the solar war', 0, 0, 0, 'Event', 0, 0, 6606, 0, 0, 0, 0, 0, 0, 0, -1, 'You sign on with Clan Moklumnue as the quarrel becomes a solar war.'),
  (6607, 'Leave the solar war', 0, 0, 0, 'Event', 0, 0, 6607, 3, 0, 0, 0, 0, 0, 0, -1, 'You walk away from the quarrel, and the Rychart do not forgive it.'),
  (6300, 'Sela Quint''s Welcome', 0, 0, 6300, 'Event', 0, 0, 16, 8, 0, 0, 0, 0, 0, 0, -1, 'Sela Quint stamps your papers herself and tells the port to treat you well.'),
  (6700, 'Veyla Strand''s Welcome', 0, 0, 6700, 'Event', 0, 0, 16, 5, 0, 0, 0, 0, 0, 0, -1, 'Veyla Strand shows you the Javat clan''s berths and the cheapest fuel dock.'),
  (6800, 'Nessa Corrow''s Welcome', 0, 0, 6800, 'Event', 0, 0, 16, 4, 0, 0, 0, 0, 0, 0, -1, 'Nessa Corrow introduces you to the Vidive harbour masters by name.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (6100, 0, 1, 6107, 6108, 6101, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Clans: A Davuvo Favour.'),
  (6200, 0, 1, 6202, 6201, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Clans: The Clan''s Muster.'),
  (6500, 0, 1, 6501, 6502, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Clans: Kestor Bayle''s Problem.'),
  (6077, 0, 1, 6605, 6606, 6607, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Clans: The Coalition''s Reach.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (61000, 6100, 6100, 0, 0, 0, 0, 0, 0, 0, '', '', 'Clan Davuvo remembers captains who help it. I have a small favour now, and a prince who needs a pilot.'),
  (61001, 6100, 6100, 0, 0, 0, 0, 0, 0, 0, '', '', 'The favour: a Davuvo family must move its household across two gates and cannot pay. Or, if you would rather earn, open a trading account with the clan on my word.'),
  (61002, 6100, 6100, 0, 0, 0, 0, 0, 0, 0, '', '', 'The prince is of our house, and he must see the augur beyond the far gate before the clan''s council meets. He needs a pilot who asks no questions.'),
  (61170, 6117, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The augur burns a handful of spice and reads the smoke. The prince leaves her tent looking younger.'),
  (62000, 6200, 6200, 0, 0, 0, 0, 0, 0, 0, '', '', 'My clan musters for war before the season ends. Join us, and I will send you our best weapons hand.'),
  (62001, 6200, 6200, 0, 0, 0, 0, 0, 0, 0, '', '', 'Say no and we part friends. Say yes and you fly with us until the peace.'),
  (62180, 6218, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Your specialist taps a recruiter''s poster. Half the names on it owe him money.'),
  (62190, 6219, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Forty hulls hang at the muster point, most older than their captains.'),
  (62200, 6220, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The fleet moves in three columns. Your ship takes the outside of the last one.'),
  (62210, 6221, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The first battle is short and loud. Your specialist is elbow-deep in a gun mount until dawn.'),
  (62211, 6221, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The Rezaz line is held by Garrick Dane, a fleet officer who comes aboard after the battle to thank your crew by name.'),
  (62220, 6222, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Peace is signed on the flagship. The clan pays off its allies and the muster breaks up by noon.'),
  (62221, 6222, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Garrick Dane shakes your hand at the gangway. If the Rezaz fleet ever needs a captain it can trust, he says, he will remember yours.'),
  (62300, 6230, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The clan sends a banner for the specialist''s coffin and a letter in Dace Holloran''s hand.'),
  (65000, 6500, 6500, 0, 0, 0, 0, 0, 0, 0, '', '', 'Two pirate raiders pick off my freighters and vanish behind the zores. I pay well for their leaders.'),
  (66210, 6621, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The raider''s guns are patched with scrap, but its captain knows how to use them.'),
  (66240, 6624, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The haunt is a hollow rock with a landing light. The leaders are waiting with everyone they have left.'),
  (60770, 6077, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Moklumnue clan ships shadow Rychart freighters along the new border. Both sides hire captains.'),
  (63000, 6300, 6300, 0, 0, 0, 0, 0, 0, 0, '', '', 'Captains who keep their papers clean have a friend in this port. I like to meet them myself.'),
  (67000, 6700, 6700, 0, 0, 0, 0, 0, 0, 0, '', '', 'The Javat berths are loud and cheap. Tell the fuel master I sent you and he will take less.'),
  (68000, 6800, 6800, 0, 0, 0, 0, 0, 0, 0, '', '', 'House Vidive trades on courtesy. Learn the harbour masters'' names and they will learn yours.');

-- The spice-hall vignettes, offered by the director once the story is under
-- way. Ivo Thessaly (story contact 3100, 3101) works against a Ve Vuviri
-- research lab: the informer's bribe (mission 3101) and his two errands
-- (3102, 3103), with a deadline (3105) and the deal's aftermath (3133,
-- 3134). Doctor Neve Castellan (story contact 3150, 3145) follows a dead
-- spy's leads (3153), the Ultrawraith orbital (3156) and the collector's
-- contract, and calls again until the dealings end (3150). Lady Sefra
-- Anduvel of House Vidive (story contact 3200, 3200) asks for the Cadonya
-- expeditions (3201 to 3203), and House Vidive takes offence at the last
-- (3247). The Ultrawraith's weapons cores saved (3181, flag 3149) bring the
-- collector's token (3185), which the director sends once (flag 143). A
-- mission's step blocks tell what happened; the choices carry the
-- codes. Ends: 3107, 3113, 3116, 3133, 3134, 3152, 3162, 3185, 3218, 3219,
-- 3220, 3221, 3253.
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postQuestState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (3101, 'A Stranger''s Request', 0, 0, 3101, 'BlockGroupEvent', 3101, 0, 3100, 3101, 0, 0, 0, 0, 0, 0, 0, -1, 'A stranger named Ivo Thessaly buys your table a round and asks about your hold.'),
  (3103, 'Get Ivo into the lab''s data banks', 0, 0, 0, 'Event', 0, 0, 0, 3103, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to get Ivo into the lab''s data banks through its head of security.'),
  (3104, 'Lure the lab''s chief scientist away for Ivo', 0, 0, 0, 'Event', 0, 0, 0, 3104, 0, 0, 0, 3, 600, 3105, -1, -1, 'You agree to lure the lab''s chief scientist off her world for Ivo.'),
  (3102, 'The Stranger''s Errand', 0, 0, 3102, 'BlockGroupEvent', 3102, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Ivo Thessaly admits he works for the Rezaz against a Ve Vuviri research lab.'),
  (3114, 'Bribe the lab''s informer', 0, 0, 0, 'MissionEvent', 3101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to carry Ivo''s bribe to a researcher inside the lab.'),
  (3106, 'Close the deal with the stranger', 0, 0, 0, 'Event', 0, 0, 0, 3106, 0, 0, 0, 0, 0, 0, 0, -1, 'You shake on the deal, and Ivo says his people will be in touch.'),
  (3107, 'Give up the first errand', 0, 0, 0, 'Event', 0, 0, 0, 3107, 0, 0, 0, 0, 0, 0, 0, -1, 'You tell Ivo the lab''s security chief is not your business.'),
  (3108, 'The Informer Paid', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The informer takes his bribe and draws you a map of the lab''s holding.'),
  (3109, 'The Informer Bolts', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The informer loses his nerve and runs before you can pay him.'),
  (3110, 'The Holding Found', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You find the holding where the lab''s real work is done.'),
  (3111, 'The Lab''s Doors Open', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The informer''s codes open the lab''s back doors for Ivo''s people.'),
  (3105, 'A Deadline Looms', 0, 0, 3105, 'BlockGroupEvent', 3105, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A message from Ivo reminds you that his people cannot wait much longer.'),
  (3115, 'Ask the stranger for time', 0, 0, 0, 'Event', 0, 0, 0, 3108, 0, 0, 0, 0, 0, 0, 0, -1, 'You ask Ivo for more time, and he gives you until the next shipment.'),
  (3116, 'Drop the first errand', 0, 0, 0, 'Event', 0, 0, 0, 3109, 0, 0, 0, 0, 0, 0, 0, -1, 'You drop the security chief''s trail and tell Ivo to find another ship.'),
  (3117, 'Drop the second errand', 0, 0, 0, 'Event', 0, 0, 0, 3110, 0, 0, 0, 0, 0, 0, 0, -1, 'You leave the scientist''s family alone and tell Ivo so.'),
  (3118, 'Promise to return', 0, 0, 0, 'Event', 0, 0, 0, 3111, 0, 0, 0, 0, 0, 0, 0, -1, 'You promise Ivo you will be back before his people move.'),
  (3119, 'Promise to return later', 0, 0, 0, 'Event', 0, 0, 0, 3112, 0, 0, 0, 0, 0, 0, 0, -1, 'You promise Ivo you will come back once your hold is empty.'),
  (3113, 'Give up the second errand', 0, 0, 0, 'Event', 0, 0, 0, 3113, 0, 0, 0, 0, 0, 0, 0, -1, 'You give up on the scientist, and Ivo crosses your name off his list.'),
  (3120, 'The Family Codes', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your sensors catch the scientist''s family codes over the Ve Vuviri home world.'),
  (3121, 'A False Message Sent', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The false message reaches the scientist, and she books passage home at once.'),
  (3123, 'The Scientist Taken', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You take the scientist off her liner before it reaches the gate.'),
  (3125, 'The Scientist Warned', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The scientist''s escort spots your ship, and she never leaves her cabin.'),
  (3124, 'Handed to the Rezaz', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You hand the scientist to Ivo''s people, who pay well and ask nothing.'),
  (3126, 'The Handover Fails', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Ve Vuviri agents break up the handover, and the scientist goes home.'),
  (3128, 'The Chief''s Habit', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You find the security chief in a spice hall, three pipes deep.'),
  (3127, 'His Bodyguards Thinned', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Two of the security chief''s bodyguards leave his side and do not come back.'),
  (3129, 'The Last Bodyguards', 0, 0, 3129, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The last of the security chief''s bodyguards stand between you and his clearance.'),
  (3130, 'The Clearance Taken', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You take the security chief''s clearance card while he sleeps off his spice.'),
  (3131, 'The Bodyguards Hold', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The bodyguards hold the door, and the security chief keeps his card.'),
  (3132, 'Into the Data Banks', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Ivo''s people copy the lab''s data banks with the stolen clearance.'),
  (3133, 'Word Comes Back', 0, 0, 0, 'DialogEvent', 3133, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Word comes back that the Ve Vuviri lab has closed its doors for good.'),
  (3134, 'An Old Promise', 0, 0, 0, 'DialogEvent', 3134, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A Rezaz courier brings a gift from Ivo Thessaly, years after the deal.'),
  (3145, 'The Researcher', 0, 0, 0, 'DialogEvent', 3145, 0, 0, 3150, 0, 0, 0, 0, 0, 0, 0, -1, 'Doctor Neve Castellan asks whether your ship can keep a secret.'),
  (3146, 'The Researcher''s Terms', 0, 0, 3146, 'BlockGroupEvent', 3146, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Doctor Castellan lays out a dead spy''s notes and a weapons orbital''s floor plan.'),
  (3136, 'Follow the dead spy''s leads', 0, 0, 0, 'MissionEvent', 3153, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to follow the leads a dead spy left behind.'),
  (3137, 'Raid the Ultrawraith orbital', 0, 0, 0, 'MissionEvent', 3156, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to beat the Steel Song to the Ultrawraith orbital.'),
  (3161, 'Take the collector''s contract', 0, 0, 0, 'Event', 0, 0, 0, 3161, 0, 0, 0, 0, 0, 0, 0, -1, 'You take a collector''s contract that Doctor Castellan brokers on the side.'),
  (3165, 'Find the Rezaz fence', 0, 0, 0, 'Event', 0, 0, 0, 3165, -1, 0, 0, 0, 0, 0, 0, -1, 'Doctor Castellan gives you the name of a Rezaz fence who buys what nobody should sell.'),
  (3162, 'Walk away from the researcher', 0, 0, 0, 'Event', 0, 0, 0, 3162, 0, 0, 0, 0, 0, 0, 0, -1, 'You leave Doctor Castellan her secrets and fly on.'),
  (3187, 'The Researcher''s Vault', 0, 0, 0, 'DialogEvent', 3187, 0, 0, 0, 0, 0, 0, 1, 800, 3150, -1, -1, 'Doctor Castellan shows you the vault where she keeps what her spies bring back.'),
  (3150, 'The Researcher Calls Again', 0, 0, 3150, 'BlockGroupEvent', 3150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Doctor Castellan calls again and wants to know how her business is going.'),
  (3138, 'Stall the researcher', 0, 0, 0, 'Event', 0, 0, 0, 3154, 0, 0, 0, 0, 0, 0, 0, -1, 'You tell Doctor Castellan you need more time, and she sets a new date.'),
  (3159, 'Stall her again', 0, 0, 0, 'Event', 0, 0, 0, 3159, 0, 0, 0, 0, 0, 0, 0, -1, 'You stall Doctor Castellan once more, and her voice goes cold.'),
  (3160, 'Drop the researcher''s hunt', 0, 0, 0, 'Event', 0, 0, 0, 3160, 0, 0, 0, 0, 0, 0, 0, -1, 'You give up the orbital and the collector''s piece, and keep the rest.'),
  (3163, 'Drop the contract', 0, 0, 0, 'Event', 0, 0, 0, 3163, 0, 0, 0, 0, 0, 0, 0, -1, 'You tear up the collector''s contract.'),
  (3164, 'Drop the hunt for good', 0, 0, 0, 'Event', 0, 0, 0, 3164, 0, 0, 0, 0, 0, 0, 0, -1, 'You tell Doctor Castellan the orbital is out of your reach.'),
  (3152, 'End the dealings with the researcher', 0, 0, 0, 'Event', 0, 0, 0, 3152, 0, 0, 0, 0, 0, 0, 0, -1, 'You close your account with Doctor Castellan, and her calls stop.'),
  (3153, 'Death''s Thread', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The spy''s first lead takes you to a Steel Song relay station.'),
  (3154, 'The Spy''s Second Lead', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The second lead names a Rezaz officer who meets the Steel Song in secret.'),
  (3155, 'The Backchannel Exposed', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You record the backchannel between the Steel Song and the Rezaz officer.'),
  (3176, 'Cover of the Giant', 0, 0, 3176, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You hide your ship in the shadow of a gas giant near the orbital.'),
  (3177, 'The Steel Song Turned Back', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You turn back the Steel Song''s first salvage crew.'),
  (3182, 'The Steel Song Get Through', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The Steel Song''s salvage crew reaches the orbital ahead of you.'),
  (3178, 'Boarding the Orbital', 0, 0, 3178, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You dock with the dark orbital and cut through its lab doors.'),
  (3181, 'The Weapons Secrets Saved', 0, 0, 0, 'Event', 0, 3149, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You carry the orbital''s weapons cores off before the Steel Song arrive.'),
  (3183, 'The Orbital Decommissioned', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The Ultrawraith orbital is towed away and broken up for scrap.'),
  (3185, 'A Collector''s Token', 0, 0, 0, 'DialogEvent', 3185, 143, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Doctor Castellan sends a silver token that opens doors in every Rezaz spice hall.'),
  (3200, 'A Vidive Courtesy', 0, 0, 0, 'DialogEvent', 3200, 0, 0, 3200, 0, 0, 0, 0, 0, 0, 0, -1, 'Lady Sefra Anduvel of House Vidive invites you to dine at her table.'),
  (3201, 'The Courtesy Returned', 0, 0, 3201, 'BlockGroupEvent', 3201, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Lady Sefra asks a courtesy in return: her family''s expeditions to Cadonya need a ship.'),
  (3215, 'Dig at the colony ruins', 0, 0, 0, 'MissionEvent', 3201, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to fly Lady Sefra''s diggers to the Cadonya colony ruins.'),
  (3216, 'Track the spirit', 0, 0, 0, 'MissionEvent', 3202, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to survey the sites where the Cadonya spirit was last seen.'),
  (3217, 'Find the lost expedition', 0, 0, 0, 'MissionEvent', 3203, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You agree to find House Vidive''s lost expedition.'),
  (3218, 'Decline the courtesy', 0, 0, 0, 'Event', 0, 0, 0, 3206, 0, 0, 0, 0, 0, 0, 0, -1, 'You decline Lady Sefra''s request as politely as you can.'),
  (3219, 'Refuse House Vidive', 0, 0, 0, 'Event', 0, 0, 0, 3207, 0, 52, 4, 0, 0, 0, 0, -1, 'You refuse House Vidive to Lady Sefra''s face, and she leaves the table.'),
  (3222, 'Let the courtesy lapse', 0, 0, 0, 'Event', 0, 0, 0, 3208, 0, 0, 0, 0, 0, 0, 0, -1, 'You let the colony dig lapse without a word to Lady Sefra.'),
  (3207, 'The Ruins Mapped', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your surveyors map the Cadonya colony ruins from orbit.'),
  (3208, 'Ancient Foundations', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The diggers uncover the crumbling foundations of the lost colony.'),
  (3209, 'The Colony Hive', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Below the foundations the diggers find the colony''s hive chambers.'),
  (3210, 'The Diggers Return', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You bring the diggers and their finds home to House Vidive.'),
  (3211, 'A Site Surveyed', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Another site is surveyed, and the spirit is not there.'),
  (3232, 'The Spirit Found', 0, 0, 0, 'DialogEvent', 3232, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You bring House Vidive the place where the Cadonya spirit rests.'),
  (3258, 'The Ransacked Camp', 0, 0, 0, 'DialogEvent', 3258, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You find the lost expedition''s camp ransacked and empty.'),
  (3238, 'Assassins at the Camp', 0, 0, 3238, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Hired assassins wait in the ruins of the expedition''s camp.'),
  (3256, 'The Assassins Beaten', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew beats the assassins and finds the expedition''s trail.'),
  (3257, 'Driven from the Camp', 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The assassins drive your crew back to the ship.'),
  (3249, 'The Second Ambush', 0, 0, 3249, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The assassins try again at the expedition''s last camp.'),
  (3247, 'House Vidive Takes Offence', 0, 0, 3247, 'BlockGroupEvent', 3247, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'House Vidive blames you for the assassins, and its envoys say so in public.'),
  (3220, 'End the fight with House Vidive', 0, 0, 0, 'Event', 0, 0, 0, 3211, 0, 0, 0, 0, 0, 0, 0, -1, 'You make peace with House Vidive through a cousin of Lady Sefra.'),
  (3221, 'Insult House Vidive', 0, 0, 0, 'Event', 0, 0, 0, 3212, 0, 0, 0, 0, 0, 0, 0, -1, 'You answer House Vidive''s envoys with an insult that every port repeats.'),
  (3253, 'The Spirit''s Remains', 0, 0, 0, 'DialogEvent', 3253, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You bring the expedition home with the remains of the Cadonya spirit.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (3101, 0, 1, 3103, 3104, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Spice-Hall Vignettes: A Stranger''s Request.'),
  (3102, 0, 1, 3114, 3106, 3107, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Spice-Hall Vignettes: The Stranger''s Errand.'),
  (3105, 0, 1, 3115, 3116, 3117, 3118, 3119, 3113, 0, 0, 'icon_prop_story.png', 'Spice-Hall Vignettes: A Deadline Looms.'),
  (3146, 0, 1, 3136, 3137, 3161, 3165, 3162, 0, 0, 0, 'icon_prop_story.png', 'Spice-Hall Vignettes: The Researcher''s Terms.'),
  (3150, 0, 1, 3138, 3159, 3160, 3163, 3164, 3152, 0, 0, 'icon_prop_story.png', 'Spice-Hall Vignettes: The Researcher Calls Again.'),
  (3201, 0, 1, 3215, 3216, 3217, 3218, 3219, 3222, 0, 0, 'icon_prop_story.png', 'Spice-Hall Vignettes: The Courtesy Returned.'),
  (3247, 0, 1, 3220, 3221, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Spice-Hall Vignettes: House Vidive Takes Offence.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (31010, 3101, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The stranger is polite, well dressed and far too interested in which worlds your ship can reach.'),
  (31011, 3101, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'He calls himself Ivo Thessaly, and he works against a Ve Vuviri research lab. He has two errands for a ship like yours.'),
  (31012, 3101, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The first: get him into the lab''s data banks through its head of security. The second: lure the lab''s chief scientist off her world.'),
  (31020, 3102, 3100, 0, 0, 0, 0, 0, 0, 0, '', '', 'The Ve Vuviri lab builds a scanner that sees through every smuggler''s hold. My employers would like it never finished.'),
  (31050, 3105, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Ivo''s message is short: the lab moves its work next month, and his people move with or without you.'),
  (31290, 3129, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The last two bodyguards are sober, armed and bored. They are the only ones left who care.'),
  (31330, 3133, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The lab''s staff are reassigned across four worlds. Nobody says why, and nobody asks.'),
  (31340, 3134, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The gift is a bottle of Rezaz brandy and a card in Ivo''s hand: for a captain who kept quiet.'),
  (31450, 3145, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The researcher wears a lab coat under a spacer''s jacket and pays for her tea in Rezaz scrip.'),
  (31460, 3146, 3150, 0, 0, 0, 0, 0, 0, 0, '', '', 'One of my spies died with a list in his pocket. Someone in the Rezaz is selling secrets to the Steel Song.'),
  (31870, 3187, 3150, 0, 0, 0, 0, 0, 0, 0, '', '', 'Everything in this vault was stolen twice. I am only the last to hold it.'),
  (31500, 3150, 3150, 0, 0, 0, 0, 0, 0, 0, '', '', 'I have been patient, Captain. Tell me what you have, or tell me we are done.'),
  (31760, 3176, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The gas giant''s storms hide your ship from the orbital''s last sensors.'),
  (31780, 3178, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The orbital''s corridors are cold and dark, and someone has already cut the first lock.'),
  (31850, 3185, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The token is stamped with a collector''s mark. A note says it will be honoured wherever spice is sold.'),
  (32000, 3200, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Lady Sefra''s table seats twelve, and tonight only you and she sit at it.'),
  (32010, 3201, 3200, 0, 0, 0, 0, 0, 0, 0, '', '', 'House Vidive was founded on Cadonya, and my family wants its past back. A courtesy for a courtesy, Captain.'),
  (32320, 3232, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The spirit is a statue of a woman in a vault under a dead colony. Lady Sefra weeps when she sees the pictures.'),
  (32580, 3258, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Tents are slashed, instruments smashed, and the expedition''s logs are gone.'),
  (32380, 3238, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Shapes move in the camp''s ruins. Whoever paid them did not want the expedition found.'),
  (32490, 3249, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The last camp is quiet until the first shot.'),
  (32470, 3247, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'House Vidive''s envoys say the assassins were yours. Lady Sefra says nothing at all.'),
  (32530, 3253, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The survivors of the expedition carry a sealed casket up your ramp and will not let anyone else touch it.');

-- The news. The director makes the small vignettes due by turn (157, 265,
-- 333); once the Coalition's first era has begun (flag 24) it rolls the
-- harbour vignettes (158 to 162, each once) and announces the three trade
-- alliances (163 to 165), whose codes form them; the Zucho Mil-Accord
-- (164) also lays the Zucho mines (flag 144) that orbital operations may
-- meet from then on. The director plants them
-- at a zone, where a plain block would act without a word: each speaks as a
-- "DialogEvent", and a harbour vignette, which the director finds by its
-- kind, hands its lines on to the next zone (190 to 194).
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (157, 'A Merchant''s Wake', 0, 0, 0, 'DialogEvent', 157, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You raise a glass at the wake of a merchant captain nobody at the bar liked.'),
  (265, 'Smoke on the Horizon', 0, 0, 0, 'DialogEvent', 265, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A refinery burns on a moon you passed last week, and the lanes fill with smoke.'),
  (333, 'A Long Night', 0, 0, 0, 'DialogEvent', 333, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A station-wide blackout keeps your crew in the dark until the morning shift.'),
  (158, 'A Quiet Harbour', 24, -158, 0, 'VignetteEvent', 0, 158, 0, 0, 0, 0, 3, 0, 190, -1, -1, 'The harbour is quiet for once, and your crew sleeps through a whole shift.'),
  (159, 'A Stranger at the Bar', 24, -159, 0, 'VignetteEvent', 0, 159, 0, 0, 0, 0, 3, 0, 191, -1, -1, 'A Coalition clerk at the bar asks your crew what union has changed for them.'),
  (160, 'Lost Cargo', 24, -160, 0, 'VignetteEvent', 0, 160, 0, 0, 0, 0, 3, 0, 192, -1, -1, 'A cargo of medicine is lost between two Senates, and each blames the other''s customs.'),
  (161, 'An Old Map', 24, -161, 0, 'VignetteEvent', 0, 161, 0, 0, 0, 0, 3, 0, 193, -1, -1, 'A dealer sells you a map printed before the Coalition, with borders nobody keeps now.'),
  (162, 'Charter Day', 24, -162, 0, 'VignetteEvent', 0, 162, 0, 0, 0, 0, 3, 0, 194, -1, -1, 'The port celebrates the Coalition''s charter day with free drinks and long speeches.'),
  (190, 'Talk of a Quiet Harbour', 0, 0, 0, 'DialogEvent', 158, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, ''),
  (191, 'Talk of a Stranger at the Bar', 0, 0, 0, 'DialogEvent', 159, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, ''),
  (192, 'Talk of Lost Cargo', 0, 0, 0, 'DialogEvent', 160, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, ''),
  (193, 'Talk of an Old Map', 0, 0, 0, 'DialogEvent', 161, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, ''),
  (194, 'Talk of Charter Day', 0, 0, 0, 'DialogEvent', 162, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, ''),
  (163, 'The Zuden Tech Trade Concord', 0, 0, 0, 'DialogEvent', 163, 0, 163, 0, 0, 0, 0, 0, 0, 0, -1, 'Rychart, Ve Vuviri and Vidive sign the Zuden Tech Trade Concord.'),
  (164, 'The Zucho Mil-Accord', 0, 0, 0, 'DialogEvent', 164, 144, 166, 0, 0, 0, 0, 0, 0, 0, -1, 'Ve Vuviri, Rezaz and Rychart sign the Zucho Mil-Accord.'),
  (165, 'The Clan Skyline Trade Accord', 0, 0, 0, 'DialogEvent', 165, 0, 165, 0, 0, 0, 0, 0, 0, 0, -1, 'Javat, Moklumnue and Davuvo sign the Clan Skyline Trade Accord.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (1570, 157, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The dead captain''s crew have hired the whole spice hall. They toast his debts more than his deeds.'),
  (2650, 265, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Traders at the fuel dock swap rumours: sabotage, a strike, or just an old pipe that gave up.'),
  (3330, 333, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The station''s lights die at once. Somewhere a generator coughs, and nobody comes to fix it.'),
  (1580, 158, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'No patrols, no brawls, no creditors at the ramp. The dockmaster says it happens twice a year.'),
  (1590, 159, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The clerk writes down every answer and pays for the round with a Coalition voucher.'),
  (1600, 160, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The medicine''s owners offer a reward, but nobody knows which Senate to send it through.'),
  (1610, 161, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Half the gates on the map are gone and two are new. Your navigator frames it for the galley.'),
  (1620, 162, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Banners hang from every gantry. A senator reads the charter aloud and loses his place twice.'),
  (1630, 163, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Three houses share their technology under one concord, and their markets boom overnight.'),
  (1640, 164, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Three syndicates promise each other warships and rattle their sabres at everyone else.'),
  (1641, 164, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Their first joint work is a field of Zucho anti-ship mines, sown along the lanes to wake under a passing hull.'),
  (1650, 165, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Three clans open their markets to each other, and clan freighters crowd every gate.');

-- Tovan Grell's offer refused: his ship against yours. A win ends his hunt
-- (code 4109); a loss is the execution in the void.
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postCode1, postDeleteGameBlock, postLogEntry) VALUES
  (4163, 'Refuse Grell''s offer', 0, 0, 0, 'ShipCombatEvent', 9, 0, -1, 'You tell Tovan Grell you will neither pay nor come quietly, and his ship turns to meet yours.'),
  (4164, 'Grell''s Ship Crippled', 0, 0, 4164, 'DialogEvent', 4164, 4109, -1, 'Tovan Grell''s ship drifts with its drives dead, and he lets the warrant go.'),
  (4165, 'Executed in the Void', 0, 0, 0, 'CinemaEvent', 4109, 4109, -1, 'Tovan Grell''s boarding party finds you on a crippled bridge.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (41640, 4164, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Grell hails you from a dark bridge. Sixty years, he says, and nobody has done that to his ship. He tears up the warrant on the open channel.');

-- The Xeno Ruins: the exploration card that finds the pirates' dig adds the
-- Pirate Dig mission and plays this block, which marks the ruins found
-- (game state 4201), so the card finds nothing there again.
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postDeleteGameBlock, postLogEntry) VALUES
  (4201, 'The Xeno Ruins', 0, 0, 4201, 'DialogEvent', 4201, 4201, -1, 'Pirates are digging in a xeno ruin, and the find is marked in your log as the Pirate Dig.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (42010, 4201, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The scouts come back with pictures of black stone walls older than any charter, and a pirate camp pitched against them. Parley with the diggers or clear them out: the mission is in your log.');

-- The Pirate Dig's fights (the mission's steps 4202 to 4205): the pirates at
-- the dig (30) and their boss in the vault (32), the xeno that wake in the
-- ruins (29) and in the vault (31). The mission's steps carry the results.
INSERT INTO BlockCrewCombat (_id, crewTypeId, factionId, challengeLevelBonus, storyId, preBlockId, winBlockId, lossBlockId) VALUES
  (29, 3, 50, 20, 4200, 0, 0, 0),
  (30, 2, 0, 10, 4102, 0, 0, 0),
  (31, 3, 50, 40, 4200, 0, 0, 0),
  (32, 2, 0, 30, 4104, 0, 0, 0);

-- The Prince's Favour, after the bargain (mission 1101). Paying the prince
-- (118) drops the warrant and sends the captain back to the matriarch, who
-- asks whether her son sails with you (101) or stays home (117). Taking the
-- prince's side (119) gives the prince the captain's word (flag 115) and
-- sends the captain back to lure the son aboard: hand him to the prince's
-- hunter for the pay (121, the prince's thanks 151; he leaves the crew) or
-- warn him (125). Either settles the word (flag 125); until then a son who
-- already serves aboard cannot be sent away. The hunter's own ship (row 4)
-- ends mission 1100.
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postCode1, postGold, postDeleteChar, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (118, 'The Warrant Dropped', 0, 0, 118, 'DialogEvent', 118, 0, 0, 0, 0, 2, 0, 116, 100, -1, 'Prince Casimir takes your credits and calls off his hunter: the warrant on Dovan Veil is dropped.'),
  (116, 'Home Free', 0, 0, 116, 'BlockGroupEvent', 116, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Ondra Veil hears that the warrant on her son is dropped.'),
  (117, 'Leave Dovan with his mother', 0, 0, 0, 'Event', 0, 0, 106, 0, 0, 0, 0, 0, 0, -1, 'You leave Dovan Veil at his mother''s table, a free man with nowhere he has to run.'),
  (119, 'The Prince''s Offer', 0, 0, 119, 'DialogEvent', 119, 115, 0, 0, 0, 2, 0, 120, 100, -1, 'You give Prince Casimir your word: Dovan Veil, handed to his hunter in orbit, for 30,000 credits.'),
  (120, 'Dovan at the Ramp', 0, 0, 120, 'BlockGroupEvent', 120, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Dovan Veil comes to your ramp with one bag, trusting you with his life.'),
  (121, 'Hand Dovan to Vorrek Saal', 0, 0, 0, 'Event', 0, 125, 102, 30000, 102, 1, 120, 151, -1, -1, 'You lift off with Dovan Veil aboard and hand him to Vorrek Saal in orbit for the prince''s pay.'),
  (125, 'Warn Dovan and let him run', 0, 0, 0, 'Event', 0, 125, 108, 0, 0, 0, 0, 0, 0, -1, 'You tell Dovan Veil the truth at your ramp, and he is gone on the next freighter out.'),
  (126, 'Vorrek Saal Broken', 0, 0, 126, 'DialogEvent', 126, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Vorrek Saal''s ship limps out of the fight, and Dovan Veil gains the time his mother needs.'),
  (127, 'Outgunned by Vorrek Saal', 0, 0, 127, 'DialogEvent', 127, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Vorrek Saal drives your ship off and takes up his hunt for Dovan Veil again.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (116, 0, 1, 101, 117, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Prince''s Favour: Home Free.'),
  (120, 0, 1, 121, 125, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The Prince''s Favour: Dovan at the Ramp.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (1180, 118, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The prince''s treasurer counts your credits twice. Then a clerk strikes Dovan Veil''s name from the warrant roll with one line of red ink.'),
  (1160, 116, 100, 0, 0, 0, 0, 0, 0, 0, '', '', 'My son is free because of you. He wants to see the lanes before he settles; will you take him, or leave him with me?'),
  (1190, 119, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Prince Casimir smiles for the first time. Bring Dovan Veil aboard as a friend, hand him to Vorrek Saal in orbit, and the purse is yours.'),
  (1200, 120, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Ondra Veil sends her son to your ship with a letter of thanks. Dovan shakes your hand at the ramp and asks when you lift.'),
  (1260, 126, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Saal''s corvette vents air from three decks. He hails once to promise he will be back, then runs for the nearest gate.'),
  (1270, 127, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Saal lets your ship go with its engines smoking. He is not paid to kill you, only to keep you out of his way.');

-- The hunter's own ship, the last step of mission 1100.
INSERT INTO BlockShipCombat (_id, shipAiType, factionId, challengeLevelBonus, preBlockId, winBlockId, lossBlockId, drawBlockId, storyId, immediateCombat, captainGender, shipName, captainName) VALUES
  (4, 1, 3, 2, 0, 126, 127, 0, 1100, 1, 0, 'Grey Verdict', 'Vorrek Saal');

-- The pits' festival bouts (rows 20 to 23) each end in a block of their own.
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postDeleteGameBlock, postLogEntry) VALUES
  (2265, 'The Xeno Falls', 0, 0, 2265, 'DialogEvent', 2265, -1, 'The xeno brawler goes down, and the festival crowd throws spice tokens into the ring.'),
  (2266, 'Thrown from the Ring', 0, 0, 2266, 'DialogEvent', 2266, -1, 'The xeno brawler throws your fighters out of the ring one by one.'),
  (2267, 'The Challenger Beaten', 0, 0, 2267, 'DialogEvent', 2267, -1, 'The challenger who vaulted the rail is carried out over it.'),
  (2268, 'The Challenger''s Night', 0, 0, 2268, 'DialogEvent', 2268, -1, 'The challenger who vaulted the rail beats your crew, and the crowd loves him for it.'),
  (2269, 'The Rematch Won', 0, 0, 2269, 'DialogEvent', 2269, -1, 'Your crew wins the rematch, and the losing house pays its bets in silence.'),
  (2270, 'The Rematch Lost', 0, 0, 2270, 'DialogEvent', 2270, -1, 'The losing house wins its rematch and takes back half the bets.'),
  (2271, 'The Old Champion''s Gang Routed', 0, 0, 2271, 'DialogEvent', 2271, -1, 'The old champion''s gang leaves the ring on stretchers.'),
  (2272, 'Beaten by the Old Champion''s Gang', 0, 0, 2272, 'DialogEvent', 2272, -1, 'The old champion''s gang beats your crew, but the title stays yours.'),
  (2273, 'The Title Run Ends', 0, 0, 2273, 'DialogEvent', 2273, -1, 'Your crew is beaten in the title bouts, and its run in the pits is over.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (22650, 2265, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The xeno lies still on the sand. Marrec''s runners are already collecting on every bet placed against you.'),
  (22660, 2266, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Your fighters wake in the kitchens behind the arena. The bout is lost, but the festival will still pay you for the show.'),
  (22670, 2267, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The challenger came over the rail for glory and leaves with two broken ribs. The crowd chants your ship''s name.'),
  (22680, 2268, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The challenger stands over your crew with his arms raised. Marrec shrugs: one bout lost, and the festival''s purse is still yours.'),
  (22690, 2269, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The rematch ends faster than the first bout. Nobody from the losing house asks for a third.'),
  (22700, 2270, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The losing house takes its rematch and crows about it, but your semi-final win stands in Marrec''s book.'),
  (22710, 2271, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The old champion watches his gang fall from the stands, then leaves before the last of them hits the sand.'),
  (22730, 2273, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Marrec takes the stake she put up for you and buys your crew one last round. The title bouts are done with you.'),
  (22720, 2272, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'The old champion''s gang has its revenge in the ring, but the championship is already written in your name.');
