-- The story of the courts: the prince's and the regent's courts with their
-- members, the court case and the feud between the houses, the heirs of House
-- Varrance and their duels, with the steps of the court missions. Rows of
-- these arcs live here; the ids that code plants are listed in
-- models/KVStoryIds.h, and the story graph check walks them from a new game.
--
-- The way in is vignette 5260, which the director rolls once: it makes the
-- prince's court (block 5261, court 2) due at the next zone and puts Lady
-- Cadence at court (flag 5004). A court member shows while its flag holds and
-- plays the first block of its group that may run: the verdict (5111) brings
-- Lord Ysander (flag 5005) and opens the court again; guarding him (5334)
-- brings Lady Cassia and her duels (flag 5006) and opens it once more. The
-- close of the feud (code 5200) makes the regent's court (5226, court 2020)
-- due; its members follow flags 10100 to 10102. The second duel's win (5458)
-- ends the heirs' arc. The heirs remember how the captain served them: naming
-- the guilty house (flag 5325) wins Lord Ysander's trust, dropping his errand
-- (5443) and losing the first duel (5452) cost Lady Cassia's.
--
-- Lady Cassia's choices at the duels carry event codes 5410 to 5413 on
-- blocks 5454 to 5457: blocks 5410 to 5413 are the informant's mission
-- (5402), whose steps play them as Greywake is overheard, met and heard
-- out, and 5449 is the laboratory assault's win (mission 5403). The second
-- duel (5428) starts crew fight 16 itself rather than through code 5414,
-- which would join the fight to the laboratory assault's step when one
-- waits (she offers the laboratory missions beside the duel), so that a won
-- duel would storm the laboratory.

INSERT INTO Block2 (_id, blockName, preState1, preState2, preState3, preHasCharacter, preDialogId, eventType, eventId, postState1, postState2, postCode1, postCodeArg1, postCode2, postCodeArg2, postGold, postGrantExp, postFactionRep, postContactRep, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (5032, 'Lord Ysander at Court', 5005, 0, 0, 0, 0, 'BlockGroupEvent', 5032, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ''),
  (5033, 'Lady Cassia at Court', 5006, 0, 0, 0, 0, 'BlockGroupEvent', 5033, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ''),
  (5034, 'Lady Cadence at Court', 5004, 0, 0, 0, 0, 'BlockGroupEvent', 5034, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ''),
  (5035, 'The Prince Receives You', 0, 0, 0, 0, 0, 'BlockGroupEvent', 5035, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ''),
  (5100, 'Plead the case at court', 0, 0, 0, 0, 5100, 'Event', 0, 0, 0, 5100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You plead Lady Veshka Morrow''s case, and Magistrate Corwenna Thale takes up its file.'),
  (5111, 'Name the guilty house', 0, 0, 0, 0, 5111, 'Event', 0, 5005, 5325, 5111, 0, 0, 0, 0, 0, 0, 0, 3, 260, 5261, -1, 0, 'You name the guilty house, and the prince rules against it before the day is out.'),
  (5116, 'Ask the court for time', 0, 0, 0, 0, 5116, 'Event', 0, 0, 0, 5116, 0, 21, 5100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'The court grants you a few more sessions to bring proof, and not one more.'),
  (5118, 'The Case Falls Apart', 0, 0, 0, 0, 0, 'DialogEvent', 5118, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The witnesses recant, and the court case collapses.'),
  (5120, 'A Witness Found', 0, 0, 0, 0, 0, 'DialogEvent', 5120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You find a witness willing to testify before the court.'),
  (5121, 'The Ledger Copied', 0, 0, 0, 0, 0, 'DialogEvent', 5121, 0, 0, 0, 0, 0, 0, 1500, 0, 0, 0, 0, 0, 0, 0, -1, 'You copy the house ledger page by page.'),
  (5122, 'Through the Archive Door', 0, 0, 0, 0, 0, 'DialogEvent', 5122, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You slip into the court archive after hours.'),
  (5123, 'The Clerk''s Confession', 0, 0, 0, 0, 0, 'DialogEvent', 5123, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A court clerk confesses to forging the seal.'),
  (5124, 'The Bailiff Backs Down', 0, 0, 0, 0, 0, 'DialogEvent', 5124, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The house bailiff backs down and lets the witness go.'),
  (5125, 'Testimony Sealed', 0, 0, 0, 0, 0, 'DialogEvent', 5125, 0, 0, 0, 0, 0, 0, 2500, 0, 0, 0, 0, 0, 0, 0, -1, 'The testimony is sealed and lodged with the court.'),
  (5126, 'Thrown Out of the Hall', 0, 0, 0, 0, 0, 'DialogEvent', 5126, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'House guards throw you out of the hall.'),
  (5127, 'The Heiress Is Watched', 0, 0, 0, 0, 0, 'DialogEvent', 5127, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You notice the house heiress has her own watchers on the street.'),
  (5131, 'Leave the court''s errand', 0, 0, 0, 0, 5131, 'Event', 0, 0, 0, 5131, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You hand the court''s errand back to the steward unfinished.'),
  (5139, 'The Courier''s Route', 0, 0, 0, 0, 0, 'DialogEvent', 5139, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You map the route the conspirators'' courier takes.'),
  (5140, 'A Name in the Cipher', 0, 0, 0, 0, 0, 'DialogEvent', 5140, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You break the conspirators'' cipher and find a name.'),
  (5141, 'The Safehouse Emptied', 0, 0, 0, 0, 0, 'DialogEvent', 5141, 0, 0, 0, 0, 0, 0, 2000, 0, 0, 0, 0, 0, 0, 0, -1, 'You empty the conspirators'' safehouse before they return.'),
  (5144, 'The Paymaster Found', 0, 0, 0, 0, 0, 'DialogEvent', 5144, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You find the man who paid the conspirators.'),
  (5145, 'The Safehouse Burned', 0, 0, 0, 0, 0, 'DialogEvent', 5145, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The conspirators burn their safehouse before you get inside.'),
  (5146, 'The Plot Laid Bare', 0, 0, 0, 0, 0, 'DialogEvent', 5146, 0, 0, 0, 0, 0, 0, 4000, 0, 0, 0, 0, 0, 0, 0, -1, 'You lay the whole plot before the court.'),
  (5180, 'The Errand Done', 0, 0, 0, 0, 0, 'DialogEvent', 5180, 0, 0, 0, 0, 0, 0, 1500, 0, 0, 0, 0, 0, 0, 0, -1, 'You finish Lady Cadence''s errand without a scratch.'),
  (5181, 'A Letter Delivered', 0, 0, 0, 0, 0, 'DialogEvent', 5181, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You deliver the Vael letter into the right hands.'),
  (5184, 'The Errand Botched', 0, 0, 0, 0, 0, 'DialogEvent', 5184, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A Rennick agent intercepts the Vael letter.'),
  (5200, 'Take up the feud', 0, 0, 0, 0, 5200, 'Event', 0, 0, 0, 5200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You take Lady Cadence''s side in the feud, and she signs on with your crew.'),
  (5201, 'A Seat at Court', 0, 0, 0, 0, 5201, 'BlockGroupEvent', 5201, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You stand before the prince while two noble houses argue over a dead man''s estate.'),
  (5202, 'Spurn the noble', 0, 0, 0, 0, 5202, 'Event', 0, 0, 0, 5202, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You turn the noble''s messenger away at the airlock.'),
  (5203, 'The Feud Flares', 0, 0, 0, 0, 5203, 'BlockGroupEvent', 5203, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 100, 5337, -1, -1, 'The feud between the houses turns to open violence in the streets.'),
  (5204, 'Make peace between the houses', 0, 0, 0, 0, 5204, 'Event', 0, 0, 0, 5204, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You broker a truce, and the duel between the houses is called off.'),
  (5205, 'An Insult at Dinner', 0, 0, 0, 0, 0, 'DialogEvent', 5205, 0, 0, 5205, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A dinner in your honour ends with a thrown goblet and a withdrawn offer.'),
  (5207, 'A Chair Draped in Black', 0, 0, 0, 0, 0, 'DialogEvent', 5207, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The Vael court mourns Lady Cadence, and blames your ship for her death.'),
  (5212, 'Duelling Grounds', 0, 0, 0, 0, 0, 'DialogEvent', 5212, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You walk the old duelling grounds where the houses settle what the court will not.'),
  (5213, 'A Letter from Home', 0, 0, 0, 5000, 5213, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Lady Cadence reads a letter from her mother twice and burns it.'),
  (5214, 'The Family Calls', 0, 0, 0, 5000, 5214, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The Vael family sends for Lady Cadence, and she asks you to refuse for her.'),
  (5217, 'A Familiar Face Aboard', 0, 0, 0, 5000, 5217, 'BlockGroupEvent', 5217, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Lady Cadence asks you for a quiet word away from the rest of the crew.'),
  (5226, 'The Regent''s Court', 0, 0, 0, 0, 5226, 'CinemaEvent', 2020, 10100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The regent opens the court again, and this time you have a place in it.'),
  (5230, 'Lady Cadence Goes Home', 0, 0, 0, 0, 0, 'DialogEvent', 5230, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Lady Cadence leaves your crew and takes a shuttle back to her family.'),
  (5253, 'A Feud Ends', 0, 0, 0, 0, 0, 'DialogEvent', 5253, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The houses bury their dead and lock the feud away in the court archive.'),
  (5260, 'A Herald at the Berth', 26, -5260, 0, 0, 0, 'VignetteEvent', 0, 5260, 5004, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 5261, -1, 0, 'A palace herald reads your name off a summons and waits until you sign for it.'),
  (5261, 'The Prince''s Court', 0, 0, 0, 0, 5261, 'CinemaEvent', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You are shown into the prince''s hall, where every chair faces the throne.'),
  (5262, 'Lady Cadence''s Request', 0, 0, 0, 0, 5262, 'BlockGroupEvent', 5262, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Lady Cadence Vael asks you for help her own house will not give.'),
  (5263, 'Run Lady Cadence''s errand', 0, 0, 0, 0, 5263, 'MissionEvent', 5110, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You take on an errand for the Vael court.'),
  (5264, 'Gather proof for the court', 0, 0, 0, 0, 5264, 'MissionEvent', 5101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You agree to collect testimony for the court.'),
  (5265, 'Trace the conspiracy', 0, 0, 0, 0, 5265, 'MissionEvent', 5120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You start pulling at the threads of the plot against the court.'),
  (5266, 'Petition the Arbiter of Courts', 0, 0, 0, 0, 5266, 'MissionEvent', 5201, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You carry the feud to the Arbiter of the Courts.'),
  (5267, 'Accuse the house openly', 0, 0, 0, 0, 5267, 'Event', 0, 5005, 0, 5111, 1, 0, 0, 0, 0, 0, 0, 3, 260, 5261, -1, 0, 'You accuse the house in open court, and the prince has no choice but to rule.'),
  (5268, 'Before the Regent', 0, 0, 0, 0, 5268, 'BlockGroupEvent', 5268, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You kneel before Regent Aurel Vael, who wants the feud finished.'),
  (5269, 'Take your leave', 0, 0, 0, 0, 5269, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You bow to the regent and leave the houses to their quarrel.'),
  (5310, 'Serve the elder heir', 0, 0, 0, 0, 5310, 'Event', 0, 0, 0, 5310, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You agree to serve Lord Ysander''s claim.'),
  (5313, 'The Heir Under Guard', 0, 0, 0, 0, 5313, 'MissionEvent', 5313, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Lord Ysander asks you to keep him under guard until the death court sits.'),
  (5314, 'A Petition to the Death Court', 0, 0, 0, 0, 5314, 'MissionEvent', 5314, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You are asked to carry a petition to the death court.'),
  (5315, 'Blood for Blood', 0, 0, 0, 0, 5315, 'MissionEvent', 5315, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The Quorne house hires killers, and you are asked to strike first.'),
  (5316, 'A Vanishing Act', 0, 0, 0, 0, 5316, 'MissionEvent', 5316, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Lord Ysander needs to disappear before the Quorne hunters find him.'),
  (5317, 'A Relentless Hunt', 0, 0, 0, 0, 5317, 'MissionEvent', 5317, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The hunters close in, and you take the contract to stop them.'),
  (5318, 'A Feud Errand', 0, 0, 0, 0, 0, 'DialogEvent', 5318, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A Varrance officer waits at the port to be escorted home.'),
  (5319, 'The Death Warrant Granted', 0, 0, 0, 0, 0, 'DialogEvent', 5319, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The death court grants a warrant against the rival heir.'),
  (5320, 'Starport Security', 0, 0, 0, 0, 0, 'DialogEvent', 5320, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Starport security wants to know why you carry a house officer.'),
  (5329, 'Drop the heir''s errand', 0, 0, 0, 0, 5329, 'Event', 0, 5443, 0, 5330, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You give back the house officer''s escort contract.'),
  (5331, 'The Heir Vanishes', 0, 0, 0, 0, 0, 'DialogEvent', 5331, 0, 0, 0, 0, 0, 0, 3000, 0, 0, 0, 0, 0, 0, 0, -1, 'Lord Ysander disappears from every record without a trace.'),
  (5332, 'Give up on the heirs', 0, 0, 0, 0, 5332, 'Event', 0, 0, 0, 5332, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You walk away from the Varrance succession.'),
  (5333, 'Toss for the heir''s favour', 0, 0, 0, 0, 5333, 'Event', 0, 0, 0, 5333, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You flip a coin to settle which heir hears your answer first.'),
  (5334, 'Guard the heir', 0, 0, 0, 0, 5334, 'Event', 0, 5006, 10101, 5334, 0, 0, 0, 0, 0, 0, 0, 3, 200, 5261, -1, 0, 'You take Lord Ysander aboard as a guest under your protection.'),
  (5335, 'Strike at the Quorne house', 0, 0, 0, 0, 5335, 'Event', 0, 0, 0, 5335, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You strike at the Quorne house until the feud tips your way.'),
  (5337, 'Blood Between Houses', 0, 0, 0, 0, 0, 'DialogEvent', 5337, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Blood is spilled between the houses in the middle of a festival.'),
  (5339, 'A Hunter on the Trail', 0, 0, 0, 0, 0, 'DialogEvent', 5339, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A bounty hunter hired by the Quorne house is asking about your ship.'),
  (5352, 'Take the heir''s warrant', 0, 0, 0, 0, 5352, 'MissionEvent', 5311, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You take on a death warrant for the Varrance house.'),
  (5353, 'Escort the house officer', 0, 0, 0, 0, 5353, 'MissionEvent', 5312, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You agree to escort a Varrance house officer.'),
  (5372, 'The Hunters Call It Off', 0, 0, 0, 0, 0, 'DialogEvent', 5372, 0, 0, 0, 0, 0, 0, 2500, 0, 0, 0, 0, 0, 0, 0, -1, 'The hunters give up the chase and go home unpaid.'),
  (5373, 'The Heir''s Proving', 0, 0, 0, 0, 5373, 'BlockGroupEvent', 5373, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Lord Ysander Varrance asks you to stand with him while he proves himself to his house.'),
  (5401, 'Leave the duels to others', 0, 0, 0, 0, 5401, 'Event', 0, 0, 0, 5401, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You leave the heirs to settle the duels without you.'),
  (5407, 'The Duel at Dawn', 0, 0, 0, 0, 5407, 'BlockGroupEvent', 5407, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Lady Cassia Varrance challenges Mirela Quorne''s house to settle the feud by duels.'),
  (5454, 'Name a champion', 0, 0, 0, 0, 0, 'DialogEvent', 5454, 0, 0, 5410, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You name your champion to Lady Cassia Varrance, and she leaves the court to hold her own house''s seat until the duels.'),
  (5455, 'Withdraw the challenge', 0, 0, 0, 0, 0, 'DialogEvent', 5455, 0, 0, 5411, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You withdraw from the challenge before the first duel.'),
  (5456, 'Refuse the second challenge', 0, 0, 0, 0, 0, 'DialogEvent', 5456, 0, 0, 5412, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You refuse the Quorne house''s second challenge.'),
  (5457, 'Fight the first duel', 0, 0, 0, 0, 5457, 'Event', 0, 10102, 0, 5413, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Your champion steps onto the sand for the first duel.'),
  (5428, 'Fight the second duel', 0, 0, 0, 0, 5414, 'CrewCombatEvent', 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Your champion faces the Quorne house''s best blade in the second duel.'),
  (5410, 'Greywake''s Chatter', 0, 0, 0, 0, 0, 'DialogEvent', 5410, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You intercept the messages the informant signs Greywake, and learn the hours he keeps on the channel.'),
  (5411, 'A Meeting Arranged', 0, 0, 0, 0, 0, 'DialogEvent', 5411, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Greywake agrees to meet you face to face, in a spice hall on an independent world.'),
  (5412, 'Greywake''s Price', 0, 0, 0, 0, 0, 'DialogEvent', 5412, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Greywake swears Chief Scientist Orvel Cantrey is alive and hidden, and names his price for the rest.'),
  (5413, 'Into the Spice Hall', 0, 0, 0, 0, 0, 'DialogEvent', 5413, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You walk into the spice hall where Greywake said he would be waiting.'),
  (5414, 'The Channel''s World', 0, 0, 0, 0, 0, 'Event', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You reach the world of the secret channel, where the informant''s answer will come.'),
  (5415, 'The Lab Guard Talks', 0, 0, 0, 0, 5415, 'MissionEvent', 5404, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A laboratory guard tells you everything for a safe ride out.'),
  (5416, 'The Lab Channel', 0, 0, 0, 0, 0, 'DialogEvent', 5416, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'You find the channel that feeds the laboratory and a way to follow it.'),
  (5418, 'The Vat Records', 0, 0, 0, 0, 0, 'DialogEvent', 5418, 0, 0, 0, 0, 0, 0, 2000, 0, 0, 0, 0, 0, 0, 0, -1, 'You copy the laboratory''s vat records.'),
  (5419, 'The Laboratory', 0, 0, 0, 0, 0, 'CinemaEvent', 5419, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, ''),
  (5420, 'Search the rival laboratory', 0, 0, 0, 0, 5420, 'MissionEvent', 5402, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You take Lady Cassia''s commission to search a rival laboratory.'),
  (5421, 'Strike the laboratory', 0, 0, 0, 0, 5421, 'MissionEvent', 5403, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'You agree to strike the laboratory where the champions are made.'),
  (5422, 'The Laboratory Comes Down', 0, 0, 0, 0, 0, 'CinemaEvent', 5422, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'The fight in the core is over, and the laboratory tears itself apart around your crew.'),
  (5423, 'The Vat Room', 0, 0, 0, 0, 0, 'CinemaEvent', 5423, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 5429, -1, -1, 'In the laboratory''s core, the man you came for floats in a vat, and something vat-grown wakes.'),
  (5427, 'A Signal from the Channel', 0, 0, 0, 0, 0, 'DialogEvent', 5427, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'A signal from the supply channel tells you the lab is awake.'),
  (5442, 'The Lab Destroyed', 0, 0, 0, 0, 0, 'DialogEvent', 5442, 0, 0, 0, 0, 0, 0, 5000, 0, 0, 0, 0, 0, 0, 0, -1, 'The laboratory burns, and no more champions will come out of it.'),
  (5449, 'The Laboratory Stormed', 0, 0, 0, 0, 0, 'DialogEvent', 5449, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 'Your crew storms the laboratory, and Chief Scientist Orvel Cantrey is taken before he can burn his notes.'),
  (5458, 'Victory in the Duel', 0, 0, 0, 0, 0, 'DialogEvent', 5458, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, -1, 'Your champion wins the second duel, and the Quorne house yields the feud.'),
  (10103, 'The Regent Receives You', 0, 0, 0, 0, 0, 'BlockGroupEvent', 10103, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ''),
  (10104, 'Lady Cadence Before the Regent', 10100, 0, 0, 0, 0, 'BlockGroupEvent', 10104, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ''),
  (10105, 'Lord Ysander Before the Regent', 10101, 0, 0, 0, 0, 'BlockGroupEvent', 10105, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ''),
  (10106, 'Lady Cassia Before the Regent', 10102, 0, 0, 0, 0, 'BlockGroupEvent', 10106, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (5032, 0, 0, 5373, 0, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Lord Ysander Varrance wants a champion.'),
  (5033, 0, 0, 5407, 0, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Lady Cassia Varrance wants a champion for her duels.'),
  (5034, 0, 0, 5262, 0, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Lady Cadence Vael has a favour to ask.'),
  (5035, 0, 0, 5201, 0, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The prince hears petitions.'),
  (5201, 0, 1, 5100, 5111, 5267, 5116, 5131, 5264, 5265, 0, 'icon_prop_story.png', 'Courts and Feuds: A Seat at Court.'),
  (5203, 0, 1, 5200, 5202, 5204, 5266, 0, 0, 0, 0, 'icon_prop_story.png', 'Courts and Feuds: The Feud Flares.'),
  (5217, 0, 1, 5213, 5214, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Courts and Feuds: A Familiar Face Aboard.'),
  (5262, 0, 1, 5200, 5263, 5266, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Courts and Feuds: Lady Cadence''s Request.'),
  (5268, 0, 1, 5204, 5335, 5269, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Courts and Feuds: Before the Regent.'),
  (5373, 0, 1, 5310, 5334, 5352, 5353, 5333, 5335, 5329, 5332, 'icon_prop_story.png', 'Heirs and Duels: The Heir''s Proving.'),
  (5407, 0, 1, 5457, 5428, 5454, 5455, 5456, 5401, 5420, 5421, 'icon_prop_story.png', 'Heirs and Duels: The Duel at Dawn.'),
  (10103, 0, 0, 5268, 0, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'The regent hears petitions.'),
  (10104, 0, 0, 5212, 0, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Lady Cadence shows you the duelling grounds.'),
  (10105, 0, 0, 5373, 0, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Lord Ysander still wants a champion.'),
  (10106, 0, 0, 5407, 0, 0, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Lady Cassia still wants her duels fought.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (51000, 5100, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'You speak for Lady Morrow''s claim, and the hall goes quiet enough to hear the fountains.'),
  (51110, 5111, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The prince rules against Lord Aldous Rennick, and Lady Morrow spurns the compensation he offers.'),
  (51160, 5116, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The steward writes a date on a slip of vellum and makes you sign under it.'),
  (51180, 5118, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Your witness swears she never saw anything, and the magistrate closes her file.'),
  (51200, 5120, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'A dock clerk agrees to testify, provided the court pays for her passage off-world.'),
  (51210, 5121, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The ledger shows payments to a judge''s brother, entered as repairs to a fountain.'),
  (51220, 5122, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The archive smells of dust and lamp oil, and the will you need is filed under the wrong year.'),
  (51230, 5123, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The clerk weeps into his sleeve and names the lord who paid for the forged seal.'),
  (51240, 5124, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The bailiff counts your crew, counts his own, and decides the witness can leave.'),
  (51250, 5125, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The magistrate presses her seal into hot wax: the testimony is now the court''s property.'),
  (51260, 5126, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Two guards walk you to the gate by the elbows and tell you not to come back.'),
  (51270, 5127, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'A veiled woman follows you from the court steps, and she is not subtle about it.'),
  (51310, 5131, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The steward takes the errand back without a word, which says enough.'),
  (51390, 5139, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The courier changes ships at every port but always buys the same brand of cheap tea.'),
  (51400, 5140, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The cipher is a child''s substitution code, and the name under it belongs to a court chamberlain.'),
  (51410, 5141, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Crates of forged seals, a printing press, and a list of judges with prices beside each name.'),
  (51440, 5144, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The paymaster is a retired admiral who grows orchids and keeps his accounts in the pots.'),
  (51450, 5145, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'By the time you reach the door, the safehouse is smoke and the evidence is ash.'),
  (51460, 5146, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The chamberlain is arrested in the middle of a banquet, still holding his fork.'),
  (51800, 5180, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The ally reads the letter, nods, and sends back a reply sealed in green wax.'),
  (51810, 5181, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The letter changes hands in a tea house, under a table, in under a second.'),
  (51840, 5184, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'A Rennick agent lifts the letter from your courier''s coat, and you learn of it a day too late.'),
  (52000, 5200, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Lady Cadence packs one trunk, leaves the rest to her maids, and walks up your ramp.'),
  (52010, 5201, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Prince Aurel Vael turns a signet ring on his finger and lets the houses shout themselves hoarse.'),
  (52011, 5201, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Then he looks at you: a captain with no house has no reason to lie, he says.'),
  (52020, 5202, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'You tell the messenger that your ship does not carry grudges, and close the hatch.'),
  (52030, 5203, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'A Rennick retainer is found in a canal, and the Morrow household barricades its gates.'),
  (52031, 5203, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Both sides send messengers to your ship before the bodies are cold.'),
  (52040, 5204, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Both heads of house sign the truce with the same pen, neither willing to touch the other''s.'),
  (52050, 5205, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'A Rennick cousin says something about your crew, and the duelling master''s contract is torn up.'),
  (52070, 5207, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The court hangs black cloth over Lady Cadence''s chair and strikes your name off its guest list.'),
  (52120, 5212, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The grass is cut short and the sand pits are raked; someone expects blood here soon.'),
  (52130, 5213, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'She says the letter is about the weather at home, and does not look at you.'),
  (52140, 5214, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Tell them I am needed aboard, Lady Cadence says. It is even true.'),
  (52170, 5217, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Courier drones have been chasing us for a week, Lady Cadence admits; they carry my family''s seal.'),
  (52260, 5226, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The prince has gone to his estates; his uncle holds court in his name.'),
  (52300, 5230, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'She shakes every hand on the crew deck, then walks down the ramp without looking back.'),
  (52530, 5253, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'A black-sealed notice on every dock: the feud between the houses is ended by decree.'),
  (52610, 5261, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Guards in silver collars walk you past a line of petitioners who have waited since dawn.'),
  (52611, 5261, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The prince''s steward taps his staff twice: the court will hear you now.'),
  (52620, 5262, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'I am the prince''s cousin, which at this court means I am a spare, not an heir.'),
  (52621, 5262, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Help me end this feud and I will sail with you, if your ship has a bunk to spare.'),
  (52630, 5263, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'A sealed letter has to reach an ally before Lord Rennick''s people intercept it.'),
  (52640, 5264, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The magistrate needs witnesses who will talk before the houses buy their silence.'),
  (52650, 5265, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Someone paid the witnesses to vanish, and the payments left a trail through three ports.'),
  (52660, 5266, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Arbiter Jorin Halvek can settle feuds that princes cannot, for a fee and a favour.'),
  (52670, 5267, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Your accusation is entered in the court''s record, where nobody can quietly forget it.'),
  (52680, 5268, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The regent''s patience is thinner than his nephew''s: end the feud, he says, or leave my court.'),
  (52690, 5269, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'You back out of the hall, three bows as custom demands, and nobody calls you back.'),
  (53100, 5310, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Lord Ysander hands you a house token; it opens doors, he says, and paints a target on your hull.'),
  (53130, 5313, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'I sleep better on a ship, Lord Ysander says; assassins hate paying docking fees.'),
  (53140, 5314, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The death court only hears petitions carried by someone with nothing to gain from them.'),
  (53150, 5315, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Lord Ysander slides a list across the table: five names, one already crossed out.'),
  (53160, 5316, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Get me off this world without a passenger record, Lord Ysander says, and I will owe you a house.'),
  (53170, 5317, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The Quorne hunters have a warrant signed by the death court, and they are not the kind who give up.'),
  (53180, 5318, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The officer keeps one hand on his case and the other on a pistol he has never fired.'),
  (53190, 5319, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The death court''s judges wear masks, and they vote with black and white stones.'),
  (53200, 5320, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'A security chief asks for the officer''s papers, then for a bribe, then for your name.'),
  (53290, 5329, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'You tell Lord Ysander the officer will need another escort, and he takes it badly.'),
  (53310, 5331, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Lord Ysander steps off your ship under a new name and does not look back.'),
  (53320, 5332, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Let the Varrance heirs sort out their own inheritance; you have cargo to move.'),
  (53330, 5333, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The coin spins on the table between the two heirs'' envoys, and both of them watch it.'),
  (53340, 5334, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Lord Ysander brings two bodyguards and a harp; the bodyguards stay on the dock.'),
  (53350, 5335, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Three Quorne warehouses change hands in a single night, and the court knows whose doing it was.'),
  (53370, 5337, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'A lantern festival ends in gunfire when Rennick and Morrow retainers meet on the same bridge.'),
  (53390, 5339, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Dock hands say a hunter with a Quorne purse has been buying everyone drinks and asking your name.'),
  (53520, 5352, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The warrant names a hired blade who killed two Varrance cousins and boasted about it.'),
  (53530, 5353, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The officer carries the Varrance seals and is worth more to its enemies dead than alive.'),
  (53720, 5372, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The last hunter sends a message: the contract is cancelled, and no hard feelings.'),
  (53730, 5373, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Mirela Quorne''s people poisoned my father, Lord Ysander says, and his seat has been empty since.'),
  (53731, 5373, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'I need a captain who can keep me alive long enough to sit in it.'),
  (54010, 5401, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'You tell both heirs to find another champion and lift off before either can answer.'),
  (54070, 5407, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'My brother talks, Lady Cassia says; I would rather see Mirela Quorne''s champions bleed on the sand.'),
  (54071, 5407, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Choose your champion, captain; the sand pits open at first light.'),
  (54100, 5410, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The messages come at odd hours and are signed with one word: Greywake. Whoever he is, he knows your sponsor''s business better than your sponsor would like.'),
  (54101, 5410, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'You answer one of them in his own cipher. The channel goes quiet for a day, then a single line comes back: who is asking?'),
  (54110, 5411, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Greywake''s messages stay vague, but piece by piece they name a world, a spice hall and an hour.'),
  (54111, 5411, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Come alone, the last one says, and order the bitter blend, so I know it is you.'),
  (54120, 5412, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Greywake turns out to be a thin man with a laboratory pass sewn into his sleeve. Chief Scientist Orvel Cantrey did not vanish, he says; he was hidden, and Greywake helped to hide him.'),
  (54121, 5412, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'He will sell the laboratory''s location to Corwen Haldt and to nobody else. Tell him my price, Greywake says, and do not haggle on my behalf.'),
  (54130, 5413, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The spice hall is warm and loud, and every table has a view of the door. You order the bitter blend and wait to see who looks up.'),
  (54140, 5414, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The Quorne champion has never lost, and has the scars to show how close it came.'),
  (54150, 5415, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The guard talks fast: vats on the lower deck, guards on the upper, and a back door nobody watches.'),
  (54160, 5416, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'A supply channel runs from the port to the lab, and its pilots take passengers for cash.'),
  (54180, 5418, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The records list champions by batch number, each one sold to the Quorne house.'),
  (54200, 5420, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Lady Cassia says the Quorne champions are bred in a vat, and she wants proof.'),
  (54210, 5421, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Burn the vats, Lady Cassia says, and Mirela Quorne will have to fight her own duels.'),
  (54270, 5427, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Running lights come on along the channel, one after another, like a fuse burning.'),
  (54420, 5442, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The vats crack one after another, and the lower deck fills with grey water.'),
  (54490, 5449, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The last guard throws down his rifle at the polar airlock. Chief Scientist Orvel Cantrey is in his office, feeding notes into a furnace that will not light.'),
  (54491, 5449, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'He asks who sent you. Greywake, you tell him, and for the first time he looks afraid.'),
  (54540, 5454, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The Quorne second measures your champion''s reach with a knotted cord.'),
  (54550, 5455, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Lady Cassia accepts your withdrawal with a look that costs you more than a lost duel.'),
  (54560, 5456, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'You send the Quorne glove back folded in a napkin; it is the politest refusal the court allows.'),
  (54570, 5457, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Your champion tests the blade''s balance, nods once, and walks into the pit.'),
  (54580, 5458, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The Quorne champion drops his blade in the sand, and Lady Cassia bows to you from the stands.');

-- Blocks the court missions' steps play (their numbers are the missions'):
-- the gun runs of mission 5201, the judge's waiting block of mission 5310,
-- the last witness's death in mission 5313, and the ambushes of missions
-- 5315 and 5317 (the watch's word of the rival heir, then the moment to
-- strike). The first duel (fight 15) ends in its own blocks; a lost duel
-- costs Lady Cassia's trust (flag 5452).
INSERT INTO Block2 (_id, blockName, preState1, preState2, preDialogId, eventType, eventId, postState1, postGold, postDeleteGameBlock, postLogEntry) VALUES
  (5237, 'The First Guns Stashed', 0, 0, 0, 'Event', 0, 0, 0, -1, 'The first crates of rifles lie buried at the rebels'' stockpile.'),
  (5238, 'The Watching Gear', 0, 0, 5238, 'DialogEvent', 5238, 0, 0, -1, 'The heir''s list ends with sensors and scramblers for the rebels.'),
  (5239, 'The Stockpile Complete', 0, 0, 0, 'Event', 0, 0, 1500, -1, 'The rebels'' stockpile is full, and the heir''s courier pays the balance.'),
  (5312, 'The Judge''s Chambers', 0, 0, 5312, 'DialogEvent', 5312, 0, 0, -1, 'Judge Ilvara Sennet agrees to hear the case against the rival heir.'),
  (5323, 'The Last Witness Dies', 0, 0, 0, 'Event', 0, 0, 0, -1, 'The last witness against the rival heir is dead before he reaches the court.'),
  (5326, 'Word of His Movements', 0, 0, 0, 'Event', 0, 0, 0, -1, 'Your agents send word of the rival heir''s movements around his hideout.'),
  (5330, 'The Rival Heir Rises', 0, 0, 5330, 'DialogEvent', 5330, 0, 0, -1, 'Lord Darrek Moth''s ship lifts from his hideout with the death warrant on his name.'),
  (5370, 'Flushed Out Again', 0, 0, 5370, 'DialogEvent', 5370, 0, 0, -1, 'Your agents flush Lord Darrek Moth out of his second hideout.'),
  (5446, 'The First Duel Won', 0, 0, 5446, 'DialogEvent', 5446, 0, 0, -1, 'Your champion wins the first duel, and Lady Cassia asks you to stand for the second.'),
  (5447, 'The First Duel Lost', 0, 0, 5447, 'DialogEvent', 5447, 5452, 0, -1, 'Your champion loses the first duel, and Lady Cassia no longer trusts your judgement.');

-- The laboratory's core, after the vat room: the crew fights the vat-grown
-- creature and its guards (fight 34), breaks the vat, or sees the trap and
-- pulls out. Each way writes the outcome the collapse (5422) tells, and
-- Lady Cassia remembers whether the man in the vat lived (flags 5450 and
-- 5451).
INSERT INTO Block2 (_id, blockName, preDialogId, eventType, eventId, postState1, postBlock1Type, postBlock1Turns, postBlock1Id, postBlock1StoryId, postDeleteGameBlock, postLogEntry) VALUES
  (5429, 'The Thing in the Vat', 5429, 'BlockGroupEvent', 5429, 0, 0, 0, 0, 0, -1, 'A vat-grown creature and its guards stand between your crew and the man in the vat.'),
  (5430, 'Fight for the man in the vat', 0, 'CrewCombatEvent', 34, 0, 0, 0, 0, 0, 0, 'Your crew goes for the vat-grown creature and its guards.'),
  (5431, 'Break the vat', 0, 'Event', 0, 5450, 3, 0, 5422, -1, 0, 'You break the vat, and the man inside dies with whatever the laboratory made of him.'),
  (5432, 'Pull the crew out', 0, 'Event', 0, 5424, 3, 0, 5422, -1, 0, 'You see the charges wired along the core and pull your crew out before the trap can close.'),
  (5433, 'The Creature Falls', 5433, 'DialogEvent', 5433, 5451, 3, 0, 5422, -1, -1, 'The creature falls, and you cut the man in the vat loose still breathing.'),
  (5435, 'Overpowered in the Core', 5435, 'DialogEvent', 5435, 5434, 3, 0, 5422, -1, -1, 'The vat-grown creature drives your crew back, and the man in the vat is lost to you.');

INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, block4, block5, block6, block7, block8, pngPath, descText) VALUES
  (5429, 0, 1, 5430, 5431, 5432, 0, 0, 0, 0, 0, 'icon_prop_story.png', 'Heirs and Duels: The Thing in the Vat.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (54290, 5429, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The creature''s guards spread out around the vat, and the floor shakes under your boots.'),
  (54291, 5429, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Fight for the man inside, break the vat and end what was made of him, or pull your people out before the core comes down.'),
  (54330, 5433, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The creature goes down in a spray of vat fluid, and its guards break and run. The man in the vat is still breathing when you cut him loose.'),
  (54350, 5435, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The creature shrugs off every shot and tears through your front rank. Your crew falls back with its wounded, and the man in the vat is beyond reach.');

INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace, stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES
  (52380, 5238, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The last of the list is for watching, not shooting: the rebels want to see the patrols before the patrols see them.'),
  (53120, 5312, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Judge Sennet keeps her chambers dark and her door locked. Bring me witnesses who live long enough to speak, she says, and I will hear them.'),
  (53300, 5330, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Lord Darrek Moth''s ship climbs out of the hideout''s shadow with its guns cold. He has not seen you yet: strike now, or wait for the next blockade.'),
  (53700, 5370, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 'Your agents drive Darrek Moth out of his second hideout, and his ship runs for orbit with nowhere left to hide.'),
  (54460, 5446, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'The Quorne duellist yields with your champion''s blade at her throat. One more, Lady Cassia says, and the feud is ours.'),
  (54470, 5447, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 'Your champion is carried from the sand. Lady Cassia does not look at you; she will remember who chose the champion.');
