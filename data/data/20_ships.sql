-- The ship catalogue of the game-data database: hulls, their default
-- compartments, components, engines, weapons, ship effects, small craft and
-- the weights by which opponent captains pick their hulls.
--
-- data/SHIP_IDS.md lists the ids that the game's rules name and what each
-- must stay. Balance in short: a hull's baseMass is the mass its components
-- may add up to, and its engine (ShipEngine.designMass) and hyperwarp drive
-- (driveMass) are built for exactly that mass; stock fittings (level 1) cost
-- a few hundred credits, each upgrade level costs far more; crew and officer
-- berths of the stock fit-out leave a little room under the hull's limits.

-- Ship effects. effectType is the category that combat removes effects by:
-- 1 crippling crew, 2 crippling ship, 3 captain trait, 4 fitted by a
-- component, 5 carried by small craft, 6 debuff, 7 buff. Columns left out
-- read as 0.
-- Effects fitted by components (id 1 and ids 200 up).
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, effectName, effectDesc, pngPath) VALUES (1, 4, 7, 'Point Defense II', 'Light guns track attacking craft.', 'shipeffect_pointdefense.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, effectName, effectDesc, pngPath) VALUES (200, 4, 5, 'Point Defense I', 'Light guns track attacking craft.', 'shipeffect_pointdefense.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, effectName, effectDesc, pngPath) VALUES (201, 4, 12, 'Point Defense IV', 'Light guns track attacking craft.', 'shipeffect_pointdefense.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, effectName, effectDesc, pngPath) VALUES (202, 4, 16, 'Point Defense V', 'Light guns track attacking craft.', 'shipeffect_pointdefense.png');
INSERT INTO ShipEffect (_id, effectType, cloakBonus, effectName, effectDesc, pngPath) VALUES (203, 4, 6, 'Signature Mask I', 'Muffled emissions make unwanted encounters rarer.', 'shipeffect_sigmask.png');
INSERT INTO ShipEffect (_id, effectType, cloakBonus, effectName, effectDesc, pngPath) VALUES (204, 4, 11, 'Signature Mask III', 'Muffled emissions make unwanted encounters rarer.', 'shipeffect_sigmask.png');
INSERT INTO ShipEffect (_id, effectType, cloakBonus, effectName, effectDesc, pngPath) VALUES (205, 4, 15, 'Signature Mask IV', 'Muffled emissions make unwanted encounters rarer.', 'shipeffect_sigmask.png');
INSERT INTO ShipEffect (_id, effectType, salvage, effectName, effectDesc, pngPath) VALUES (206, 4, 1, 'Salvage Cutters I', 'More salvage from every wreck.', 'shipeffect_salvagebay.png');
INSERT INTO ShipEffect (_id, effectType, salvage, effectName, effectDesc, pngPath) VALUES (207, 4, 2, 'Salvage Cutters III', 'More salvage from every wreck.', 'shipeffect_salvagebay.png');
INSERT INTO ShipEffect (_id, effectType, salvage, effectName, effectDesc, pngPath) VALUES (208, 4, 3, 'Salvage Cutters IV', 'More salvage from every wreck.', 'shipeffect_salvagebay.png');
INSERT INTO ShipEffect (_id, effectType, explorer, effectName, effectDesc, pngPath) VALUES (209, 4, 1, 'Surface Survey I', 'Better finds when exploring worlds.', 'shipeffect_scanner.png');
INSERT INTO ShipEffect (_id, effectType, explorer, effectName, effectDesc, pngPath) VALUES (210, 4, 2, 'Surface Survey III', 'Better finds when exploring worlds.', 'shipeffect_scanner.png');
INSERT INTO ShipEffect (_id, effectType, explorer, effectName, effectDesc, pngPath) VALUES (211, 4, 3, 'Surface Survey IV', 'Better finds when exploring worlds.', 'shipeffect_scanner.png');
INSERT INTO ShipEffect (_id, effectType, explorer, effectName, effectDesc, pngPath) VALUES (212, 4, 1, 'Prospecting Gear I', 'Better finds when exploring worlds.', 'shipeffect_extractor.png');
INSERT INTO ShipEffect (_id, effectType, explorer, effectName, effectDesc, pngPath) VALUES (213, 4, 1, 'Prospecting Gear II', 'Better finds when exploring worlds.', 'shipeffect_extractor.png');
INSERT INTO ShipEffect (_id, effectType, initBonus, escapeBonus, effectName, effectDesc, pngPath) VALUES (214, 4, 1, 1, 'Evasive Helm I', 'The flight computer helps the pilot break contact.', 'shipeffect_pilotassist.png');
INSERT INTO ShipEffect (_id, effectType, initBonus, escapeBonus, effectName, effectDesc, pngPath) VALUES (215, 4, 1, 1, 'Evasive Helm II', 'The flight computer helps the pilot break contact.', 'shipeffect_pilotassist.png');
INSERT INTO ShipEffect (_id, effectType, jumpTime, effectName, effectDesc, pngPath) VALUES (216, 4, -10, 'Plotted Jumps I', 'Pre-computed plots shorten hyperwarp jumps.', 'shipeffect_navassist.png');
INSERT INTO ShipEffect (_id, effectType, jumpTime, effectName, effectDesc, pngPath) VALUES (217, 4, -14, 'Plotted Jumps II', 'Pre-computed plots shorten hyperwarp jumps.', 'shipeffect_navassist.png');
INSERT INTO ShipEffect (_id, effectType, rangedAttackBonus, effectName, effectDesc, pngPath) VALUES (218, 4, 8, 'Fire Control II', 'Every gun fires on one solution.', 'shipeffect_targeting.png');
INSERT INTO ShipEffect (_id, effectType, rangedAttackBonus, effectName, effectDesc, pngPath) VALUES (219, 4, 6, 'Fire Control I', 'Every gun fires on one solution.', 'shipeffect_targeting.png');
INSERT INTO ShipEffect (_id, effectType, defensiveBonus, effectName, effectDesc, pngPath) VALUES (220, 4, 6, 'Defense Patterns I', 'Computed evasion patterns spoil enemy aim.', 'shipeffect_defpattern.png');
INSERT INTO ShipEffect (_id, effectType, defensiveBonus, effectName, effectDesc, pngPath) VALUES (221, 4, 8, 'Defense Patterns II', 'Computed evasion patterns spoil enemy aim.', 'shipeffect_defpattern.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, effectName, effectDesc, pngPath) VALUES (222, 4, 8, 'Point Defense I', 'Light guns track attacking craft.', 'shipeffect_pointdefense.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, effectName, effectDesc, pngPath) VALUES (223, 4, 11, 'Point Defense II', 'Light guns track attacking craft.', 'shipeffect_pointdefense.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, effectName, effectDesc, pngPath) VALUES (224, 4, 15, 'Point Defense III', 'Light guns track attacking craft.', 'shipeffect_pointdefense.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, effectName, effectDesc, pngPath) VALUES (225, 4, 20, 'Point Defense IV', 'Light guns track attacking craft.', 'shipeffect_pointdefense.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, effectName, effectDesc, pngPath) VALUES (226, 4, 25, 'Point Defense V', 'Light guns track attacking craft.', 'shipeffect_pointdefense.png');
INSERT INTO ShipEffect (_id, effectType, patrol, blockade, effectName, effectDesc, pngPath) VALUES (227, 4, 1, 1, 'Orbital Armor I', 'Holds orbit under fire on patrols and blockades.', 'shipeffect_plating.png');
INSERT INTO ShipEffect (_id, effectType, patrol, blockade, effectName, effectDesc, pngPath) VALUES (228, 4, 2, 1, 'Orbital Armor III', 'Holds orbit under fire on patrols and blockades.', 'shipeffect_plating.png');
INSERT INTO ShipEffect (_id, effectType, patrol, blockade, effectName, effectDesc, pngPath) VALUES (229, 4, 3, 1, 'Orbital Armor IV', 'Holds orbit under fire on patrols and blockades.', 'shipeffect_plating.png');
INSERT INTO ShipEffect (_id, effectType, radRes, effectName, effectDesc, pngPath) VALUES (230, 4, 3, 'EVA Shielding I', 'Shielding against radiation outside the hull.', 'shipeffect_eva.png');
INSERT INTO ShipEffect (_id, effectType, radRes, effectName, effectDesc, pngPath) VALUES (231, 4, 4, 'EVA Shielding II', 'Shielding against radiation outside the hull.', 'shipeffect_eva.png');
INSERT INTO ShipEffect (_id, effectType, radRes, effectName, effectDesc, pngPath) VALUES (232, 4, 5, 'EVA Shielding III', 'Shielding against radiation outside the hull.', 'shipeffect_eva.png');
INSERT INTO ShipEffect (_id, effectType, radRes, effectName, effectDesc, pngPath) VALUES (233, 4, 7, 'EVA Shielding IV', 'Shielding against radiation outside the hull.', 'shipeffect_eva.png');
INSERT INTO ShipEffect (_id, effectType, radRes, voidRes, effectName, effectDesc, pngPath) VALUES (234, 4, 2, 1, 'Sealed Hull I', 'The hull is sealed against hostile atmospheres.', 'shipeffect_seals.png');
INSERT INTO ShipEffect (_id, effectType, radRes, voidRes, effectName, effectDesc, pngPath) VALUES (235, 4, 2, 1, 'Sealed Hull II', 'The hull is sealed against hostile atmospheres.', 'shipeffect_seals.png');
INSERT INTO ShipEffect (_id, effectType, radRes, voidRes, effectName, effectDesc, pngPath) VALUES (236, 4, 3, 1, 'Sealed Hull III', 'The hull is sealed against hostile atmospheres.', 'shipeffect_seals.png');
INSERT INTO ShipEffect (_id, effectType, radRes, voidRes, effectName, effectDesc, pngPath) VALUES (237, 4, 5, 2, 'Sealed Hull IV', 'The hull is sealed against hostile atmospheres.', 'shipeffect_seals.png');
INSERT INTO ShipEffect (_id, effectType, spy, effectName, effectDesc, pngPath) VALUES (238, 4, 1, 'Signal Intercept I', 'Listens in on orbital traffic.', 'shipeffect_signal.png');
INSERT INTO ShipEffect (_id, effectType, spy, effectName, effectDesc, pngPath) VALUES (239, 4, 2, 'Signal Intercept III', 'Listens in on orbital traffic.', 'shipeffect_signal.png');
INSERT INTO ShipEffect (_id, effectType, spy, effectName, effectDesc, pngPath) VALUES (240, 4, 3, 'Signal Intercept IV', 'Listens in on orbital traffic.', 'shipeffect_signal.png');
INSERT INTO ShipEffect (_id, effectType, salvage, effectName, effectDesc, pngPath) VALUES (241, 4, 1, 'Salvage Crews I', 'More salvage from every wreck.', 'shipeffect_salvageeva.png');
INSERT INTO ShipEffect (_id, effectType, salvage, effectName, effectDesc, pngPath) VALUES (242, 4, 1, 'Salvage Crews III', 'More salvage from every wreck.', 'shipeffect_salvageeva.png');
INSERT INTO ShipEffect (_id, effectType, engineSafety, effectName, effectDesc, pngPath) VALUES (243, 4, 1, 'Inertial Dampening II', 'Engines run safer under inertial stress.', 'shipeffect_massdamp.png');
INSERT INTO ShipEffect (_id, effectType, engineSafety, effectName, effectDesc, pngPath) VALUES (244, 4, 1, 'Inertial Dampening I', 'Engines run safer under inertial stress.', 'shipeffect_massdamp.png');
INSERT INTO ShipEffect (_id, effectType, spy, explorer, effectName, effectDesc, pngPath) VALUES (245, 4, 1, 1, 'Deep Scan I', 'Finds what others miss, in space and on the ground.', 'shipeffect_goltha.png');
INSERT INTO ShipEffect (_id, effectType, spy, explorer, effectName, effectDesc, pngPath) VALUES (246, 4, 1, 1, 'Deep Scan II', 'Finds what others miss, in space and on the ground.', 'shipeffect_goltha.png');
INSERT INTO ShipEffect (_id, effectType, reactorBonus, effectName, effectDesc, pngPath) VALUES (247, 4, 1, 'Reactor Spike I', 'Extra reactor points in combat.', 'shipeffect_reactorspike.png');
INSERT INTO ShipEffect (_id, effectType, reactorBonus, effectName, effectDesc, pngPath) VALUES (248, 4, 1, 'Reactor Spike II', 'Extra reactor points in combat.', 'shipeffect_reactorspike.png');
INSERT INTO ShipEffect (_id, effectType, reactorBonus, effectName, effectDesc, pngPath) VALUES (249, 4, 2, 'Reactor Spike IV', 'Extra reactor points in combat.', 'shipeffect_reactorspike.png');
INSERT INTO ShipEffect (_id, effectType, reactorBonus, effectName, effectDesc, pngPath) VALUES (250, 4, 3, 'Reactor Spike V', 'Extra reactor points in combat.', 'shipeffect_reactorspike.png');
INSERT INTO ShipEffect (_id, effectType, defensiveBonus, initBonus, effectName, effectDesc, pngPath) VALUES (251, 4, 4, 1, 'ECCM Screen I', 'Jamming is countered before it bites.', 'shipeffect_eccm.png');
INSERT INTO ShipEffect (_id, effectType, defensiveBonus, initBonus, effectName, effectDesc, pngPath) VALUES (252, 4, 10, 1, 'ECCM Screen IV', 'Jamming is countered before it bites.', 'shipeffect_eccm.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, targetRule, effectName, effectDesc, pngPath) VALUES (253, 4, 10, 100, 'Interceptor Net I', 'Close-in guns swat craft, missiles and torpedoes.', 'shipeffect_ctak.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, targetRule, effectName, effectDesc, pngPath) VALUES (254, 4, 14, 100, 'Interceptor Net II', 'Close-in guns swat craft, missiles and torpedoes.', 'shipeffect_ctak.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, targetRule, effectName, effectDesc, pngPath) VALUES (255, 4, 25, 100, 'Interceptor Net IV', 'Close-in guns swat craft, missiles and torpedoes.', 'shipeffect_ctak.png');
INSERT INTO ShipEffect (_id, effectType, moveBonus, escapeBonus, effectName, effectDesc, pngPath) VALUES (256, 4, 1, 1, 'Peak Velocity I', 'The ship reaches peak velocity in moments.', 'shipeffect_velocity.png');
INSERT INTO ShipEffect (_id, effectType, moveBonus, escapeBonus, effectName, effectDesc, pngPath) VALUES (257, 4, 1, 1, 'Peak Velocity II', 'The ship reaches peak velocity in moments.', 'shipeffect_velocity.png');
INSERT INTO ShipEffect (_id, effectType, damageBonus, effectName, effectDesc, pngPath) VALUES (258, 4, 6, 'Pulse Boost I', 'Weapon pulses hit harder.', 'shipeffect_pulse.png');
INSERT INTO ShipEffect (_id, effectType, damageBonus, effectName, effectDesc, pngPath) VALUES (259, 4, 11, 'Pulse Boost III', 'Weapon pulses hit harder.', 'shipeffect_pulse.png');
INSERT INTO ShipEffect (_id, effectType, damageBonus, effectName, effectDesc, pngPath) VALUES (260, 4, 15, 'Pulse Boost IV', 'Weapon pulses hit harder.', 'shipeffect_pulse.png');
INSERT INTO ShipEffect (_id, effectType, damageBonus, effectName, effectDesc, pngPath) VALUES (261, 4, 19, 'Pulse Boost V', 'Weapon pulses hit harder.', 'shipeffect_pulse.png');
INSERT INTO ShipEffect (_id, effectType, critBonus, effectName, effectDesc, pngPath) VALUES (262, 4, 5, 'Weak-Point Analysis I', 'Sensors find the weak points of enemy hulls.', 'shipeffect_interlock.png');
INSERT INTO ShipEffect (_id, effectType, critBonus, effectName, effectDesc, pngPath) VALUES (263, 4, 7, 'Weak-Point Analysis II', 'Sensors find the weak points of enemy hulls.', 'shipeffect_interlock.png');
INSERT INTO ShipEffect (_id, effectType, critBonus, effectName, effectDesc, pngPath) VALUES (264, 4, 12, 'Weak-Point Analysis IV', 'Sensors find the weak points of enemy hulls.', 'shipeffect_interlock.png');

-- Crippling hits (weapon attack types 1 to 7) and boarding dread.
INSERT INTO ShipEffect (_id, effectType, critBonus, defensiveBonus, armorBonus, effectName, effectDesc, pngPath) VALUES (16, 2, -15, -10, -15, 'Shredded Superstructure', 'Autocannon fire has torn the hull open; every hit finds something vital.', 'shipeffect_shredded.png');
INSERT INTO ShipEffect (_id, effectType, reactorBonus, dotComponent, effectName, effectDesc, pngPath) VALUES (17, 2, -1, 3, 'Reactor Breach', 'Coolant vents from a cracked reactor housing.', 'shipeffect_reactor_breach.png');
INSERT INTO ShipEffect (_id, effectType, rangedAttackBonus, initBonus, effectName, effectDesc, pngPath) VALUES (18, 2, -15, -2, 'Sensor Blackout', 'The sensor masts are down; gunners fire on dead reckoning.', 'shipeffect_sensor_blackout.png');
INSERT INTO ShipEffect (_id, effectType, dotCrew, dotMorale, effectName, effectDesc, pngPath) VALUES (23, 1, 4, 4, 'Fires Aboard', 'Fires rage through the crew decks.', 'shipeffect_fires.png');
INSERT INTO ShipEffect (_id, effectType, armorBonus, dotComponent, effectName, effectDesc, pngPath) VALUES (24, 2, -10, 4, 'Hull Breach', 'Decks open to vacuum; compartments fail one by one.', 'shipeffect_hull_breach.png');
INSERT INTO ShipEffect (_id, effectType, armorBonus, moveBonus, dotComponent, effectName, effectDesc, pngPath) VALUES (25, 2, -20, -1, 6, 'Gravitic Shear', 'The keel twists under gravitic stress.', 'shipeffect_gravitic_shear.png');
INSERT INTO ShipEffect (_id, effectType, dotComponent, dotCrew, dotMorale, effectName, effectDesc, pngPath) VALUES (26, 1, 5, 8, 6, 'Plasma Firestorm', 'Burning plasma floods the ship; crew and systems cook.', 'shipeffect_plasma_storm.png');
INSERT INTO ShipEffect (_id, effectType, defensiveBonus, armorBonus, escapeBonus, effectName, effectDesc, pngPath) VALUES (27, 2, -15, -25, -2, 'Keel Fracture', 'The spine of the ship is cracked; she can barely manoeuvre.', 'shipeffect_keel_fracture.png');
INSERT INTO ShipEffect (_id, effectType, boardingBonus, rangedAttackBonus, dotMorale, effectName, effectDesc, pngPath) VALUES (55, 1, -3, -10, 8, 'Crippling Dread', 'A beaten crew fears the next boarding more than death.', 'shipeffect_dread.png');
INSERT INTO ShipEffect (_id, effectType, deflectionBonus, effectName, effectDesc, pngPath) VALUES (129, 2, -20, 'Shield Collapse', 'Deflector emitters are burnt out.', 'shipeffect_shield_collapse.png');
INSERT INTO ShipEffect (_id, effectType, moveBonus, escapeBonus, effectName, effectDesc, pngPath) VALUES (130, 2, -1, -2, 'Drive Damage', 'The void engines misfire; the helm answers late.', 'shipeffect_drive_damage.png');
INSERT INTO ShipEffect (_id, effectType, damageBonus, dotCrew, effectName, effectDesc, pngPath) VALUES (131, 1, -15, 2, 'Gun Deck Shredded', 'Gun crews work among wreckage and smoke.', 'shipeffect_gundeck.png');
INSERT INTO ShipEffect (_id, effectType, reactorBonus, dotComponent, effectName, effectDesc, pngPath) VALUES (132, 2, -1, 4, 'Engine Fire', 'Fire in the engine room starves the reactor.', 'shipeffect_engine_fire.png');

-- Buffs and debuffs for ship-combat and flight-plan talents (ids 28-54, 56-70).
INSERT INTO ShipEffect (_id, effectType, defensiveBonus, effectName, effectDesc, pngPath) VALUES (28, 7, 15, 'Evasive Pattern', 'The helm throws the ship into a jinking pattern.', 'shipeffect_evasive.png');
INSERT INTO ShipEffect (_id, effectType, rangedAttackBonus, effectName, effectDesc, pngPath) VALUES (29, 7, 15, 'Focused Fire', 'Gunners coordinate on a single aim point.', 'shipeffect_focus.png');
INSERT INTO ShipEffect (_id, effectType, reactorBonus, effectName, effectDesc, pngPath) VALUES (30, 7, 2, 'Overcharged Reactor', 'The reactor runs hot past its rating.', 'shipeffect_overcharge.png');
INSERT INTO ShipEffect (_id, effectType, dotComponent, dotCrew, effectName, effectDesc, pngPath) VALUES (31, 7, -25, -10, 'Damage Control', 'Repair crews stand ready at every bulkhead.', 'shipeffect_damage_control.png');
INSERT INTO ShipEffect (_id, effectType, deflectionBonus, effectName, effectDesc, pngPath) VALUES (32, 7, 15, 'Shield Harmonics', 'Deflectors are tuned to the enemy weapons.', 'shipeffect_harmonics.png');
INSERT INTO ShipEffect (_id, effectType, armorBonus, effectName, effectDesc, pngPath) VALUES (33, 7, 15, 'Braced Hull', 'Crew brace every frame and seal every hatch.', 'shipeffect_braced.png');
INSERT INTO ShipEffect (_id, effectType, moveBonus, escapeBonus, effectName, effectDesc, pngPath) VALUES (34, 7, 1, 2, 'Hard Burn', 'The engines push well past safe limits.', 'shipeffect_hard_burn.png');
INSERT INTO ShipEffect (_id, effectType, boardingBonus, effectName, effectDesc, pngPath) VALUES (35, 7, 3, 'Boarding Drill', 'Marines rehearse the assault in the airlocks.', 'shipeffect_boarding_drill.png');
INSERT INTO ShipEffect (_id, effectType, damageBonus, critBonus, effectName, effectDesc, pngPath) VALUES (36, 7, 10, 10, 'Called Shots', 'Gunners aim for reactors and bridges.', 'shipeffect_called_shots.png');
INSERT INTO ShipEffect (_id, effectType, dotMorale, initBonus, effectName, effectDesc, pngPath) VALUES (37, 7, -25, 2, 'Rally the Crew', 'The captain steadies frightened hands.', 'shipeffect_rally.png');
INSERT INTO ShipEffect (_id, effectType, craftAttackBonus, craftDefenseBonus, effectName, effectDesc, pngPath) VALUES (38, 7, 10, 20, 'Point Defense Net', 'Every light gun tracks incoming craft.', 'shipeffect_point_defense.png');
INSERT INTO ShipEffect (_id, effectType, escapeBonus, cloakBonus, effectName, effectDesc, pngPath) VALUES (39, 7, 1, 15, 'Silent Running', 'Emissions are cut to a whisper.', 'shipeffect_silent.png');
INSERT INTO ShipEffect (_id, effectType, radRes, voidRes, effectName, effectDesc, pngPath) VALUES (40, 7, 5, 3, 'Radiation Baffles', 'Shielding is routed around the crew decks.', 'shipeffect_baffles.png');
INSERT INTO ShipEffect (_id, effectType, rangedAttackBonus, effectName, effectDesc, pngPath) VALUES (41, 6, -15, 'Jamming', 'Enemy targeting is swamped with false echoes.', 'shipeffect_jamming.png');
INSERT INTO ShipEffect (_id, effectType, defensiveBonus, initBonus, effectName, effectDesc, pngPath) VALUES (42, 6, -10, -3, 'Sensor Ghosts', 'The enemy chases phantom contacts.', 'shipeffect_ghosts.png');
INSERT INTO ShipEffect (_id, effectType, reactorBonus, effectName, effectDesc, pngPath) VALUES (43, 6, -2, 'Reactor Tap', 'A boarding team has bled the enemy reactor.', 'shipeffect_reactor_tap.png');
INSERT INTO ShipEffect (_id, effectType, defensiveBonus, escapeBonus, effectName, effectDesc, pngPath) VALUES (44, 6, -15, -2, 'Tracking Beacon', 'A beacon clings to the enemy hull.', 'shipeffect_beacon.png');
INSERT INTO ShipEffect (_id, effectType, targetRule, effectName, effectDesc, pngPath) VALUES (45, 6, 10, 'Launch Lockdown', 'Hangar doors are jammed shut.', 'shipeffect_lockdown.png');
INSERT INTO ShipEffect (_id, effectType, deflectionBonus, effectName, effectDesc, pngPath) VALUES (46, 6, -15, 'Weakened Shields', 'Deflector output has been sapped.', 'shipeffect_weak_shields.png');
INSERT INTO ShipEffect (_id, effectType, boardingBonus, dotMorale, effectName, effectDesc, pngPath) VALUES (47, 6, -2, 5, 'Panic', 'Fear spreads through the enemy crew.', 'shipeffect_panic.png');
INSERT INTO ShipEffect (_id, effectType, armorBonus, effectName, effectDesc, pngPath) VALUES (48, 6, -15, 'Exposed Plating', 'Armor plates are torn loose.', 'shipeffect_exposed.png');
INSERT INTO ShipEffect (_id, effectType, dotComponent, dotCrew, effectName, effectDesc, pngPath) VALUES (49, 6, 3, 2, 'Strafing Run', 'Craft rake the hull from stem to stern.', 'shipeffect_strafing.png');
INSERT INTO ShipEffect (_id, effectType, craftAttackBonus, craftDefenseBonus, effectName, effectDesc, pngPath) VALUES (50, 5, 10, 15, 'Wing Formation', 'Craft fly in tight mutual cover.', 'shipeffect_wing.png');
INSERT INTO ShipEffect (_id, effectType, damageBonus, craftDamageBonus, effectName, effectDesc, pngPath) VALUES (51, 5, 15, 10, 'Attack Run', 'Craft press home their attack.', 'shipeffect_attack_run.png');
INSERT INTO ShipEffect (_id, effectType, defensiveBonus, craftMoveStatus, effectName, effectDesc, pngPath) VALUES (52, 5, 5, 10, 'Escort Screen', 'Craft shield the mother ship.', 'shipeffect_escort.png');
INSERT INTO ShipEffect (_id, effectType, craftDamageBonus, craftAttackBonus, effectName, effectDesc, pngPath) VALUES (53, 5, 15, 20, 'Interceptor Sweep', 'Craft hunt enemy craft first.', 'shipeffect_sweep.png');
INSERT INTO ShipEffect (_id, effectType, damageBonus, critBonus, effectName, effectDesc, pngPath) VALUES (54, 5, 20, 10, 'Bombing Run', 'Bombers line up on the enemy reactor.', 'shipeffect_bombing.png');
INSERT INTO ShipEffect (_id, effectType, voidBonus, voidDamage, effectName, effectDesc, pngPath) VALUES (56, 7, 15, 2, 'Void Charge', 'Weapons are charged with void energy.', 'shipeffect_void_charge.png');
INSERT INTO ShipEffect (_id, effectType, radBonus, radDamage, effectName, effectDesc, pngPath) VALUES (57, 7, 15, 2, 'Hot Loads', 'Rounds are laced with radioactive cores.', 'shipeffect_hot_loads.png');
INSERT INTO ShipEffect (_id, effectType, hullPoints, effectName, effectDesc, pngPath) VALUES (58, 7, 50, 'Emergency Repairs', 'Hull patches go on under fire.', 'shipeffect_patch.png');
INSERT INTO ShipEffect (_id, effectType, rangedAttackBonus, defensiveBonus, effectName, effectDesc, pngPath) VALUES (59, 7, 10, -5, 'Steady Helm', 'The pilot holds the ship steady for the gunners.', 'shipeffect_steady.png');
INSERT INTO ShipEffect (_id, effectType, rangedAttackBonus, escapeBonus, effectName, effectDesc, pngPath) VALUES (60, 7, -10, 3, 'Full Retreat', 'Every system is turned to breaking away.', 'shipeffect_retreat.png');
INSERT INTO ShipEffect (_id, effectType, boardingBonus, rangedAttackBonus, effectName, effectDesc, pngPath) VALUES (61, 6, -3, -10, 'Cowed', 'The enemy crew has lost heart.', 'shipeffect_cowed.png');
INSERT INTO ShipEffect (_id, effectType, moveBonus, effectName, effectDesc, pngPath) VALUES (62, 6, -1, 'Fouled Drive', 'The enemy drive chokes on its own exhaust.', 'shipeffect_fouled.png');
INSERT INTO ShipEffect (_id, effectType, dotCrew, radRes, effectName, effectDesc, pngPath) VALUES (63, 6, 3, -3, 'Irradiated', 'Radiation soaks the enemy decks.', 'shipeffect_irradiated.png');
INSERT INTO ShipEffect (_id, effectType, armorBonus, voidRes, effectName, effectDesc, pngPath) VALUES (64, 6, -10, -3, 'Void Scarred', 'Void fire has weakened the hull frames.', 'shipeffect_void_scarred.png');
INSERT INTO ShipEffect (_id, effectType, rangedAttackBonus, critBonus, effectName, effectDesc, pngPath) VALUES (65, 7, 10, 5, 'Targeting Uplink', 'Craft relay firing solutions to the gunners.', 'shipeffect_uplink.png');
INSERT INTO ShipEffect (_id, effectType, craftDefenseBonus, targetRule, effectName, effectDesc, pngPath) VALUES (66, 7, 25, 100, 'Flak Screen', 'A curtain of flak fills the space around the ship.', 'shipeffect_flak.png');
INSERT INTO ShipEffect (_id, effectType, craftMoveStatus, targetRule, effectName, effectDesc, pngPath) VALUES (67, 6, -10, 10, 'Crippled Hangar', 'The hangar is a wreck; nothing launches.', 'shipeffect_crippled_hangar.png');
INSERT INTO ShipEffect (_id, effectType, boardingBonus, dotMorale, initBonus, effectName, effectDesc, pngPath) VALUES (68, 7, 2, -15, 1, 'Inspired Crew', 'The crew would follow the captain anywhere.', 'shipeffect_inspired.png');
INSERT INTO ShipEffect (_id, effectType, armorBonus, targetRule, effectName, effectDesc, pngPath) VALUES (69, 7, 5, 1, 'Engine Shielding', 'Armor is shifted to cover the engines.', 'shipeffect_engine_shield.png');
INSERT INTO ShipEffect (_id, effectType, defensiveBonus, cloakBonus, effectName, effectDesc, pngPath) VALUES (70, 7, 10, 30, 'Cloaking Field', 'The ship fades from the enemy sensors.', 'shipeffect_cloak.png');

-- Captain traits that act on the ship (a trait names one by a negative effect id).
INSERT INTO ShipEffect (_id, effectType, cloakBonus, effectName, effectDesc, pngPath) VALUES (150, 3, 10, 'Smuggler''s Instinct', 'The captain knows every quiet lane.', 'shipeffect_trait_smuggler.png');
INSERT INTO ShipEffect (_id, effectType, defensiveBonus, escapeBonus, effectName, effectDesc, pngPath) VALUES (151, 3, 5, 1, 'Daredevil Pilot', 'The captain flies like there is no tomorrow.', 'shipeffect_trait_daredevil.png');
INSERT INTO ShipEffect (_id, effectType, rangedAttackBonus, effectName, effectDesc, pngPath) VALUES (152, 3, 5, 'Gunnery Veteran', 'The captain learned the trade behind a gun.', 'shipeffect_trait_gunnery.png');
INSERT INTO ShipEffect (_id, effectType, boardingBonus, dotMorale, effectName, effectDesc, pngPath) VALUES (153, 3, 1, -20, 'Iron Discipline', 'No one panics aboard this ship.', 'shipeffect_trait_discipline.png');
INSERT INTO ShipEffect (_id, effectType, jumpTime, engineSafety, effectName, effectDesc, pngPath) VALUES (154, 3, -10, 1, 'Careful Navigator', 'The captain plots every jump twice.', 'shipeffect_trait_navigator.png');
INSERT INTO ShipEffect (_id, effectType, salvage, effectName, effectDesc, pngPath) VALUES (155, 3, 2, 'Salvage Eye', 'The captain sees value in any wreck.', 'shipeffect_trait_salvage.png');
INSERT INTO ShipEffect (_id, effectType, patrol, blockade, effectName, effectDesc, pngPath) VALUES (156, 3, 2, 1, 'Patrol Veteran', 'The captain knows how patrols think.', 'shipeffect_trait_patrol.png');
INSERT INTO ShipEffect (_id, effectType, spy, effectName, effectDesc, pngPath) VALUES (157, 3, 2, 'Spymaster', 'The captain always has an ear in the port.', 'shipeffect_trait_spy.png');
INSERT INTO ShipEffect (_id, effectType, explorer, effectName, effectDesc, pngPath) VALUES (158, 3, 2, 'Pathfinder', 'The captain has walked a hundred alien worlds.', 'shipeffect_trait_explorer.png');
INSERT INTO ShipEffect (_id, effectType, moveBonus, engineSafety, effectName, effectDesc, pngPath) VALUES (159, 3, 1, -1, 'Reckless', 'The captain pushes the ship too hard.', 'shipeffect_trait_reckless.png');

-- Engines. Each one is built for one hull mass (designMass); the starport
-- only swaps an engine for another of the same mass. Ids 3 to 18 are the
-- stock engines of the sixteen hull masses, lightest first.
INSERT INTO ShipEngine (_id, actionPoints, moveCost, shipSpeed, shipAgile, mapFuelCost, combatFuelCost, designMass, safetyRating, pngPath, description, name) VALUES
  (3, 4, 1, 8, 9, 1, 0, 400, 4, 'engine_ion.png', 'Dependable and frugal rated for a 400-mass hull.', 'Void Engine M400'),
  (4, 4, 1, 8, 9, 1, 0, 550, 4, 'engine_ion.png', 'Dependable and frugal rated for a 550-mass hull.', 'Void Engine M550'),
  (5, 4, 1, 7, 8, 1, 0, 700, 4, 'engine_ion.png', 'Dependable and frugal rated for a 700-mass hull.', 'Void Engine M700'),
  (6, 4, 1, 7, 8, 1, 0, 850, 4, 'engine_ion.png', 'Dependable and frugal rated for a 850-mass hull.', 'Void Engine M850'),
  (7, 5, 1, 6, 7, 2, 1, 1000, 4, 'engine_ion.png', 'Dependable and frugal rated for a 1000-mass hull.', 'Void Engine M1000'),
  (8, 5, 1, 6, 7, 2, 2, 1200, 4, 'engine_ion.png', 'Dependable and frugal rated for a 1200-mass hull.', 'Void Engine M1200'),
  (9, 5, 2, 5, 6, 2, 2, 1450, 4, 'engine_ion.png', 'Dependable and frugal rated for a 1450-mass hull.', 'Void Engine M1450'),
  (10, 5, 2, 5, 6, 2, 2, 1750, 4, 'engine_ion.png', 'Dependable and frugal rated for a 1750-mass hull.', 'Void Engine M1750'),
  (11, 6, 2, 4, 5, 3, 2, 2400, 5, 'engine_ion.png', 'Dependable and frugal rated for a 2400-mass hull.', 'Void Engine M2400'),
  (12, 6, 2, 4, 5, 3, 2, 2900, 5, 'engine_ion.png', 'Dependable and frugal rated for a 2900-mass hull.', 'Void Engine M2900'),
  (13, 6, 2, 3, 4, 3, 3, 3400, 5, 'engine_ion.png', 'Dependable and frugal rated for a 3400-mass hull.', 'Void Engine M3400'),
  (14, 6, 2, 3, 4, 3, 3, 5000, 5, 'engine_ion.png', 'Dependable and frugal rated for a 5000-mass hull.', 'Void Engine M5000'),
  (15, 7, 3, 2, 3, 4, 3, 6000, 5, 'engine_ion.png', 'Dependable and frugal rated for a 6000-mass hull.', 'Void Engine M6000'),
  (16, 7, 3, 2, 3, 4, 3, 7000, 5, 'engine_ion.png', 'Dependable and frugal rated for a 7000-mass hull.', 'Void Engine M7000'),
  (17, 7, 3, 1, 2, 4, 3, 8000, 5, 'engine_ion.png', 'Dependable and frugal rated for a 8000-mass hull.', 'Void Engine M8000'),
  (18, 7, 3, 1, 2, 4, 4, 9000, 5, 'engine_ion.png', 'Dependable and frugal rated for a 9000-mass hull.', 'Void Engine M9000'),
  (19, 6, 1, 10, 11, 1, 0, 400, 6, 'engine_vortex.png', 'Built to military tolerances rated for a 400-mass hull.', 'Military Void Engine M400'),
  (20, 5, 1, 9, 10, 1, 0, 550, 5, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 550-mass hull.', 'Tuned Void Engine M550'),
  (21, 7, 1, 11, 12, 1, 0, 550, 7, 'engine_singularity.png', 'A racing engine that drinks power rated for a 550-mass hull.', 'Racing Void Engine M550'),
  (22, 5, 1, 8, 9, 1, 0, 700, 5, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 700-mass hull.', 'Tuned Void Engine M700'),
  (23, 5, 1, 8, 9, 1, 0, 850, 5, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 850-mass hull.', 'Tuned Void Engine M850'),
  (24, 8, 1, 11, 12, 1, 0, 850, 8, 'engine_singularity.png', 'The finest engine money can buy rated for a 850-mass hull.', 'Apex Void Engine M850'),
  (25, 6, 1, 7, 8, 2, 1, 1000, 5, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 1000-mass hull.', 'Tuned Void Engine M1000'),
  (26, 8, 1, 9, 10, 1, 0, 1000, 7, 'engine_singularity.png', 'A racing engine that drinks power rated for a 1000-mass hull.', 'Racing Void Engine M1000'),
  (27, 6, 1, 7, 8, 2, 2, 1200, 5, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 1200-mass hull.', 'Tuned Void Engine M1200'),
  (28, 7, 1, 8, 9, 1, 1, 1200, 6, 'engine_vortex.png', 'Built to military tolerances rated for a 1200-mass hull.', 'Military Void Engine M1200'),
  (29, 9, 1, 10, 11, 1, 1, 1200, 8, 'engine_singularity.png', 'The finest engine money can buy rated for a 1200-mass hull.', 'Apex Void Engine M1200'),
  (30, 8, 1, 9, 10, 1, 1, 1200, 7, 'engine_singularity.png', 'A racing engine that drinks power rated for a 1200-mass hull.', 'Racing Void Engine M1200'),
  (31, 9, 1, 10, 11, 1, 1, 1200, 8, 'engine_singularity.png', 'The finest engine money can buy rated for a 1200-mass hull.', 'Apex Void Engine M1200'),
  (32, 6, 2, 6, 7, 2, 2, 1450, 5, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 1450-mass hull.', 'Tuned Void Engine M1450'),
  (33, 9, 2, 9, 10, 1, 1, 1450, 8, 'engine_singularity.png', 'The finest engine money can buy rated for a 1450-mass hull.', 'Apex Void Engine M1450'),
  (34, 5, 2, 5, 6, 2, 2, 1750, 4, 'engine_ion.png', 'Dependable and frugal rated for a 1750-mass hull.', 'Void Engine M1750'),
  (35, 6, 2, 6, 7, 2, 2, 1750, 5, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 1750-mass hull.', 'Tuned Void Engine M1750'),
  (36, 6, 2, 6, 7, 2, 2, 1750, 5, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 1750-mass hull.', 'Tuned Void Engine M1750'),
  (37, 8, 2, 8, 9, 1, 1, 1750, 7, 'engine_singularity.png', 'A racing engine that drinks power rated for a 1750-mass hull.', 'Racing Void Engine M1750'),
  (38, 7, 2, 5, 6, 3, 2, 2400, 6, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 2400-mass hull.', 'Tuned Void Engine M2400'),
  (39, 9, 2, 7, 8, 2, 1, 2400, 8, 'engine_singularity.png', 'A racing engine that drinks power rated for a 2400-mass hull.', 'Racing Void Engine M2400'),
  (40, 7, 2, 5, 6, 3, 2, 2900, 6, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 2900-mass hull.', 'Tuned Void Engine M2900'),
  (41, 10, 2, 8, 9, 2, 1, 2900, 9, 'engine_singularity.png', 'The finest engine money can buy rated for a 2900-mass hull.', 'Apex Void Engine M2900'),
  (42, 7, 2, 4, 5, 3, 3, 3400, 6, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 3400-mass hull.', 'Tuned Void Engine M3400'),
  (43, 10, 2, 7, 8, 2, 2, 3400, 9, 'engine_singularity.png', 'The finest engine money can buy rated for a 3400-mass hull.', 'Apex Void Engine M3400'),
  (44, 7, 2, 4, 5, 3, 3, 5000, 6, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 5000-mass hull.', 'Tuned Void Engine M5000'),
  (45, 9, 2, 6, 7, 2, 2, 5000, 8, 'engine_singularity.png', 'A racing engine that drinks power rated for a 5000-mass hull.', 'Racing Void Engine M5000'),
  (46, 8, 3, 3, 4, 4, 3, 6000, 6, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 6000-mass hull.', 'Tuned Void Engine M6000'),
  (47, 8, 3, 3, 4, 4, 3, 7000, 6, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 7000-mass hull.', 'Tuned Void Engine M7000'),
  (48, 10, 3, 5, 6, 3, 2, 7000, 8, 'engine_singularity.png', 'A racing engine that drinks power rated for a 7000-mass hull.', 'Racing Void Engine M7000'),
  (49, 8, 3, 2, 3, 4, 3, 8000, 6, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 8000-mass hull.', 'Tuned Void Engine M8000'),
  (50, 10, 3, 4, 5, 3, 2, 8000, 8, 'engine_singularity.png', 'A racing engine that drinks power rated for a 8000-mass hull.', 'Racing Void Engine M8000'),
  (51, 8, 3, 2, 3, 4, 4, 9000, 6, 'engine_fusion.png', 'Tuned for a quicker burn rated for a 9000-mass hull.', 'Tuned Void Engine M9000'),
  (52, 11, 3, 5, 6, 3, 3, 9000, 9, 'engine_singularity.png', 'The finest engine money can buy rated for a 9000-mass hull.', 'Apex Void Engine M9000');

-- Ship weapons: one row per weapon component and per small-craft weapon.
-- attackType picks the crippling effects (1 autocannon, 2 lance, 3 plasma,
-- 4 railgun, 5 gravity, 6 missile, 7 torpedo); ap is the reactor points a
-- shot costs; range is the best range (1 close to 5 long).
-- Row 1 is the ceremonial salute gun of port parades: it has no combat
-- range and no component or craft carries it.
INSERT INTO ShipWeapon (_id, weaponType, damage, damageDice, range, pngPath, hudPngPath, weaponName, level) VALUES
  (1, 1, 0, 0, NULL, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 'Salute Gun', 1);

INSERT INTO ShipWeapon (_id, weaponType, damage, damageDice, winTies, baseToHitCraft, range, attackType, pngPath, hudPngPath, sound2, ap, sound, accuracy, priority, weaponName, level, critChance, effectChance, radDamage, voidDamage) VALUES
  (2, 1, 4, 5, 0, 30, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 1, 40, 10, 1, 'Improved Autocannon', 2, 7, 7, 0, 0),
  (3, 1, 3, 4, 0, 25, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 1, 40, 5, 1, 'Standard Autocannon', 1, 5, 5, 0, 0),
  (4, 1, 3, 4, 0, 25, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 1, 40, 5, 1, 'Rugged Autocannon', 1, 5, 5, 0, 0),
  (5, 1, 7, 10, 1, 40, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 1, 40, 20, 1, 'Elite Autocannon', 4, 11, 11, 0, 0),
  (6, 1, 7, 10, 1, 40, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 1, 40, 20, 1, 'Masterwork Autocannon', 4, 11, 11, 0, 0),
  (7, 1, 7, 10, 1, 40, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 1, 40, 20, 1, 'Prototype Autocannon', 4, 11, 11, 0, 0),
  (8, 1, 9, 12, 1, 45, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 1, 40, 25, 1, 'Legendary Autocannon', 5, 13, 13, 0, 0),
  (9, 1, 4, 5, 0, 30, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 1, 40, 10, 1, 'Reinforced Autocannon', 2, 7, 7, 0, 0),
  (10, 1, 7, 10, 1, 40, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 1, 40, 20, 1, 'Sovereign Autocannon', 4, 11, 11, 0, 0),
  (11, 1, 9, 12, 1, 45, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 1, 40, 25, 1, 'Paragon Autocannon', 5, 13, 13, 0, 0),
  (12, 2, 6, 6, 0, 5, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 2, 42, 5, 2, 'Standard Lance', 1, 6, 10, 0, 0),
  (13, 2, 8, 8, 0, 10, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 2, 42, 10, 2, 'Improved Lance', 2, 8, 12, 0, 0),
  (14, 2, 11, 11, 1, 15, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 2, 42, 15, 2, 'Advanced Lance', 3, 10, 14, 0, 0),
  (15, 2, 15, 15, 1, 20, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 2, 42, 20, 2, 'Elite Lance', 4, 12, 16, 0, 0),
  (16, 2, 19, 19, 1, 25, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 2, 42, 25, 2, 'Legendary Lance', 5, 14, 18, 0, 0),
  (17, 2, 19, 19, 1, 25, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 2, 42, 25, 2, 'Paragon Lance', 5, 14, 18, 0, 0),
  (18, 6, 4, 5, 0, 5, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 1, 41, 5, 6, 'Standard Missile Launcher', 1, 8, 8, 0, 0),
  (19, 6, 5, 7, 0, 10, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 1, 41, 10, 6, 'Improved Missile Launcher', 2, 10, 10, 0, 0),
  (20, 6, 7, 9, 1, 15, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 1, 41, 15, 6, 'Advanced Missile Launcher', 3, 12, 12, 0, 0),
  (21, 6, 10, 12, 1, 20, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 1, 41, 20, 6, 'Elite Missile Launcher', 4, 14, 14, 0, 0),
  (22, 3, 7, 6, 0, 5, 2, 3, 'weapon_plasma.png', 'hud_weapon_plasma.png', 53, 2, 43, 5, 3, 'Standard Plasma Cannon', 1, 5, 12, 1, 0),
  (23, 3, 9, 8, 0, 10, 2, 3, 'weapon_plasma.png', 'hud_weapon_plasma.png', 53, 2, 43, 10, 3, 'Improved Plasma Cannon', 2, 7, 14, 2, 0),
  (24, 3, 17, 15, 1, 20, 2, 3, 'weapon_plasma.png', 'hud_weapon_plasma.png', 53, 2, 43, 20, 3, 'Elite Plasma Cannon', 4, 11, 18, 4, 0),
  (25, 3, 22, 19, 1, 25, 2, 3, 'weapon_plasma.png', 'hud_weapon_plasma.png', 53, 2, 43, 25, 3, 'Legendary Plasma Cannon', 5, 13, 20, 5, 0),
  (26, 4, 6, 5, 0, 5, 4, 4, 'weapon_railgun.png', 'hud_weapon_railgun.png', 54, 2, 44, 5, 4, 'Standard Railgun', 1, 10, 8, 0, 0),
  (27, 4, 8, 7, 0, 10, 4, 4, 'weapon_railgun.png', 'hud_weapon_railgun.png', 54, 2, 44, 10, 4, 'Improved Railgun', 2, 12, 10, 0, 0),
  (28, 4, 11, 9, 1, 15, 4, 4, 'weapon_railgun.png', 'hud_weapon_railgun.png', 54, 2, 44, 15, 4, 'Advanced Railgun', 3, 14, 12, 0, 0),
  (29, 4, 15, 12, 1, 20, 4, 4, 'weapon_railgun.png', 'hud_weapon_railgun.png', 54, 2, 44, 20, 4, 'Elite Railgun', 4, 16, 14, 0, 0),
  (30, 7, 12, 12, 0, 5, 5, 7, 'weapon_torpedo.png', 'hud_weapon_torpedo.png', 55, 3, 45, 5, 7, 'Standard Torpedo Tubes', 1, 10, 15, 0, 0),
  (31, 7, 22, 22, 1, 15, 5, 7, 'weapon_torpedo.png', 'hud_weapon_torpedo.png', 55, 3, 45, 15, 7, 'Advanced Torpedo Tubes', 3, 14, 19, 0, 0),
  (32, 7, 22, 22, 1, 15, 5, 7, 'weapon_torpedo.png', 'hud_weapon_torpedo.png', 55, 3, 45, 15, 7, 'Military Torpedo Tubes', 3, 14, 19, 0, 0),
  (33, 7, 30, 30, 1, 20, 5, 7, 'weapon_torpedo.png', 'hud_weapon_torpedo.png', 55, 3, 45, 20, 7, 'Elite Torpedo Tubes', 4, 16, 21, 0, 0),
  (34, 7, 38, 38, 1, 25, 5, 7, 'weapon_torpedo.png', 'hud_weapon_torpedo.png', 55, 3, 45, 25, 7, 'Legendary Torpedo Tubes', 5, 18, 23, 0, 0),
  (35, 7, 22, 22, 1, 15, 5, 7, 'weapon_torpedo.png', 'hud_weapon_torpedo.png', 55, 3, 45, 15, 7, 'Precision Torpedo Tubes', 3, 14, 19, 0, 0),
  (36, 7, 12, 12, 0, 5, 5, 7, 'weapon_torpedo.png', 'hud_weapon_torpedo.png', 55, 3, 45, 5, 7, 'Rugged Torpedo Tubes', 1, 10, 15, 0, 0),
  (37, 7, 16, 16, 0, 10, 5, 7, 'weapon_torpedo.png', 'hud_weapon_torpedo.png', 55, 3, 45, 10, 7, 'Improved Torpedo Tubes', 2, 12, 17, 0, 0),
  (38, 5, 10, 10, 0, 5, 3, 5, 'weapon_gravity.png', 'hud_weapon_gravity.png', 56, 3, 46, 5, 5, 'Standard Gravcannon', 1, 8, 15, 0, 1),
  (39, 5, 14, 14, 0, 10, 3, 5, 'weapon_gravity.png', 'hud_weapon_gravity.png', 56, 3, 46, 10, 5, 'Improved Gravcannon', 2, 10, 17, 0, 2),
  (40, 5, 19, 19, 1, 15, 3, 5, 'weapon_gravity.png', 'hud_weapon_gravity.png', 56, 3, 46, 15, 5, 'Advanced Gravcannon', 3, 12, 19, 0, 3),
  (41, 5, 25, 25, 1, 20, 3, 5, 'weapon_gravity.png', 'hud_weapon_gravity.png', 56, 3, 46, 20, 5, 'Elite Gravcannon', 4, 14, 21, 0, 4),
  (42, 1, 5, 6, 0, 25, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 2, 40, 5, 1, 'Standard Autocannon Battery', 1, 6, 6, 0, 0),
  (43, 1, 5, 6, 0, 25, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 2, 40, 5, 1, 'Rugged Autocannon Battery', 1, 6, 6, 0, 0),
  (44, 1, 7, 8, 0, 30, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 2, 40, 10, 1, 'Improved Autocannon Battery', 2, 8, 8, 0, 0),
  (45, 1, 7, 8, 0, 30, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 2, 40, 10, 1, 'Reinforced Autocannon Battery', 2, 8, 8, 0, 0),
  (46, 1, 9, 11, 1, 35, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 2, 40, 15, 1, 'Advanced Autocannon Battery', 3, 10, 10, 0, 0),
  (47, 1, 12, 15, 1, 40, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 2, 40, 20, 1, 'Elite Autocannon Battery', 4, 12, 12, 0, 0),
  (48, 1, 16, 19, 1, 45, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 2, 40, 25, 1, 'Legendary Autocannon Battery', 5, 14, 14, 0, 0),
  (49, 1, 9, 11, 1, 35, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 2, 40, 15, 1, 'Military Autocannon Battery', 3, 10, 10, 0, 0),
  (50, 1, 12, 15, 1, 40, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 2, 40, 20, 1, 'Masterwork Autocannon Battery', 4, 12, 12, 0, 0),
  (51, 1, 16, 19, 1, 45, 1, 1, 'weapon_autocannon.png', 'hud_weapon_autocannon.png', 50, 2, 40, 25, 1, 'Paragon Autocannon Battery', 5, 14, 14, 0, 0),
  (52, 6, 6, 8, 0, 5, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 2, 41, 5, 6, 'Standard Missile Rack', 1, 8, 10, 0, 0),
  (53, 6, 6, 8, 0, 5, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 2, 41, 5, 6, 'Rugged Missile Rack', 1, 8, 10, 0, 0),
  (54, 6, 19, 25, 1, 25, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 2, 41, 25, 6, 'Legendary Missile Rack', 5, 16, 18, 0, 0),
  (55, 6, 8, 11, 0, 10, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 2, 41, 10, 6, 'Improved Missile Rack', 2, 10, 12, 0, 0),
  (56, 6, 11, 15, 1, 15, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 2, 41, 15, 6, 'Advanced Missile Rack', 3, 12, 14, 0, 0),
  (57, 6, 15, 20, 1, 20, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 2, 41, 20, 6, 'Elite Missile Rack', 4, 14, 16, 0, 0),
  (58, 6, 15, 20, 1, 20, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 2, 41, 20, 6, 'Masterwork Missile Rack', 4, 14, 16, 0, 0),
  (59, 6, 19, 25, 1, 25, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 2, 41, 25, 6, 'Paragon Missile Rack', 5, 16, 18, 0, 0),
  (60, 6, 8, 11, 0, 10, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 2, 41, 10, 6, 'Reinforced Missile Rack', 2, 10, 12, 0, 0),
  (61, 6, 11, 15, 1, 15, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 2, 41, 15, 6, 'Military Missile Rack', 3, 12, 14, 0, 0),
  (62, 6, 15, 20, 1, 20, 4, 6, 'weapon_missile.png', 'hud_weapon_missile.png', 51, 2, 41, 20, 6, 'Prototype Missile Rack', 4, 14, 16, 0, 0),
  (63, 3, 11, 10, 0, 5, 2, 3, 'weapon_plasma.png', 'hud_weapon_plasma.png', 53, 3, 43, 5, 3, 'Standard Heavy Plasma Cannon', 1, 6, 14, 1, 0),
  (64, 3, 20, 19, 1, 15, 2, 3, 'weapon_plasma.png', 'hud_weapon_plasma.png', 53, 3, 43, 15, 3, 'Advanced Heavy Plasma Cannon', 3, 10, 18, 3, 0),
  (65, 3, 27, 25, 1, 20, 2, 3, 'weapon_plasma.png', 'hud_weapon_plasma.png', 53, 3, 43, 20, 3, 'Elite Heavy Plasma Cannon', 4, 12, 20, 4, 0),
  (66, 3, 27, 25, 1, 20, 2, 3, 'weapon_plasma.png', 'hud_weapon_plasma.png', 53, 3, 43, 20, 3, 'Masterwork Heavy Plasma Cannon', 4, 12, 20, 4, 0),
  (67, 3, 35, 32, 1, 25, 2, 3, 'weapon_plasma.png', 'hud_weapon_plasma.png', 53, 3, 43, 25, 3, 'Legendary Heavy Plasma Cannon', 5, 14, 22, 5, 0),
  (68, 3, 35, 32, 1, 25, 2, 3, 'weapon_plasma.png', 'hud_weapon_plasma.png', 53, 3, 43, 25, 3, 'Paragon Heavy Plasma Cannon', 5, 14, 22, 5, 0),
  (69, 4, 10, 8, 0, 5, 5, 4, 'weapon_railgun.png', 'hud_weapon_railgun.png', 54, 3, 44, 5, 4, 'Standard Heavy Railgun', 1, 12, 10, 0, 0),
  (70, 4, 14, 11, 0, 10, 5, 4, 'weapon_railgun.png', 'hud_weapon_railgun.png', 54, 3, 44, 10, 4, 'Improved Heavy Railgun', 2, 14, 12, 0, 0),
  (71, 4, 19, 15, 1, 15, 5, 4, 'weapon_railgun.png', 'hud_weapon_railgun.png', 54, 3, 44, 15, 4, 'Advanced Heavy Railgun', 3, 16, 14, 0, 0),
  (72, 4, 25, 20, 1, 20, 5, 4, 'weapon_railgun.png', 'hud_weapon_railgun.png', 54, 3, 44, 20, 4, 'Elite Heavy Railgun', 4, 18, 16, 0, 0),
  (73, 2, 10, 10, 0, 5, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 3, 42, 5, 2, 'Standard Lance Array', 1, 7, 12, 0, 0),
  (74, 2, 14, 14, 0, 10, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 3, 42, 10, 2, 'Improved Lance Array', 2, 9, 14, 0, 0),
  (75, 2, 14, 14, 0, 10, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 3, 42, 10, 2, 'Reinforced Lance Array', 2, 9, 14, 0, 0),
  (76, 2, 19, 19, 1, 15, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 3, 42, 15, 2, 'Advanced Lance Array', 3, 11, 16, 0, 0),
  (77, 2, 25, 25, 1, 20, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 3, 42, 20, 2, 'Elite Lance Array', 4, 13, 18, 0, 0),
  (78, 2, 32, 32, 1, 25, 3, 2, 'weapon_lance.png', 'hud_weapon_lance.png', 52, 3, 42, 25, 2, 'Legendary Lance Array', 5, 15, 20, 0, 0),
  (79, 1, 11, 11, 0, 30, 1, 1, 'weapon_craft_1.png', 'hud_weapon_craft_1.png', 51, 1, 41, 20, 1, 'Interceptor Cannon Mk 5', 5, 10, 14, 0, 0),
  (80, 1, 9, 9, 0, 30, 1, 1, 'weapon_craft_1.png', 'hud_weapon_craft_1.png', 51, 1, 41, 17, 1, 'Interceptor Cannon Mk 4', 4, 9, 12, 0, 0),
  (81, 1, 7, 7, 0, 30, 1, 1, 'weapon_craft_1.png', 'hud_weapon_craft_1.png', 51, 1, 41, 14, 1, 'Interceptor Cannon Mk 3', 3, 8, 10, 0, 0),
  (82, 1, 5, 5, 0, 30, 1, 1, 'weapon_craft_1.png', 'hud_weapon_craft_1.png', 51, 1, 41, 11, 1, 'Interceptor Cannon Mk 2', 2, 7, 8, 0, 0),
  (83, 1, 3, 3, 0, 30, 1, 1, 'weapon_craft_1.png', 'hud_weapon_craft_1.png', 51, 1, 41, 8, 1, 'Interceptor Cannon Mk 1', 1, 6, 6, 0, 0),
  (84, 8, 16, 16, 0, 5, 3, 7, 'weapon_craft_8.png', 'hud_weapon_craft_8.png', 58, 1, 48, 20, 8, 'HK Torpedo Mk 5', 5, 10, 14, 0, 0),
  (85, 8, 14, 14, 0, 5, 3, 7, 'weapon_craft_8.png', 'hud_weapon_craft_8.png', 58, 1, 48, 17, 8, 'HK Torpedo Mk 4', 4, 9, 12, 0, 0),
  (86, 8, 12, 12, 0, 5, 3, 7, 'weapon_craft_8.png', 'hud_weapon_craft_8.png', 58, 1, 48, 14, 8, 'HK Torpedo Mk 3', 3, 8, 10, 0, 0),
  (87, 8, 10, 10, 0, 5, 3, 7, 'weapon_craft_8.png', 'hud_weapon_craft_8.png', 58, 1, 48, 11, 8, 'HK Torpedo Mk 2', 2, 7, 8, 0, 0),
  (88, 8, 8, 8, 0, 5, 3, 7, 'weapon_craft_8.png', 'hud_weapon_craft_8.png', 58, 1, 48, 8, 8, 'HK Torpedo Mk 1', 1, 6, 6, 0, 0),
  (89, 10, 10, 11, 0, 5, 2, 6, 'weapon_craft_10.png', 'hud_weapon_craft_10.png', 60, 1, 50, 20, 10, 'Shrike Rockets Mk 5', 5, 10, 14, 0, 0),
  (90, 10, 8, 9, 0, 5, 2, 6, 'weapon_craft_10.png', 'hud_weapon_craft_10.png', 60, 1, 50, 17, 10, 'Shrike Rockets Mk 4', 4, 9, 12, 0, 0),
  (91, 10, 6, 7, 0, 5, 2, 6, 'weapon_craft_10.png', 'hud_weapon_craft_10.png', 60, 1, 50, 14, 10, 'Shrike Rockets Mk 3', 3, 8, 10, 0, 0),
  (92, 10, 4, 5, 0, 5, 2, 6, 'weapon_craft_10.png', 'hud_weapon_craft_10.png', 60, 1, 50, 11, 10, 'Shrike Rockets Mk 2', 2, 7, 8, 0, 0),
  (93, 10, 2, 3, 0, 5, 2, 6, 'weapon_craft_10.png', 'hud_weapon_craft_10.png', 60, 1, 50, 8, 10, 'Shrike Rockets Mk 1', 1, 6, 6, 0, 0),
  (94, 9, 16, 14, 0, 5, 2, 5, 'weapon_craft_9.png', 'hud_weapon_craft_9.png', 59, 1, 49, 17, 9, 'Kados Bomb Mk 4', 4, 9, 12, 0, 0),
  (95, 8, 12, 12, 0, 5, 3, 7, 'weapon_craft_8.png', 'hud_weapon_craft_8.png', 58, 1, 48, 14, 8, 'Xeno HK Torpedo Mk 3', 3, 8, 10, 3, 0),
  (96, 10, 6, 7, 0, 5, 2, 6, 'weapon_craft_10.png', 'hud_weapon_craft_10.png', 60, 1, 50, 14, 10, 'Xeno Shrike Rockets Mk 3', 3, 8, 10, 0, 3);

-- Ship components. componentType: 1 bridge, 2 cargo, 3 engine, 4 weapon,
-- 5 living space, 6 medical, 7 launch bay, 8 structural, 9 hyperwarp drive,
-- 10 weapons locker (shipWeaponId is then the personal Weapon groupId it
-- stocks), 11 sensors, 12 ship booster, 13 cabins and cells, 14 fuel,
-- 15-18 exploration, 19 fuel reclamation, 20-22 orbital operations, 24 profit
-- booster, 25 hangar, 26 offensive booster, 27 mass reducer. componentSize
-- 1 small, 2 medium, 3 large. Every id of the opponent fit-out table is a
-- family: a default and its upgrades share type and size; componentLevel is
-- the highest upgrade tier at which the table offers the component.
-- Bridges.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (1, 2, 1, 'Standard Bridge', 'Command deck with helm, navigation and the captain''s quarters.', 'comp_bridge_1.png', 1, 0, 5, 5, 0, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 65, 150, 110, 110, 20, 1, 2, 1, 0, 0, 0, 0, 0, 0),
  (300, 2, 1, 'Improved Bridge', 'Command deck with helm, navigation and the captain''s quarters.', 'comp_bridge_2.png', 2, 0, 5, 5, 0, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 66, 0, 0, 200, 1500, 140, 120, 33, 1, 2, 1, 0, 0, 2, 0, 0, 0),
  (301, 2, 1, 'Advanced Battle Bridge', 'Command deck with helm, navigation and the captain''s quarters.', 'comp_bridge_3.png', 3, 0, 5, 5, 1, 0, 2, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 72, 0, 0, 500, 4500, 170, 130, 51, 4, 2, 1, 0, 0, 4, 0, 0, 0),
  (302, 2, 1, 'Elite Battle Bridge', 'Command deck with helm, navigation and the captain''s quarters.', 'comp_bridge_4.png', 4, 0, 5, 5, 1, 0, 2, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 78, 0, 0, 1250, 12000, 200, 140, 80, 4, 2, 1, 0, 0, 6, 0, 0, 0),
  (478, 2, 1, 'Legendary Capital Bridge', 'Command deck with helm, navigation and the captain''s quarters.', 'comp_bridge_5.png', 5, 0, 5, 5, 0, 0, 2, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 84, 0, 0, 2750, 27000, 230, 150, 127, 3, 2, 1, 0, 0, 8, 0, 0, 0),
  (537, 2, 1, 'Advanced Capital Bridge', 'Command deck with helm, navigation and the captain''s quarters.', 'comp_bridge_3.png', 3, 0, 5, 5, 0, 0, 2, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 72, 0, 0, 500, 4500, 170, 130, 51, 3, 2, 1, 0, 0, 4, 0, 0, 0),
  (579, 2, 1, 'Elite Capital Bridge', 'Command deck with helm, navigation and the captain''s quarters.', 'comp_bridge_4.png', 4, 0, 5, 5, 0, 0, 2, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 78, 0, 0, 1250, 12000, 200, 140, 80, 3, 2, 1, 0, 0, 6, 0, 0, 0);

-- Void engines (one family per hull mass).
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (330, 2, 3, 'Standard Void Engine M400', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 3, 0, 60, 100, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (331, 2, 3, 'Standard Void Engine M550', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 82, 4, 0, 61, 110, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (332, 2, 3, 'Standard Void Engine M700', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 105, 5, 0, 62, 120, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (333, 2, 3, 'Standard Void Engine M850', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 128, 6, 0, 63, 130, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (334, 2, 3, 'Standard Void Engine M1000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 150, 7, 0, 64, 140, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (335, 2, 3, 'Standard Void Engine M1200', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 180, 8, 0, 65, 150, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (336, 2, 3, 'Standard Void Engine M1450', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 218, 9, 0, 66, 160, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (337, 2, 3, 'Standard Void Engine M1750', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 262, 10, 0, 67, 170, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (338, 2, 3, 'Standard Void Engine M2400', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 315, 11, 0, 68, 180, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (339, 2, 3, 'Standard Void Engine M2900', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 375, 12, 0, 69, 190, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (340, 2, 3, 'Rugged Void Engine M1750', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 262, 34, 0, 67, 170, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (341, 2, 3, 'Standard Void Engine M3400', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 450, 13, 0, 70, 200, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (342, 2, 3, 'Standard Void Engine M5000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 540, 14, 0, 71, 210, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (343, 2, 3, 'Standard Void Engine M6000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 660, 15, 0, 72, 220, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (344, 2, 3, 'Standard Void Engine M7000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 810, 16, 0, 73, 230, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (345, 2, 3, 'Improved Void Engine M1200', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 171, 27, 0, 200, 1500, 140, 120, 33, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (346, 2, 3, 'Standard Void Engine M8000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1020, 17, 0, 74, 240, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (347, 2, 3, 'Standard Void Engine M9000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_1.png', 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1275, 18, 0, 75, 250, 110, 110, 20, 38, 2, 2, 0, 0, 0, 0, 0, 0),
  (402, 2, 3, 'Advanced Void Engine M400', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_3.png', 3, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 54, 19, 0, 350, 3000, 170, 130, 47, 38, 2, 2, 0, 0, 4, 0, 0, 0),
  (403, 2, 3, 'Improved Void Engine M550', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 78, 20, 0, 160, 1100, 140, 120, 32, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (404, 2, 3, 'Improved Void Engine M700', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 22, 0, 170, 1200, 140, 120, 33, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (405, 2, 3, 'Improved Void Engine M850', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 121, 23, 0, 180, 1300, 140, 120, 33, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (406, 2, 3, 'Improved Void Engine M1000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 142, 25, 0, 190, 1400, 140, 120, 33, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (407, 2, 3, 'Advanced Void Engine M1200', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_3.png', 3, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 162, 28, 0, 500, 4500, 170, 130, 51, 38, 2, 2, 0, 0, 4, 0, 0, 0),
  (408, 2, 3, 'Improved Void Engine M1450', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 207, 32, 0, 210, 1600, 140, 120, 34, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (409, 2, 3, 'Improved Void Engine M1750', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 249, 35, 0, 220, 1700, 140, 120, 34, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (410, 2, 3, 'Improved Void Engine M2400', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 299, 38, 0, 230, 1800, 140, 120, 34, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (411, 2, 3, 'Improved Void Engine M2900', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 356, 40, 0, 240, 1900, 140, 120, 34, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (412, 2, 3, 'Reinforced Void Engine M1750', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 249, 36, 0, 220, 1700, 140, 120, 34, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (413, 2, 3, 'Improved Void Engine M3400', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 428, 42, 0, 250, 2000, 140, 120, 35, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (414, 2, 3, 'Improved Void Engine M5000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 513, 44, 0, 260, 2100, 140, 120, 35, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (415, 2, 3, 'Improved Void Engine M6000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 627, 46, 0, 270, 2200, 140, 120, 35, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (416, 2, 3, 'Improved Void Engine M7000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 770, 47, 0, 280, 2300, 140, 120, 35, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (417, 2, 3, 'Legendary Void Engine M1200', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_5.png', 5, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 144, 29, 0, 2750, 27000, 230, 150, 127, 38, 2, 2, 0, 0, 8, 0, 0, 0),
  (418, 2, 3, 'Improved Void Engine M8000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 969, 49, 0, 290, 2400, 140, 120, 36, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (419, 2, 3, 'Improved Void Engine M9000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_2.png', 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1211, 51, 0, 300, 2500, 140, 120, 36, 38, 2, 2, 0, 0, 2, 0, 0, 0),
  (452, 2, 3, 'Elite Void Engine M1200', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_4.png', 4, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 153, 30, 0, 1250, 12000, 200, 140, 80, 38, 2, 2, 0, 0, 6, 0, 0, 0),
  (504, 2, 3, 'Elite Void Engine M1000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_4.png', 4, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 128, 26, 0, 1170, 11200, 200, 140, 78, 38, 2, 2, 0, 0, 6, 0, 0, 0),
  (505, 2, 3, 'Elite Void Engine M2400', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_4.png', 4, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 268, 39, 0, 1490, 14400, 200, 140, 86, 38, 2, 2, 0, 0, 6, 0, 0, 0),
  (506, 2, 3, 'Legendary Void Engine M2900', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_5.png', 5, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 300, 41, 0, 3470, 34200, 230, 150, 145, 38, 2, 2, 0, 0, 8, 0, 0, 0),
  (507, 2, 3, 'Elite Void Engine M1750', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_4.png', 4, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 223, 37, 0, 1410, 13600, 200, 140, 84, 38, 2, 2, 0, 0, 6, 0, 0, 0),
  (508, 2, 3, 'Legendary Void Engine M3400', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_5.png', 5, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 360, 43, 0, 3650, 36000, 230, 150, 150, 38, 2, 2, 0, 0, 8, 0, 0, 0),
  (509, 2, 3, 'Elite Void Engine M5000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_4.png', 4, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 459, 45, 0, 1730, 16800, 200, 140, 92, 38, 2, 2, 0, 0, 6, 0, 0, 0),
  (511, 2, 3, 'Elite Void Engine M7000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_4.png', 4, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 688, 48, 0, 1890, 18400, 200, 140, 96, 38, 2, 2, 0, 0, 6, 0, 0, 0),
  (512, 2, 3, 'Paragon Void Engine M1200', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_5.png', 5, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 144, 31, 0, 2750, 27000, 230, 150, 127, 38, 2, 2, 0, 0, 8, 0, 0, 0),
  (513, 2, 3, 'Legendary Void Engine M9000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_5.png', 5, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1020, 52, 0, 4550, 45000, 230, 150, 172, 38, 2, 2, 0, 0, 8, 0, 0, 0),
  (514, 2, 3, 'Legendary Void Engine M850', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_5.png', 5, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 102, 24, 0, 2390, 23400, 230, 150, 118, 38, 2, 2, 0, 0, 8, 0, 0, 0),
  (515, 2, 3, 'Elite Void Engine M8000', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_4.png', 4, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 867, 50, 0, 1970, 19200, 200, 140, 98, 38, 2, 2, 0, 0, 6, 0, 0, 0),
  (516, 2, 3, 'Legendary Void Engine M1450', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_5.png', 5, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 174, 33, 0, 2930, 28800, 230, 150, 132, 38, 2, 2, 0, 0, 8, 0, 0, 0),
  (517, 2, 3, 'Elite Void Engine M550', 'Sublight void engine; it must match the hull it drives.', 'comp_engine_4.png', 4, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 70, 21, 0, 930, 8800, 200, 140, 72, 38, 2, 2, 0, 0, 6, 0, 0, 0);

-- Hyperwarp drives (driveMass: the heaviest hull they jump).
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (8, 2, 9, 'Standard Hyperwarp Drive H550', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_1.png', 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 55, 0, 550, 60, 102, 110, 110, 20, 39, 2, 3, 0, 0, 0, 0, 0, 0),
  (14, 2, 9, 'Improved Hyperwarp Drive H550', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_2.png', 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 51, 0, 550, 152, 1020, 140, 120, 32, 39, 2, 3, 0, 0, 2, 0, 0, 0),
  (96, 2, 9, 'Standard Hyperwarp Drive H850', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_1.png', 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 85, 0, 850, 62, 126, 110, 110, 20, 39, 2, 3, 0, 0, 0, 0, 0, 0),
  (98, 2, 9, 'Improved Hyperwarp Drive H850', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_2.png', 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 78, 0, 850, 176, 1260, 140, 120, 33, 39, 2, 3, 0, 0, 2, 0, 0, 0),
  (99, 2, 9, 'Standard Hyperwarp Drive H1000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_1.png', 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 1000, 63, 138, 110, 110, 20, 39, 2, 3, 0, 0, 0, 0, 0, 0),
  (100, 2, 9, 'Improved Hyperwarp Drive H1000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_2.png', 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 92, 0, 1000, 188, 1380, 140, 120, 33, 39, 2, 3, 0, 0, 2, 0, 0, 0),
  (101, 2, 9, 'Standard Hyperwarp Drive H2400', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_1.png', 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 210, 0, 2400, 68, 186, 110, 110, 20, 39, 2, 3, 0, 0, 0, 0, 0, 0),
  (102, 2, 9, 'Improved Hyperwarp Drive H2400', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_2.png', 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 193, 0, 2400, 236, 1860, 140, 120, 34, 39, 2, 3, 0, 0, 2, 0, 0, 0),
  (103, 2, 9, 'Standard Hyperwarp Drive H5000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_1.png', 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 18, 0, 0, 0, 0, 0, 0, 0, 0, 360, 0, 5000, 72, 222, 110, 110, 20, 39, 2, 3, 0, 0, 0, 0, 0, 0),
  (104, 2, 9, 'Improved Hyperwarp Drive H5000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_2.png', 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 331, 0, 5000, 272, 2220, 140, 120, 35, 39, 2, 3, 0, 0, 2, 0, 0, 0),
  (316, 2, 9, 'Standard Hyperwarp Drive H7000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_1.png', 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 540, 0, 7000, 74, 246, 110, 110, 20, 39, 2, 3, 0, 0, 0, 0, 0, 0),
  (317, 2, 9, 'Improved Hyperwarp Drive H7000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_2.png', 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 23, 0, 0, 0, 0, 0, 0, 0, 0, 497, 0, 7000, 296, 2460, 140, 120, 36, 39, 2, 3, 0, 0, 2, 0, 0, 0),
  (324, 2, 9, 'Charter Hyperwarp Drive H550', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_3.png', 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 46, 0, 550, 356, 3060, 170, 130, 47, 39, 2, 3, 0, 0, 4, 0, 0, 0),
  (325, 2, 9, 'Charter Hyperwarp Drive H850', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_3.png', 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 71, 0, 850, 428, 3780, 170, 130, 49, 39, 2, 3, 0, 0, 4, 0, 0, 0),
  (326, 2, 9, 'Charter Hyperwarp Drive H1000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_3.png', 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 84, 0, 1000, 464, 4140, 170, 130, 50, 39, 2, 3, 0, 0, 4, 0, 0, 0),
  (327, 2, 9, 'Charter Hyperwarp Drive H2400', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_3.png', 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 176, 0, 2400, 608, 5580, 170, 130, 53, 39, 2, 3, 0, 0, 4, 0, 0, 0),
  (328, 2, 9, 'Charter Hyperwarp Drive H5000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_3.png', 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 302, 0, 5000, 716, 6660, 170, 130, 56, 39, 2, 3, 0, 0, 4, 0, 0, 0),
  (329, 2, 9, 'Charter Hyperwarp Drive H7000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_3.png', 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 454, 0, 7000, 788, 7380, 170, 130, 58, 39, 2, 3, 0, 0, 4, 0, 0, 0),
  (376, 2, 9, 'Standard Hyperwarp Drive H9000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_1.png', 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 38, 0, 0, 0, 0, 0, 0, 0, 0, 850, 0, 9000, 77, 270, 110, 110, 20, 39, 2, 3, 0, 0, 0, 0, 0, 0),
  (377, 2, 9, 'Improved Hyperwarp Drive H9000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_2.png', 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 34, 0, 0, 0, 0, 0, 0, 0, 0, 782, 0, 9000, 320, 2700, 140, 120, 36, 39, 2, 3, 0, 0, 2, 0, 0, 0),
  (429, 2, 9, 'Elite Hyperwarp Drive H550', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_4.png', 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 42, 0, 550, 866, 8160, 200, 140, 70, 39, 2, 3, 0, 0, 6, 0, 0, 0),
  (430, 2, 9, 'Elite Hyperwarp Drive H850', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_4.png', 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 65, 0, 850, 1058, 10080, 200, 140, 75, 39, 2, 3, 0, 0, 6, 0, 0, 0),
  (431, 2, 9, 'Elite Hyperwarp Drive H1000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_4.png', 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 76, 0, 1000, 1154, 11040, 200, 140, 77, 39, 2, 3, 0, 0, 6, 0, 0, 0),
  (432, 2, 9, 'Elite Hyperwarp Drive H2400', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_4.png', 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 160, 0, 2400, 1538, 14880, 200, 140, 87, 39, 2, 3, 0, 0, 6, 0, 0, 0),
  (433, 2, 9, 'Elite Hyperwarp Drive H5000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_4.png', 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 274, 0, 5000, 1826, 17760, 200, 140, 94, 39, 2, 3, 0, 0, 6, 0, 0, 0),
  (434, 2, 9, 'Elite Hyperwarp Drive H7000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_4.png', 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0, 410, 0, 7000, 2018, 19680, 200, 140, 99, 39, 2, 3, 0, 0, 6, 0, 0, 0),
  (435, 2, 9, 'Elite Hyperwarp Drive H9000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_4.png', 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 26, 0, 0, 0, 0, 0, 0, 0, 0, 646, 0, 9000, 2210, 21600, 200, 140, 104, 39, 2, 3, 0, 0, 6, 0, 0, 0);


-- Drives for the hull masses between the families above, fitted to the
-- starport hulls of those masses.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (706, 2, 9, 'Standard Hyperwarp Drive H3400', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_1.png', 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0, 340, 0, 3400, 72, 222, 110, 110, 20, 39, 2, 3, 0, 0, 0, 0, 0, 0),
  (707, 2, 9, 'Improved Hyperwarp Drive H3400', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_2.png', 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 313, 0, 3400, 272, 2220, 140, 120, 35, 39, 2, 3, 0, 0, 2, 0, 0, 0),
  (708, 2, 9, 'Charter Hyperwarp Drive H3400', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_3.png', 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 0, 285, 0, 3400, 716, 6660, 170, 130, 56, 39, 2, 3, 0, 0, 4, 0, 0, 0),
  (709, 2, 9, 'Elite Hyperwarp Drive H3400', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_4.png', 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 259, 0, 3400, 1826, 17760, 200, 140, 94, 39, 2, 3, 0, 0, 6, 0, 0, 0),
  (710, 2, 9, 'Standard Hyperwarp Drive H6000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_1.png', 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0, 6000, 74, 246, 110, 110, 20, 39, 2, 3, 0, 0, 0, 0, 0, 0),
  (711, 2, 9, 'Improved Hyperwarp Drive H6000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_2.png', 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 26, 0, 0, 0, 0, 0, 0, 0, 0, 552, 0, 6000, 296, 2460, 140, 120, 36, 39, 2, 3, 0, 0, 2, 0, 0, 0),
  (712, 2, 9, 'Charter Hyperwarp Drive H6000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_3.png', 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 22, 0, 0, 0, 0, 0, 0, 0, 0, 504, 0, 6000, 788, 7380, 170, 130, 58, 39, 2, 3, 0, 0, 4, 0, 0, 0),
  (713, 2, 9, 'Elite Hyperwarp Drive H6000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_4.png', 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0, 0, 456, 0, 6000, 2018, 19680, 200, 140, 99, 39, 2, 3, 0, 0, 6, 0, 0, 0),
  (714, 2, 9, 'Standard Hyperwarp Drive H8000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_1.png', 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 36, 0, 0, 0, 0, 0, 0, 0, 0, 800, 0, 8000, 77, 270, 110, 110, 20, 39, 2, 3, 0, 0, 0, 0, 0, 0),
  (715, 2, 9, 'Improved Hyperwarp Drive H8000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_2.png', 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 736, 0, 8000, 320, 2700, 140, 120, 36, 39, 2, 3, 0, 0, 2, 0, 0, 0),
  (716, 2, 9, 'Elite Hyperwarp Drive H8000', 'Folds space for hyperwarp jumps between systems.', 'comp_hyperwarp_4.png', 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 608, 0, 8000, 2210, 21600, 200, 140, 104, 39, 2, 3, 0, 0, 6, 0, 0, 0);
-- Cargo Holds.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (2, 2, 2, 'Standard Cargo Hold', 'Pressurised hold for trade goods.', 'comp_cargo_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 56, 60, 110, 110, 20, 5, 2, 20, 0, 0, 0, 0, 0, 0),
  (9, 2, 2, 'Improved Cargo Hold', 'Pressurised hold for trade goods.', 'comp_cargo_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 110, 600, 140, 120, 31, 5, 2, 20, 0, 0, 2, 0, 0, 0),
  (39, 2, 2, 'Advanced Cargo Hold', 'Pressurised hold for trade goods.', 'comp_cargo_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 38, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 29, 0, 0, 230, 1800, 170, 130, 44, 5, 2, 20, 0, 0, 4, 0, 0, 0),
  (381, 2, 2, 'Rugged Cargo Hold', 'Pressurised hold for trade goods.', 'comp_cargo_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 56, 60, 110, 110, 20, 5, 2, 20, 0, 0, 0, 0, 0, 0),
  (481, 2, 2, 'Elite Cargo Hold', 'Pressurised hold for trade goods.', 'comp_cargo_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 27, 0, 0, 530, 4800, 200, 140, 62, 5, 2, 20, 0, 0, 6, 0, 0, 0);

-- Bulk Cargo Bays.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (106, 3, 2, 'Standard Bulk Cargo Bay', 'Cavernous bay for bulk trade; heavy when full.', 'comp_cargo_bulk_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 80, 0, 0, 66, 160, 130, 130, 25, 5, 3, 21, 0, 0, 0, 0, 0, 0),
  (367, 3, 2, 'Advanced Bulk Cargo Bay', 'Cavernous bay for bulk trade; heavy when full.', 'comp_cargo_bulk_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 114, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0, 530, 4800, 190, 150, 67, 5, 3, 21, 0, 0, 4, 0, 0, 0);

-- Crew Barracks.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (3, 1, 5, 'Standard Crew Barracks', 'Bunks and lockers for the crew.', 'comp_barracks_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 56, 60, 90, 90, 15, 14, 1, 30, 0, 0, 0, 0, 0, 0),
  (10, 1, 5, 'Improved Crew Barracks', 'Bunks and lockers for the crew.', 'comp_barracks_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 22, 0, 0, 110, 600, 120, 100, 21, 14, 1, 30, 0, 0, 2, 0, 0, 0),
  (356, 1, 5, 'Reinforced Crew Barracks', 'Bunks and lockers for the crew.', 'comp_barracks_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 22, 0, 0, 110, 600, 120, 100, 21, 14, 1, 30, 0, 0, 2, 0, 0, 0);

-- Crew Decks.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (311, 3, 5, 'Standard Crew Deck', 'A whole deck of berths, mess and drill space.', 'comp_crewdeck_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 70, 0, 0, 72, 220, 130, 130, 25, 14, 3, 31, 0, 0, 0, 0, 0, 0),
  (312, 3, 5, 'Improved Marine Barracks', 'A whole deck of berths, mess and drill space.', 'comp_crewdeck_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0, 270, 2200, 160, 140, 45, 54, 3, 31, 0, 0, 2, 0, 0, 0),
  (348, 3, 5, 'Standard Marine Barracks', 'A whole deck of berths, mess and drill space.', 'comp_crewdeck_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 70, 0, 0, 72, 220, 130, 130, 25, 54, 3, 31, 0, 0, 0, 0, 0, 0),
  (349, 3, 5, 'Advanced Marine Barracks', 'A whole deck of berths, mess and drill space.', 'comp_crewdeck_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 0, 23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 84, 0, 0, 710, 6600, 190, 150, 71, 54, 3, 31, 0, 0, 4, 0, 0, 0),
  (350, 3, 5, 'Elite Marine Barracks', 'A whole deck of berths, mess and drill space.', 'comp_crewdeck_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 91, 0, 0, 1810, 17600, 220, 160, 114, 54, 3, 31, 0, 0, 6, 0, 0, 0),
  (369, 3, 5, 'Military Marine Barracks', 'A whole deck of berths, mess and drill space.', 'comp_crewdeck_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 0, 23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 84, 0, 0, 710, 6600, 190, 150, 71, 54, 3, 31, 0, 0, 4, 0, 0, 0),
  (491, 3, 5, 'Improved Crew Deck', 'A whole deck of berths, mess and drill space.', 'comp_crewdeck_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0, 270, 2200, 160, 140, 45, 14, 3, 31, 0, 0, 2, 0, 0, 0),
  (492, 3, 5, 'Reinforced Crew Deck', 'A whole deck of berths, mess and drill space.', 'comp_crewdeck_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0, 270, 2200, 160, 140, 45, 14, 3, 31, 0, 0, 2, 0, 0, 0);

-- Officer Quarters.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (11, 1, 5, 'Standard Officer Quarters', 'Private cabins for the ship''s officers.', 'comp_officers_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 58, 80, 90, 90, 15, 15, 1, 32, 0, 0, 0, 0, 0, 0),
  (127, 1, 5, 'Improved Officer Quarters', 'Private cabins for the ship''s officers.', 'comp_officers_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 22, 0, 0, 130, 800, 120, 100, 22, 15, 1, 32, 0, 0, 2, 0, 0, 0),
  (128, 1, 5, 'Advanced Officer Quarters', 'Private cabins for the ship''s officers.', 'comp_officers_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 24, 0, 0, 290, 2400, 150, 110, 31, 15, 1, 32, 0, 0, 4, 0, 0, 0),
  (130, 1, 5, 'Elite Officer Quarters', 'Private cabins for the ship''s officers.', 'comp_officers_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 690, 6400, 180, 120, 46, 15, 1, 32, 0, 0, 6, 0, 0, 0);

-- Medical Bays.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (7, 1, 6, 'Standard Medical Bay', 'Sickbay with surgical bed and drug stores.', 'comp_medical_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 25, 0, 0, 62, 120, 90, 90, 15, 33, 1, 33, 0, 0, 0, 0, 0, 0),
  (354, 1, 6, 'Improved Medical Bay', 'Sickbay with surgical bed and drug stores.', 'comp_medical_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 28, 0, 0, 170, 1200, 120, 100, 23, 33, 1, 33, 0, 0, 2, 0, 0, 0);

-- Passenger Cabins.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (20, 1, 13, 'Standard Passenger Cabins', 'Cabins for paying passengers.', 'comp_passenger_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 20, 0, 0, 59, 90, 90, 90, 15, 19, 1, 34, 0, 0, 0, 0, 0, 0),
  (496, 1, 13, 'Improved Luxury Cabins', 'Cabins for paying passengers.', 'comp_passenger_2.png', 2, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 22, 0, 0, 140, 900, 120, 100, 22, 19, 1, 34, 0, 0, 2, 0, 0, 0),
  (497, 1, 13, 'Reinforced Luxury Cabins', 'Cabins for paying passengers.', 'comp_passenger_2.png', 2, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 22, 0, 0, 140, 900, 120, 100, 22, 19, 1, 34, 0, 0, 2, 0, 0, 0);

-- Prison Cells.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (23, 1, 13, 'Standard Prison Cells', 'Secure cells for prisoners and bounties.', 'comp_prison_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 25, 0, 0, 59, 90, 90, 90, 15, 20, 1, 35, 0, 0, 0, 0, 0, 0),
  (273, 1, 13, 'Improved Prison Cells', 'Secure cells for prisoners and bounties.', 'comp_prison_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 28, 0, 0, 140, 900, 120, 100, 22, 20, 1, 35, 0, 0, 2, 0, 0, 0),
  (274, 1, 13, 'Elite Prison Cells', 'Secure cells for prisoners and bounties.', 'comp_prison_4.png', 4, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 32, 0, 0, 770, 7200, 180, 120, 48, 20, 1, 35, 0, 0, 6, 0, 0, 0),
  (275, 1, 13, 'Legendary Prison Cells', 'Secure cells for prisoners and bounties.', 'comp_prison_5.png', 5, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 35, 0, 0, 1670, 16200, 210, 130, 75, 20, 1, 35, 0, 0, 8, 0, 0, 0);

-- Weapons Lockers.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (24, 1, 10, 'Standard Weapons Locker', 'Racks of personal arms for boarding parties.', 'comp_locker_1.png', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 0, 0, 61, 110, 90, 90, 15, 16, 1, 36, 0, 0, 0, 0, 0, 0),
  (309, 1, 10, 'Advanced Weapons Locker', 'Racks of personal arms for boarding parties.', 'comp_locker_3.png', 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18, 0, 0, 380, 3300, 150, 110, 33, 16, 1, 36, 0, 0, 4, 0, 0, 0),
  (703, 1, 10, 'Improved Weapons Locker', 'Racks of personal arms for boarding parties.', 'comp_locker_2.png', 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 160, 1100, 120, 100, 22, 16, 1, 36, 0, 0, 2, 0, 0, 0),
  (704, 1, 10, 'Elite Weapons Locker', 'Racks of personal arms for boarding parties.', 'comp_locker_4.png', 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 930, 8800, 180, 120, 52, 16, 1, 36, 0, 0, 6, 0, 0, 0),
  (705, 1, 10, 'Legendary Weapons Locker', 'Racks of personal arms for boarding parties.', 'comp_locker_5.png', 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 21, 0, 0, 2030, 19800, 210, 130, 84, 16, 1, 36, 0, 0, 8, 0, 0, 0);

-- Autocannons.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (4, 1, 4, 'Improved Autocannon', 'Ship-mounted autocannon.', 'comp_autocannon_2.png', 2, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 28, 0, 0, 140, 900, 120, 100, 22, 8, 2, 10, 0, 0, 2, 1, 0, 0),
  (74, 1, 4, 'Standard Autocannon', 'Ship-mounted autocannon.', 'comp_autocannon_1.png', 1, 3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 25, 0, 0, 59, 90, 90, 90, 15, 8, 2, 10, 0, 0, 0, 0, 0, 0),
  (90, 1, 4, 'Rugged Autocannon', 'Ship-mounted autocannon.', 'comp_autocannon_1.png', 1, 4, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 25, 0, 0, 59, 90, 90, 90, 15, 8, 2, 10, 0, 0, 0, 0, 0, 0),
  (107, 1, 4, 'Elite Autocannon', 'Ship-mounted autocannon.', 'comp_autocannon_4.png', 4, 5, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 201, 0, 32, 0, 0, 770, 7200, 180, 120, 48, 8, 2, 10, 0, 0, 6, 5, 0, 0),
  (109, 1, 4, 'Masterwork Autocannon', 'Ship-mounted autocannon.', 'comp_autocannon_4.png', 4, 6, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 201, 0, 32, 0, 0, 770, 7200, 180, 120, 48, 8, 2, 10, 0, 0, 6, 5, 0, 0),
  (110, 1, 4, 'Prototype Autocannon', 'Ship-mounted autocannon.', 'comp_autocannon_4.png', 4, 7, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 201, 0, 32, 0, 0, 770, 7200, 180, 120, 48, 8, 2, 10, 0, 0, 6, 5, 0, 0),
  (111, 1, 4, 'Legendary Autocannon', 'Ship-mounted autocannon.', 'comp_autocannon_5.png', 5, 8, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 202, 0, 35, 0, 0, 1670, 16200, 210, 130, 75, 8, 2, 10, 0, 0, 8, 7, 0, 0),
  (147, 1, 4, 'Reinforced Autocannon', 'Ship-mounted autocannon.', 'comp_autocannon_2.png', 2, 9, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 28, 0, 0, 140, 900, 120, 100, 22, 8, 2, 10, 0, 0, 2, 1, 0, 0),
  (149, 1, 4, 'Sovereign Autocannon', 'Ship-mounted autocannon.', 'comp_autocannon_4.png', 4, 10, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 201, 0, 32, 0, 0, 770, 7200, 180, 120, 48, 8, 2, 10, 0, 0, 6, 5, 0, 0),
  (151, 1, 4, 'Paragon Autocannon', 'Ship-mounted autocannon.', 'comp_autocannon_5.png', 5, 11, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 202, 0, 35, 0, 0, 1670, 16200, 210, 130, 75, 8, 2, 10, 0, 0, 8, 7, 0, 0);

-- Missile Launchers.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (33, 1, 4, 'Standard Missile Launcher', 'Ship-mounted missile launcher.', 'comp_missile_1.png', 1, 18, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25, 0, 0, 61, 110, 90, 90, 15, 11, 2, 11, 0, 0, 0, 0, 0, 0),
  (294, 1, 4, 'Improved Missile Launcher', 'Ship-mounted missile launcher.', 'comp_missile_2.png', 2, 19, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28, 0, 0, 160, 1100, 120, 100, 22, 11, 2, 11, 0, 0, 2, 1, 0, 0),
  (295, 1, 4, 'Advanced Missile Launcher', 'Ship-mounted missile launcher.', 'comp_missile_3.png', 3, 20, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 380, 3300, 150, 110, 33, 11, 2, 11, 0, 0, 4, 3, 0, 0),
  (296, 1, 4, 'Elite Missile Launcher', 'Ship-mounted missile launcher.', 'comp_missile_4.png', 4, 21, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 930, 8800, 180, 120, 52, 11, 2, 11, 0, 0, 6, 5, 0, 0);

-- Autocannon Batteries.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (91, 2, 4, 'Standard Autocannon Battery', 'Ship-mounted autocannon battery.', 'comp_autocannon_battery_1.png', 1, 42, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 222, 0, 60, 0, 0, 76, 260, 110, 110, 20, 8, 3, 12, 0, 0, 0, 0, 0, 0),
  (209, 2, 4, 'Rugged Autocannon Battery', 'Ship-mounted autocannon battery.', 'comp_autocannon_battery_1.png', 1, 43, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 222, 0, 60, 0, 0, 76, 260, 110, 110, 20, 8, 3, 12, 0, 0, 0, 0, 0, 0),
  (210, 2, 4, 'Improved Autocannon Battery', 'Ship-mounted autocannon battery.', 'comp_autocannon_battery_2.png', 2, 44, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 223, 0, 66, 0, 0, 310, 2600, 140, 120, 36, 8, 3, 12, 0, 0, 2, 1, 0, 0),
  (211, 2, 4, 'Reinforced Autocannon Battery', 'Ship-mounted autocannon battery.', 'comp_autocannon_battery_2.png', 2, 45, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 223, 0, 66, 0, 0, 310, 2600, 140, 120, 36, 8, 3, 12, 0, 0, 2, 1, 0, 0),
  (212, 2, 4, 'Advanced Autocannon Battery', 'Ship-mounted autocannon battery.', 'comp_autocannon_battery_3.png', 3, 46, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 224, 0, 72, 0, 0, 830, 7800, 170, 130, 59, 8, 3, 12, 0, 0, 4, 3, 0, 0),
  (213, 2, 4, 'Elite Autocannon Battery', 'Ship-mounted autocannon battery.', 'comp_autocannon_battery_4.png', 4, 47, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 225, 0, 78, 0, 0, 2130, 20800, 200, 140, 102, 8, 3, 12, 0, 0, 6, 5, 0, 0),
  (214, 2, 4, 'Legendary Autocannon Battery', 'Ship-mounted autocannon battery.', 'comp_autocannon_battery_5.png', 5, 48, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 226, 0, 84, 0, 0, 4730, 46800, 230, 150, 177, 8, 3, 12, 0, 0, 8, 7, 0, 0),
  (420, 2, 4, 'Military Autocannon Battery', 'Ship-mounted autocannon battery.', 'comp_autocannon_battery_3.png', 3, 49, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 224, 0, 72, 0, 0, 830, 7800, 170, 130, 59, 8, 3, 12, 0, 0, 4, 3, 0, 0),
  (422, 2, 4, 'Masterwork Autocannon Battery', 'Ship-mounted autocannon battery.', 'comp_autocannon_battery_4.png', 4, 50, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 225, 0, 78, 0, 0, 2130, 20800, 200, 140, 102, 8, 3, 12, 0, 0, 6, 5, 0, 0),
  (424, 2, 4, 'Paragon Autocannon Battery', 'Ship-mounted autocannon battery.', 'comp_autocannon_battery_5.png', 5, 51, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 226, 0, 84, 0, 0, 4730, 46800, 230, 150, 177, 8, 3, 12, 0, 0, 8, 7, 0, 0);

-- Missile Racks.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (92, 2, 4, 'Standard Missile Rack', 'Ship-mounted missile rack.', 'comp_missile_rack_1.png', 1, 52, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 78, 280, 110, 110, 20, 11, 3, 13, 0, 0, 0, 0, 0, 0),
  (94, 2, 4, 'Rugged Missile Rack', 'Ship-mounted missile rack.', 'comp_missile_rack_1.png', 1, 53, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 78, 280, 110, 110, 20, 11, 3, 13, 0, 0, 0, 0, 0, 0),
  (152, 2, 4, 'Legendary Missile Rack', 'Ship-mounted missile rack.', 'comp_missile_rack_5.png', 5, 54, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 84, 0, 0, 5090, 50400, 230, 150, 186, 11, 3, 13, 0, 0, 8, 7, 0, 0),
  (168, 2, 4, 'Improved Missile Rack', 'Ship-mounted missile rack.', 'comp_missile_rack_2.png', 2, 55, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 66, 0, 0, 330, 2800, 140, 120, 37, 11, 3, 13, 0, 0, 2, 1, 0, 0),
  (169, 2, 4, 'Advanced Missile Rack', 'Ship-mounted missile rack.', 'comp_missile_rack_3.png', 3, 56, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 72, 0, 0, 890, 8400, 170, 130, 61, 11, 3, 13, 0, 0, 4, 3, 0, 0),
  (170, 2, 4, 'Elite Missile Rack', 'Ship-mounted missile rack.', 'comp_missile_rack_4.png', 4, 57, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 78, 0, 0, 2290, 22400, 200, 140, 106, 11, 3, 13, 0, 0, 6, 5, 0, 0),
  (171, 2, 4, 'Masterwork Missile Rack', 'Ship-mounted missile rack.', 'comp_missile_rack_4.png', 4, 58, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 78, 0, 0, 2290, 22400, 200, 140, 106, 11, 3, 13, 0, 0, 6, 5, 0, 0),
  (172, 2, 4, 'Paragon Missile Rack', 'Ship-mounted missile rack.', 'comp_missile_rack_5.png', 5, 59, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 84, 0, 0, 5090, 50400, 230, 150, 186, 11, 3, 13, 0, 0, 8, 7, 0, 0),
  (421, 2, 4, 'Reinforced Missile Rack', 'Ship-mounted missile rack.', 'comp_missile_rack_2.png', 2, 60, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 66, 0, 0, 330, 2800, 140, 120, 37, 11, 3, 13, 0, 0, 2, 1, 0, 0),
  (423, 2, 4, 'Military Missile Rack', 'Ship-mounted missile rack.', 'comp_missile_rack_3.png', 3, 61, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 72, 0, 0, 890, 8400, 170, 130, 61, 11, 3, 13, 0, 0, 4, 3, 0, 0),
  (425, 2, 4, 'Prototype Missile Rack', 'Ship-mounted missile rack.', 'comp_missile_rack_4.png', 4, 62, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 78, 0, 0, 2290, 22400, 200, 140, 106, 11, 3, 13, 0, 0, 6, 5, 0, 0);

-- Lances.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (30, 2, 4, 'Standard Lance', 'Ship-mounted lance.', 'comp_lance_1.png', 1, 12, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 70, 0, 0, 80, 300, 110, 110, 20, 10, 3, 14, 0, 0, 0, 0, 0, 0),
  (63, 2, 4, 'Improved Lance', 'Ship-mounted lance.', 'comp_lance_2.png', 2, 13, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0, 350, 3000, 140, 120, 37, 10, 3, 14, 0, 0, 2, 1, 0, 0),
  (64, 2, 4, 'Advanced Lance', 'Ship-mounted lance.', 'comp_lance_3.png', 3, 14, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 84, 0, 0, 950, 9000, 170, 130, 62, 10, 3, 14, 0, 0, 4, 3, 0, 0),
  (65, 2, 4, 'Elite Lance', 'Ship-mounted lance.', 'comp_lance_4.png', 4, 15, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 91, 0, 0, 2450, 24000, 200, 140, 110, 10, 3, 14, 0, 0, 6, 5, 0, 0),
  (378, 2, 4, 'Legendary Lance', 'Ship-mounted lance.', 'comp_lance_5.png', 5, 16, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 98, 0, 0, 5450, 54000, 230, 150, 195, 10, 3, 14, 0, 0, 8, 7, 0, 0),
  (623, 2, 4, 'Paragon Lance', 'Ship-mounted lance.', 'comp_lance_5.png', 5, 17, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 98, 0, 0, 5450, 54000, 230, 150, 195, 10, 3, 14, 0, 0, 8, 7, 0, 0);

-- Plasma Cannons.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (35, 2, 4, 'Standard Plasma Cannon', 'Ship-mounted plasma cannon.', 'comp_plasma_1.png', 1, 22, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 75, 0, 0, 82, 320, 110, 110, 20, 12, 3, 15, 0, 0, 0, 0, 0, 0),
  (285, 2, 4, 'Improved Plasma Cannon', 'Ship-mounted plasma cannon.', 'comp_plasma_2.png', 2, 23, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 82, 0, 0, 370, 3200, 140, 120, 38, 12, 3, 15, 0, 0, 2, 1, 0, 0),
  (286, 2, 4, 'Elite Plasma Cannon', 'Ship-mounted plasma cannon.', 'comp_plasma_4.png', 4, 24, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 98, 0, 0, 2610, 25600, 200, 140, 114, 12, 3, 15, 0, 0, 6, 5, 0, 0),
  (287, 2, 4, 'Legendary Plasma Cannon', 'Ship-mounted plasma cannon.', 'comp_plasma_5.png', 5, 25, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 105, 0, 0, 5810, 57600, 230, 150, 204, 12, 3, 15, 0, 0, 8, 7, 0, 0);

-- Railguns.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (37, 2, 4, 'Standard Railgun', 'Ship-mounted railgun.', 'comp_railgun_1.png', 1, 26, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 75, 0, 0, 82, 320, 110, 110, 20, 13, 3, 16, 0, 0, 0, 0, 0, 0),
  (303, 2, 4, 'Improved Railgun', 'Ship-mounted railgun.', 'comp_railgun_2.png', 2, 27, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 82, 0, 0, 370, 3200, 140, 120, 38, 13, 3, 16, 0, 0, 2, 1, 0, 0),
  (304, 2, 4, 'Advanced Railgun', 'Ship-mounted railgun.', 'comp_railgun_3.png', 3, 28, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90, 0, 0, 1010, 9600, 170, 130, 64, 13, 3, 16, 0, 0, 4, 3, 0, 0),
  (305, 2, 4, 'Elite Railgun', 'Ship-mounted railgun.', 'comp_railgun_4.png', 4, 29, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 98, 0, 0, 2610, 25600, 200, 140, 114, 13, 3, 16, 0, 0, 6, 5, 0, 0);

-- Torpedo Tubes.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (40, 3, 4, 'Standard Torpedo Tubes', 'Ship-mounted torpedo tubes.', 'comp_torpedo_1.png', 1, 30, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 140, 0, 0, 110, 600, 130, 130, 26, 6, 4, 17, 0, 0, 0, 0, 0, 0),
  (93, 3, 4, 'Advanced Torpedo Tubes', 'Ship-mounted torpedo tubes.', 'comp_torpedo_3.png', 3, 31, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 168, 0, 0, 1850, 18000, 190, 150, 100, 6, 4, 17, 0, 0, 4, 3, 0, 0),
  (270, 3, 4, 'Military Torpedo Tubes', 'Ship-mounted torpedo tubes.', 'comp_torpedo_3.png', 3, 32, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 168, 0, 0, 1850, 18000, 190, 150, 100, 6, 4, 17, 0, 0, 4, 3, 0, 0),
  (271, 3, 4, 'Elite Torpedo Tubes', 'Ship-mounted torpedo tubes.', 'comp_torpedo_4.png', 4, 33, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 182, 0, 0, 4850, 48000, 220, 160, 190, 6, 4, 17, 0, 0, 6, 5, 0, 0),
  (272, 3, 4, 'Legendary Torpedo Tubes', 'Ship-mounted torpedo tubes.', 'comp_torpedo_5.png', 5, 34, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 196, 0, 0, 10850, 108000, 250, 170, 355, 6, 4, 17, 0, 0, 8, 7, 0, 0),
  (370, 3, 4, 'Precision Torpedo Tubes', 'Ship-mounted torpedo tubes.', 'comp_torpedo_3.png', 3, 35, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 168, 0, 0, 1850, 18000, 190, 150, 100, 6, 4, 17, 0, 0, 4, 3, 0, 0),
  (371, 3, 4, 'Rugged Torpedo Tubes', 'Ship-mounted torpedo tubes.', 'comp_torpedo_1.png', 1, 36, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 140, 0, 0, 110, 600, 130, 130, 26, 6, 4, 17, 0, 0, 0, 0, 0, 0),
  (493, 3, 4, 'Improved Torpedo Tubes', 'Ship-mounted torpedo tubes.', 'comp_torpedo_2.png', 2, 37, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 154, 0, 0, 650, 6000, 160, 140, 55, 6, 4, 17, 0, 0, 2, 1, 0, 0);

-- Gravcannons.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (41, 3, 4, 'Standard Gravcannon', 'Ship-mounted gravcannon.', 'comp_gravcannon_1.png', 1, 38, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 150, 0, 0, 115, 650, 130, 130, 26, 9, 4, 18, 0, 0, 0, 0, 0, 0),
  (306, 3, 4, 'Improved Gravcannon', 'Ship-mounted gravcannon.', 'comp_gravcannon_2.png', 2, 39, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 165, 0, 0, 700, 6500, 160, 140, 56, 9, 4, 18, 0, 0, 2, 1, 0, 0),
  (307, 3, 4, 'Advanced Gravcannon', 'Ship-mounted gravcannon.', 'comp_gravcannon_3.png', 3, 40, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 180, 0, 0, 2000, 19500, 190, 150, 103, 9, 4, 18, 0, 0, 4, 3, 0, 0),
  (308, 3, 4, 'Elite Gravcannon', 'Ship-mounted gravcannon.', 'comp_gravcannon_4.png', 4, 41, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 195, 0, 0, 5250, 52000, 220, 160, 200, 9, 4, 18, 0, 0, 6, 5, 0, 0);

-- Heavy Plasma Cannons.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (95, 3, 4, 'Standard Heavy Plasma Cannon', 'Ship-mounted heavy plasma cannon.', 'comp_plasma_heavy_1.png', 1, 63, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 150, 0, 0, 115, 650, 130, 130, 26, 12, 4, 19, 0, 0, 0, 0, 0, 0),
  (231, 3, 4, 'Advanced Heavy Plasma Cannon', 'Ship-mounted heavy plasma cannon.', 'comp_plasma_heavy_3.png', 3, 64, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 180, 0, 0, 2000, 19500, 190, 150, 103, 12, 4, 19, 0, 0, 4, 3, 0, 0),
  (233, 3, 4, 'Elite Heavy Plasma Cannon', 'Ship-mounted heavy plasma cannon.', 'comp_plasma_heavy_4.png', 4, 65, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 195, 0, 0, 5250, 52000, 220, 160, 200, 12, 4, 19, 0, 0, 6, 5, 0, 0),
  (683, 3, 4, 'Masterwork Heavy Plasma Cannon', 'Ship-mounted heavy plasma cannon.', 'comp_plasma_heavy_4.png', 4, 66, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 195, 0, 0, 5250, 52000, 220, 160, 200, 12, 4, 19, 0, 0, 6, 5, 0, 0),
  (684, 3, 4, 'Legendary Heavy Plasma Cannon', 'Ship-mounted heavy plasma cannon.', 'comp_plasma_heavy_5.png', 5, 67, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 210, 0, 0, 11750, 117000, 250, 170, 377, 12, 4, 19, 0, 0, 8, 7, 0, 0),
  (685, 3, 4, 'Paragon Heavy Plasma Cannon', 'Ship-mounted heavy plasma cannon.', 'comp_plasma_heavy_5.png', 5, 68, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 210, 0, 0, 11750, 117000, 250, 170, 377, 12, 4, 19, 0, 0, 8, 7, 0, 0);

-- Heavy Railguns.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (105, 3, 4, 'Standard Heavy Railgun', 'Ship-mounted heavy railgun.', 'comp_railgun_heavy_1.png', 1, 69, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 150, 0, 0, 115, 650, 130, 130, 26, 13, 4, 19, 0, 0, 0, 0, 0, 0),
  (276, 3, 4, 'Improved Heavy Railgun', 'Ship-mounted heavy railgun.', 'comp_railgun_heavy_2.png', 2, 70, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 165, 0, 0, 700, 6500, 160, 140, 56, 13, 4, 19, 0, 0, 2, 1, 0, 0),
  (277, 3, 4, 'Advanced Heavy Railgun', 'Ship-mounted heavy railgun.', 'comp_railgun_heavy_3.png', 3, 71, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 180, 0, 0, 2000, 19500, 190, 150, 103, 13, 4, 19, 0, 0, 4, 3, 0, 0),
  (278, 3, 4, 'Elite Heavy Railgun', 'Ship-mounted heavy railgun.', 'comp_railgun_heavy_4.png', 4, 72, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 195, 0, 0, 5250, 52000, 220, 160, 200, 13, 4, 19, 0, 0, 6, 5, 0, 0);

-- Lance Arrays.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (193, 3, 4, 'Standard Lance Array', 'Ship-mounted lance array.', 'comp_lance_heavy_1.png', 1, 73, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 150, 0, 0, 115, 650, 130, 130, 26, 10, 4, 19, 0, 0, 0, 0, 0, 0),
  (194, 3, 4, 'Improved Lance Array', 'Ship-mounted lance array.', 'comp_lance_heavy_2.png', 2, 74, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 165, 0, 0, 700, 6500, 160, 140, 56, 10, 4, 19, 0, 0, 2, 1, 0, 0),
  (470, 3, 4, 'Reinforced Lance Array', 'Ship-mounted lance array.', 'comp_lance_heavy_2.png', 2, 75, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 165, 0, 0, 700, 6500, 160, 140, 56, 10, 4, 19, 0, 0, 2, 1, 0, 0),
  (471, 3, 4, 'Advanced Lance Array', 'Ship-mounted lance array.', 'comp_lance_heavy_3.png', 3, 76, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 180, 0, 0, 2000, 19500, 190, 150, 103, 10, 4, 19, 0, 0, 4, 3, 0, 0),
  (530, 3, 4, 'Elite Lance Array', 'Ship-mounted lance array.', 'comp_lance_heavy_4.png', 4, 77, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 195, 0, 0, 5250, 52000, 220, 160, 200, 10, 4, 19, 0, 0, 6, 5, 0, 0),
  (531, 3, 4, 'Legendary Lance Array', 'Ship-mounted lance array.', 'comp_lance_heavy_5.png', 5, 78, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 210, 0, 0, 11750, 117000, 250, 170, 377, 10, 4, 19, 0, 0, 8, 7, 0, 0);

-- Structure: armored bulkheads, deflector arrays, reinforced structures, battle prows and hull plating.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (5, 1, 8, 'Standard Reinforced Structure', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 60, 100, 90, 90, 15, 43, 1, 50, 0, 0, 0, 0, 0, 0),
  (12, 1, 8, 'Improved Reinforced Structure', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 44, 0, 0, 150, 1000, 120, 100, 22, 43, 1, 50, 0, 0, 2, 1, 0, 0),
  (18, 1, 8, 'Standard Armored Bulkheads', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 60, 100, 90, 90, 15, 41, 1, 50, 0, 0, 0, 0, 0, 0),
  (19, 1, 8, 'Standard Hull Plating', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 60, 100, 90, 90, 15, 45, 1, 50, 0, 0, 0, 0, 0, 0),
  (22, 1, 8, 'Standard Deflector Array', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 40, 0, 0, 60, 100, 90, 90, 15, 42, 1, 50, 0, 0, 0, 0, 0, 0),
  (27, 1, 8, 'Improved Armored Bulkheads', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 44, 0, 0, 150, 1000, 120, 100, 22, 41, 1, 50, 0, 0, 2, 1, 0, 0),
  (28, 1, 8, 'Improved Hull Plating', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 55, 0, 0, 150, 1000, 120, 100, 22, 45, 1, 50, 0, 0, 2, 1, 0, 0),
  (252, 1, 8, 'Rugged Reinforced Structure', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 60, 100, 90, 90, 15, 43, 1, 50, 0, 0, 0, 0, 0, 0),
  (260, 1, 8, 'Advanced Armored Bulkheads', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 48, 0, 0, 350, 3000, 150, 110, 32, 41, 1, 50, 0, 0, 4, 3, 0, 0),
  (261, 1, 8, 'Legendary Armored Bulkheads', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_5.png', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 56, 0, 0, 1850, 18000, 210, 130, 80, 41, 1, 50, 0, 0, 8, 7, 0, 0),
  (262, 1, 8, 'Paragon Armored Bulkheads', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_5.png', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 56, 0, 0, 1850, 18000, 210, 130, 80, 41, 1, 50, 0, 0, 8, 7, 0, 0),
  (263, 1, 8, 'Advanced Hull Plating', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 350, 3000, 150, 110, 32, 45, 1, 50, 0, 0, 4, 3, 0, 0),
  (264, 1, 8, 'Elite Hull Plating', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 65, 0, 0, 850, 8000, 180, 120, 50, 45, 1, 50, 0, 0, 6, 5, 0, 0),
  (265, 1, 8, 'Legendary Hull Plating', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_5.png', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 70, 0, 0, 1850, 18000, 210, 130, 80, 45, 1, 50, 0, 0, 8, 7, 0, 0),
  (267, 1, 8, 'Improved Deflector Array', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 44, 0, 0, 150, 1000, 120, 100, 22, 42, 1, 50, 0, 0, 2, 1, 0, 0),
  (268, 1, 8, 'Elite Deflector Array', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 52, 0, 0, 850, 8000, 180, 120, 50, 42, 1, 50, 0, 0, 6, 5, 0, 0),
  (269, 1, 8, 'Legendary Deflector Array', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_5.png', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 56, 0, 0, 1850, 18000, 210, 130, 80, 42, 1, 50, 0, 0, 8, 7, 0, 0),
  (288, 1, 8, 'Masterwork Deflector Array', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 52, 0, 0, 850, 8000, 180, 120, 50, 42, 1, 50, 0, 0, 6, 5, 0, 0),
  (289, 1, 8, 'Paragon Deflector Array', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_5.png', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 56, 0, 0, 1850, 18000, 210, 130, 80, 42, 1, 50, 0, 0, 8, 7, 0, 0),
  (291, 1, 8, 'Rugged Deflector Array', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 40, 0, 0, 60, 100, 90, 90, 15, 42, 1, 50, 0, 0, 0, 0, 0, 0),
  (292, 1, 8, 'Reinforced Deflector Array', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 44, 0, 0, 150, 1000, 120, 100, 22, 42, 1, 50, 0, 0, 2, 1, 0, 0),
  (293, 1, 8, 'Advanced Deflector Array', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 48, 0, 0, 350, 3000, 150, 110, 32, 42, 1, 50, 0, 0, 4, 3, 0, 0),
  (382, 1, 8, 'Rugged Armored Bulkheads', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 60, 100, 90, 90, 15, 41, 1, 50, 0, 0, 0, 0, 0, 0),
  (383, 1, 8, 'Reinforced Armored Bulkheads', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 44, 0, 0, 150, 1000, 120, 100, 22, 41, 1, 50, 0, 0, 2, 1, 0, 0),
  (384, 1, 8, 'Elite Armored Bulkheads', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 52, 0, 0, 850, 8000, 180, 120, 50, 41, 1, 50, 0, 0, 6, 5, 0, 0),
  (385, 1, 8, 'Apex Armored Bulkheads', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_5.png', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 56, 0, 0, 1850, 18000, 210, 130, 80, 41, 1, 50, 0, 0, 8, 7, 0, 0),
  (386, 1, 8, 'Military Armored Bulkheads', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 48, 0, 0, 350, 3000, 150, 110, 32, 41, 1, 50, 0, 0, 4, 3, 0, 0),
  (387, 1, 8, 'Masterwork Armored Bulkheads', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 52, 0, 0, 850, 8000, 180, 120, 50, 41, 1, 50, 0, 0, 6, 5, 0, 0),
  (388, 1, 8, 'Legendary Battle Prow', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_5.png', 5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 56, 0, 0, 1850, 18000, 210, 130, 80, 44, 1, 50, 0, 0, 8, 7, 0, 0),
  (389, 1, 8, 'Reinforced Reinforced Structure', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 44, 0, 0, 150, 1000, 120, 100, 22, 43, 1, 50, 0, 0, 2, 1, 0, 0),
  (390, 1, 8, 'Elite Reinforced Structure', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 52, 0, 0, 850, 8000, 180, 120, 50, 43, 1, 50, 0, 0, 6, 5, 0, 0),
  (391, 1, 8, 'Paragon Battle Prow', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_5.png', 5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 56, 0, 0, 1850, 18000, 210, 130, 80, 44, 1, 50, 0, 0, 8, 7, 0, 0),
  (394, 1, 8, 'Apex Battle Prow', 'Structural reinforcement that soaks up hits meant for other systems.', 'comp_structure_5.png', 5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 56, 0, 0, 1850, 18000, 210, 130, 80, 44, 1, 50, 0, 0, 8, 7, 0, 0);

-- Fuel Tanks.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (21, 1, 14, 'Standard Fuel Tanks', 'Extra tankage for water-fuel.', 'comp_fuel_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 25, 0, 0, 57, 70, 90, 90, 15, 21, 1, 40, 0, 0, 0, 0, 0, 0),
  (70, 1, 14, 'Rugged Fuel Tanks', 'Extra tankage for water-fuel.', 'comp_fuel_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 25, 0, 0, 57, 70, 90, 90, 15, 21, 1, 40, 0, 0, 0, 0, 0, 0),
  (230, 1, 14, 'Improved Fuel Tanks', 'Extra tankage for water-fuel.', 'comp_fuel_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 28, 0, 0, 120, 700, 120, 100, 21, 21, 1, 40, 0, 0, 2, 0, 0, 0),
  (232, 1, 14, 'Advanced Fuel Tanks', 'Extra tankage for water-fuel.', 'comp_fuel_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 38, 0, 0, 0, 0, 0, 0, 30, 0, 0, 260, 2100, 150, 110, 30, 21, 1, 40, 0, 0, 4, 0, 0, 0),
  (234, 1, 14, 'Legendary Fuel Tanks', 'Extra tankage for water-fuel.', 'comp_fuel_5.png', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 64, 0, 0, 0, 0, 0, 0, 35, 0, 0, 1310, 12600, 210, 130, 66, 21, 1, 40, 0, 0, 8, 0, 0, 0);

-- Water-Fuel Reclaimers.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (42, 1, 19, 'Improved Water-Fuel Reclaimer', 'Reclaims water-fuel from waste and ice.', 'comp_waterfuel_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 0, 0, 0, 28, 0, 0, 180, 1300, 120, 100, 23, 22, 1, 41, 0, 0, 2, 0, 0, 0),
  (44, 1, 19, 'Standard Water-Fuel Reclaimer', 'Reclaims water-fuel from waste and ice.', 'comp_waterfuel_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 25, 0, 0, 63, 130, 90, 90, 15, 22, 1, 41, 0, 0, 0, 0, 0, 0),
  (45, 1, 19, 'Reinforced Water-Fuel Reclaimer', 'Reclaims water-fuel from waste and ice.', 'comp_waterfuel_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 0, 0, 0, 28, 0, 0, 180, 1300, 120, 100, 23, 22, 1, 41, 0, 0, 2, 0, 0, 0);

-- Sensor Arrays.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (6, 1, 11, 'Advanced Sensor Array', 'Long-range sensor masts and processors.', 'comp_sensors_3.png', 3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18, 0, 0, 350, 3000, 150, 110, 32, 17, 1, 60, 0, 0, 4, 0, 0, 0),
  (13, 1, 11, 'Elite Sensor Array', 'Long-range sensor masts and processors.', 'comp_sensors_4.png', 4, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 850, 8000, 180, 120, 50, 17, 1, 60, 0, 0, 6, 0, 0, 0),
  (15, 1, 11, 'Standard Sensor Array', 'Long-range sensor masts and processors.', 'comp_sensors_1.png', 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 0, 0, 60, 100, 90, 90, 15, 17, 1, 60, 0, 0, 0, 0, 0, 0),
  (451, 1, 11, 'Military Sensor Array', 'Long-range sensor masts and processors.', 'comp_sensors_3.png', 3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18, 0, 0, 350, 3000, 150, 110, 32, 17, 1, 60, 0, 0, 4, 0, 0, 0);

-- Signature Dampeners.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (29, 1, 12, 'Standard Signature Dampener', 'Baffles the ship''s emissions to avoid unwanted encounters.', 'comp_sigdamp_1.png', 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 203, 0, 15, 0, 0, 66, 160, 90, 90, 15, 18, -1, 61, 0, 0, 0, 0, 0, 0),
  (251, 1, 12, 'Advanced Signature Dampener', 'Baffles the ship''s emissions to avoid unwanted encounters.', 'comp_sigdamp_3.png', 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 204, 0, 18, 0, 0, 530, 4800, 150, 110, 37, 18, -1, 61, 0, 0, 4, 0, 0, 0),
  (253, 1, 12, 'Elite Signature Dampener', 'Baffles the ship''s emissions to avoid unwanted encounters.', 'comp_sigdamp_4.png', 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 205, 0, 20, 0, 0, 1330, 12800, 180, 120, 62, 18, -1, 61, 0, 0, 6, 0, 0, 0),
  (255, 1, 12, 'Military Signature Dampener', 'Baffles the ship''s emissions to avoid unwanted encounters.', 'comp_sigdamp_3.png', 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 204, 0, 18, 0, 0, 530, 4800, 150, 110, 37, 18, -1, 61, 0, 0, 4, 0, 0, 0),
  (256, 1, 12, 'Masterwork Signature Dampener', 'Baffles the ship''s emissions to avoid unwanted encounters.', 'comp_sigdamp_4.png', 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 205, 0, 20, 0, 0, 1330, 12800, 180, 120, 62, 18, -1, 61, 0, 0, 6, 0, 0, 0);

-- Goltha Scanners.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (426, 1, 11, 'Standard Goltha Scanner', 'Deep scanners of Goltha make, tuned for hidden things.', 'comp_goltha_1.png', 1, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 245, 0, 15, 0, 0, 72, 220, 90, 90, 15, 37, 1, 62, 0, 0, 0, 0, 0, 0),
  (427, 1, 11, 'Improved Goltha Scanner', 'Deep scanners of Goltha make, tuned for hidden things.', 'comp_goltha_2.png', 2, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 246, 0, 16, 0, 0, 270, 2200, 120, 100, 25, 37, 1, 62, 0, 0, 2, 0, 0, 0);

-- Pilot Assists.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (47, 1, 12, 'Standard Pilot Assist', 'Flight computer that helps the pilot break contact.', 'comp_pilotassist_1.png', 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 214, 0, 10, 0, 0, 61, 112, 90, 90, 15, 47, 1, 63, 0, 0, 0, 0, 0, 0),
  (48, 1, 12, 'Improved Pilot Assist', 'Flight computer that helps the pilot break contact.', 'comp_pilotassist_2.png', 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 215, 0, 11, 0, 0, 162, 1120, 120, 100, 22, 47, 1, 63, 0, 0, 2, 0, 0, 0),
  (357, 1, 12, 'Reinforced Pilot Assist', 'Flight computer that helps the pilot break contact.', 'comp_pilotassist_2.png', 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 215, 0, 11, 0, 0, 162, 1120, 120, 100, 22, 47, 1, 63, 0, 0, 2, 0, 0, 0);

-- Nav Assists.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (50, 1, 12, 'Standard Nav Assist', 'Navigation computer that shortens hyperwarp plots.', 'comp_navassist_1.png', 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 216, 0, 10, 0, 0, 65, 150, 90, 90, 15, 48, 1, 64, 0, 0, 0, 0, 0, 0),
  (358, 1, 12, 'Improved Nav Assist', 'Navigation computer that shortens hyperwarp plots.', 'comp_navassist_2.png', 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 217, 0, 11, 0, 0, 200, 1500, 120, 100, 23, 48, 1, 64, 0, 0, 2, 0, 0, 0),
  (359, 1, 12, 'Reinforced Nav Assist', 'Navigation computer that shortens hyperwarp plots.', 'comp_navassist_2.png', 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 217, 0, 11, 0, 0, 200, 1500, 120, 100, 23, 48, 1, 64, 0, 0, 2, 0, 0, 0);

-- Defense Pattern Matrices.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (54, 1, 12, 'Standard Defense Pattern Matrix', 'Evasion patterns computed in real time.', 'comp_defpattern_1.png', 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 220, 0, 10, 0, 0, 68, 180, 90, 90, 15, 49, 1, 65, 0, 0, 0, 0, 0, 0),
  (362, 1, 12, 'Improved Defense Pattern Matrix', 'Evasion patterns computed in real time.', 'comp_defpattern_2.png', 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 221, 0, 11, 0, 0, 230, 1800, 120, 100, 24, 49, 1, 65, 0, 0, 2, 0, 0, 0),
  (363, 1, 12, 'Reinforced Defense Pattern Matrix', 'Evasion patterns computed in real time.', 'comp_defpattern_2.png', 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 221, 0, 11, 0, 0, 230, 1800, 120, 100, 24, 49, 1, 65, 0, 0, 2, 0, 0, 0);

-- Peak Velocity Matrices.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (494, 1, 12, 'Standard Peak Velocity Matrix', 'Lets the engines reach peak velocity quickly.', 'comp_velocity_1.png', 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 256, 0, 10, 0, 0, 70, 200, 90, 90, 15, 50, 1, 66, 0, 0, 0, 0, 0, 0),
  (498, 1, 12, 'Improved Peak Velocity Matrix', 'Lets the engines reach peak velocity quickly.', 'comp_velocity_2.png', 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 257, 0, 11, 0, 0, 250, 2000, 120, 100, 25, 50, 1, 66, 0, 0, 2, 0, 0, 0),
  (499, 1, 12, 'Reinforced Peak Velocity Matrix', 'Lets the engines reach peak velocity quickly.', 'comp_velocity_2.png', 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 257, 0, 11, 0, 0, 250, 2000, 120, 100, 25, 50, 1, 66, 0, 0, 2, 0, 0, 0);

-- ECCM Screen Matrices.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (472, 1, 12, 'Standard ECCM Screen Matrix', 'Counters enemy jamming and targeting.', 'comp_eccm_1.png', 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 251, 0, 10, 0, 0, 72, 220, 90, 90, 15, 52, 1, 67, 0, 0, 0, 0, 0, 0),
  (500, 1, 12, 'Elite ECCM Screen Matrix', 'Counters enemy jamming and targeting.', 'comp_eccm_4.png', 4, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 252, 0, 13, 0, 0, 1810, 17600, 180, 120, 74, 52, 1, 67, 0, 0, 6, 0, 0, 0);

-- Targeting Matrices.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (51, 1, 26, 'Improved Targeting Matrix', 'Fire-control matrix that sharpens every gun.', 'comp_targeting_2.png', 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 218, 0, 11, 0, 0, 230, 1800, 120, 100, 24, 55, 1, 70, 0, 0, 2, 0, 0, 0),
  (53, 1, 26, 'Standard Targeting Matrix', 'Fire-control matrix that sharpens every gun.', 'comp_targeting_1.png', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 219, 0, 10, 0, 0, 68, 180, 90, 90, 15, 55, 1, 70, 0, 0, 0, 0, 0, 0),
  (360, 1, 26, 'Reinforced Targeting Matrix', 'Fire-control matrix that sharpens every gun.', 'comp_targeting_2.png', 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 218, 0, 11, 0, 0, 230, 1800, 120, 100, 24, 55, 1, 70, 0, 0, 2, 0, 0, 0);

-- Reactor Spike Modules.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (447, 1, 26, 'Standard Reactor Spike Module', 'Spikes reactor output in combat.', 'comp_reactorspike_1.png', 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 247, 0, 20, 0, 0, 74, 240, 90, 90, 15, 46, 1, 71, 0, 0, 0, 0, 0, 0),
  (448, 1, 26, 'Improved Reactor Spike Module', 'Spikes reactor output in combat.', 'comp_reactorspike_2.png', 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 248, 0, 22, 0, 0, 290, 2400, 120, 100, 26, 46, 1, 71, 0, 0, 2, 0, 0, 0),
  (449, 1, 26, 'Elite Reactor Spike Module', 'Spikes reactor output in combat.', 'comp_reactorspike_4.png', 4, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 249, 0, 26, 0, 0, 1970, 19200, 180, 120, 78, 46, 1, 71, 0, 0, 6, 0, 0, 0),
  (450, 1, 26, 'Legendary Reactor Spike Module', 'Spikes reactor output in combat.', 'comp_reactorspike_5.png', 5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 250, 0, 28, 0, 0, 4370, 43200, 210, 130, 143, 46, 1, 71, 0, 0, 8, 0, 0, 0);

-- C-Tak Interceptor Systems.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (473, 1, 26, 'Standard C-Tak Interceptor System', 'Close-in tracking that swats attacking craft.', 'comp_ctak_1.png', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 253, 0, 20, 0, 0, 74, 240, 90, 90, 15, 53, 1, 72, 0, 0, 0, 0, 0, 0),
  (474, 1, 26, 'Improved C-Tak Interceptor System', 'Close-in tracking that swats attacking craft.', 'comp_ctak_2.png', 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 254, 0, 22, 0, 0, 290, 2400, 120, 100, 26, 53, 1, 72, 0, 0, 2, 0, 0, 0),
  (475, 1, 26, 'Reinforced C-Tak Interceptor System', 'Close-in tracking that swats attacking craft.', 'comp_ctak_2.png', 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 254, 0, 22, 0, 0, 290, 2400, 120, 100, 26, 53, 1, 72, 0, 0, 2, 0, 0, 0),
  (476, 1, 26, 'Tuned C-Tak Interceptor System', 'Close-in tracking that swats attacking craft.', 'comp_ctak_2.png', 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 254, 0, 22, 0, 0, 290, 2400, 120, 100, 26, 53, 1, 72, 0, 0, 2, 0, 0, 0),
  (477, 1, 26, 'Elite C-Tak Interceptor System', 'Close-in tracking that swats attacking craft.', 'comp_ctak_4.png', 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 26, 0, 0, 1970, 19200, 180, 120, 78, 53, 1, 72, 0, 0, 6, 0, 0, 0);

-- Pulse Boosters.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (535, 1, 26, 'Standard Pulse Booster', 'Boosts the pulse output of every weapon.', 'comp_pulse_1.png', 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 258, 0, 15, 0, 0, 74, 240, 90, 90, 15, 51, 1, 73, 0, 0, 0, 0, 0, 0),
  (536, 1, 26, 'Advanced Pulse Booster', 'Boosts the pulse output of every weapon.', 'comp_pulse_3.png', 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 259, 0, 18, 0, 0, 770, 7200, 150, 110, 43, 51, 1, 73, 0, 0, 4, 0, 0, 0),
  (570, 1, 26, 'Elite Pulse Booster', 'Boosts the pulse output of every weapon.', 'comp_pulse_4.png', 4, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 260, 0, 20, 0, 0, 1970, 19200, 180, 120, 78, 51, 1, 73, 0, 0, 6, 0, 0, 0),
  (571, 1, 26, 'Legendary Pulse Booster', 'Boosts the pulse output of every weapon.', 'comp_pulse_5.png', 5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 261, 0, 21, 0, 0, 4370, 43200, 210, 130, 143, 51, 1, 73, 0, 0, 8, 0, 0, 0);

-- Interlocking Sensor Matrices.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (558, 1, 26, 'Standard Interlocking Sensor Matrix', 'Links every sensor to find weak points.', 'comp_interlock_1.png', 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 262, 0, 10, 0, 0, 76, 260, 90, 90, 15, 56, 1, 74, 0, 0, 0, 0, 0, 0),
  (559, 1, 26, 'Improved Interlocking Sensor Matrix', 'Links every sensor to find weak points.', 'comp_interlock_2.png', 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 263, 0, 11, 0, 0, 310, 2600, 120, 100, 26, 56, 1, 74, 0, 0, 2, 0, 0, 0),
  (560, 1, 26, 'Reinforced Interlocking Sensor Matrix', 'Links every sensor to find weak points.', 'comp_interlock_2.png', 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 263, 0, 11, 0, 0, 310, 2600, 120, 100, 26, 56, 1, 74, 0, 0, 2, 0, 0, 0),
  (561, 1, 26, 'Tuned Interlocking Sensor Matrix', 'Links every sensor to find weak points.', 'comp_interlock_2.png', 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 263, 0, 11, 0, 0, 310, 2600, 120, 100, 26, 56, 1, 74, 0, 0, 2, 0, 0, 0),
  (562, 1, 26, 'Elite Interlocking Sensor Matrix', 'Links every sensor to find weak points.', 'comp_interlock_4.png', 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 264, 0, 13, 0, 0, 2130, 20800, 180, 120, 82, 56, 1, 74, 0, 0, 6, 0, 0, 0);

-- Mass Dampeners.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (373, 1, 27, 'Improved Mass Dampener', 'Dampens inertial stress on the engines.', 'comp_massdamp_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 243, 0, -28, 0, 0, 250, 2000, 120, 100, 25, 34, 1, 80, 0, 0, 2, 0, 0, 0),
  (374, 1, 27, 'Reinforced Mass Dampener', 'Dampens inertial stress on the engines.', 'comp_massdamp_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 243, 0, -28, 0, 0, 250, 2000, 120, 100, 25, 34, 1, 80, 0, 0, 2, 0, 0, 0),
  (375, 1, 27, 'Standard Mass Dampener', 'Dampens inertial stress on the engines.', 'comp_massdamp_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 244, 0, -20, 0, 0, 70, 200, 90, 90, 15, 34, 1, 80, 0, 0, 0, 0, 0, 0);

-- Mass Reducers.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (351, 1, 27, 'Standard Mass Reducer', 'Exotic matter that lightens the hull.', 'comp_massred_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, -40, 0, 0, 76, 260, 90, 90, 15, 36, 1, 81, 0, 0, 0, 0, 0, 0),
  (352, 1, 27, 'Improved Mass Reducer', 'Exotic matter that lightens the hull.', 'comp_massred_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, -56, 0, 0, 310, 2600, 120, 100, 26, 36, 1, 81, 0, 0, 2, 0, 0, 0),
  (353, 1, 27, 'Elite Mass Reducer', 'Exotic matter that lightens the hull.', 'comp_massred_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, -100, 0, 0, 2130, 20800, 180, 120, 82, 36, 1, 81, 0, 0, 6, 0, 0, 0);

-- Hangar Bays.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (25, 2, 25, 'Standard Hangar Bay', 'Docking space for one small craft.', 'comp_hangar_1.png', 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 60, 0, 0, 70, 200, 110, 110, 20, 58, 2, 90, 0, 0, 0, 0, 0, 0),
  (321, 2, 25, 'Advanced Hangar Bay', 'Docking space for one small craft.', 'comp_hangar_3.png', 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 72, 0, 0, 650, 6000, 170, 130, 55, 58, 2, 90, 0, 0, 4, 0, 0, 0),
  (322, 2, 25, 'Elite Hangar Bay', 'Docking space for one small craft.', 'comp_hangar_4.png', 4, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 78, 0, 0, 1650, 16000, 200, 140, 90, 58, 2, 90, 0, 0, 6, 0, 0, 0),
  (323, 2, 25, 'Legendary Hangar Bay', 'Docking space for one small craft.', 'comp_hangar_5.png', 5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 84, 0, 0, 3650, 36000, 230, 150, 150, 58, 2, 90, 0, 0, 8, 0, 0, 0);

-- Launch Bays.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (700, 2, 7, 'Standard Launch Bay', 'Launch rails and docking for one small craft.', 'comp_launchbay_1.png', 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 70, 0, 0, 74, 240, 110, 110, 20, 40, 2, 91, 0, 0, 0, 0, 0, 0),
  (701, 2, 7, 'Improved Launch Bay', 'Launch rails and docking for one small craft.', 'comp_launchbay_2.png', 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 77, 0, 0, 290, 2400, 140, 120, 36, 40, 2, 91, 0, 0, 2, 0, 0, 0),
  (702, 2, 7, 'Advanced Launch Bay', 'Launch rails and docking for one small craft.', 'comp_launchbay_3.png', 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 84, 0, 0, 770, 7200, 170, 130, 58, 40, 2, 91, 0, 0, 4, 0, 0, 0);

-- Salvage Bays.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (32, 2, 24, 'Standard Salvage Bay', 'Cutting gear and a hold for salvage.', 'comp_salvagebay_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 206, 0, 50, 0, 0, 68, 180, 110, 110, 20, 32, 2, 92, 0, 0, 0, 0, 0, 0),
  (521, 2, 24, 'Advanced Salvage Bay', 'Cutting gear and a hold for salvage.', 'comp_salvagebay_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 207, 0, 60, 0, 0, 590, 5400, 170, 130, 53, 32, 2, 92, 0, 0, 4, 0, 0, 0),
  (522, 2, 24, 'Elite Salvage Bay', 'Cutting gear and a hold for salvage.', 'comp_salvagebay_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 208, 0, 65, 0, 0, 1490, 14400, 200, 140, 86, 32, 2, 92, 0, 0, 6, 0, 0, 0);

-- Surface Extractors.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (43, 1, 15, 'Standard Surface Extractor', 'Drills and pumps for surface extraction.', 'comp_extractor_1.png', 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 212, 0, 30, 0, 0, 65, 150, 90, 90, 15, 23, 1, 100, 0, 0, 0, 0, 0, 0),
  (310, 1, 15, 'Improved Surface Extractor', 'Drills and pumps for surface extraction.', 'comp_extractor_2.png', 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 213, 0, 33, 0, 0, 200, 1500, 120, 100, 23, 23, 1, 100, 0, 0, 2, 0, 0, 0);

-- EVA Protection Suites.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (257, 1, 16, 'Standard EVA Protection Suite', 'Suits and shielding for work outside the hull.', 'comp_eva_1.png', 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 230, 0, 15, 0, 0, 64, 140, 90, 90, 15, 24, 1, 101, 0, 0, 0, 0, 0, 0),
  (279, 1, 16, 'Improved EVA Protection Suite', 'Suits and shielding for work outside the hull.', 'comp_eva_2.png', 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 231, 0, 16, 0, 0, 190, 1400, 120, 100, 23, 24, 1, 101, 0, 0, 2, 0, 0, 0),
  (280, 1, 16, 'Advanced EVA Protection Suite', 'Suits and shielding for work outside the hull.', 'comp_eva_3.png', 3, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 232, 0, 18, 0, 0, 470, 4200, 150, 110, 35, 24, 1, 101, 0, 0, 4, 0, 0, 0),
  (281, 1, 16, 'Elite EVA Protection Suite', 'Suits and shielding for work outside the hull.', 'comp_eva_4.png', 4, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 233, 0, 20, 0, 0, 1170, 11200, 180, 120, 58, 24, 1, 101, 0, 0, 6, 0, 0, 0);

-- Exploration Seals.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (258, 1, 17, 'Standard Exploration Seals', 'Seals the ship against hostile atmospheres.', 'comp_seals_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 234, 0, 30, 0, 0, 64, 140, 90, 90, 15, 25, 1, 102, 0, 0, 0, 0, 0, 0),
  (282, 1, 17, 'Improved Exploration Seals', 'Seals the ship against hostile atmospheres.', 'comp_seals_2.png', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 235, 0, 33, 0, 0, 190, 1400, 120, 100, 23, 25, 1, 102, 0, 0, 2, 0, 0, 0),
  (283, 1, 17, 'Advanced Exploration Seals', 'Seals the ship against hostile atmospheres.', 'comp_seals_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 236, 0, 36, 0, 0, 470, 4200, 150, 110, 35, 25, 1, 102, 0, 0, 4, 0, 0, 0),
  (284, 1, 17, 'Elite Exploration Seals', 'Seals the ship against hostile atmospheres.', 'comp_seals_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 237, 0, 39, 0, 0, 1170, 11200, 180, 120, 58, 25, 1, 102, 0, 0, 6, 0, 0, 0);

-- Surface Scanners.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (38, 1, 18, 'Standard Surface Scanner', 'Surveys planetary surfaces from orbit.', 'comp_scanner_1.png', 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 209, 0, 10, 0, 0, 65, 150, 90, 90, 15, 26, 1, 103, 0, 0, 0, 0, 0, 0),
  (129, 1, 18, 'Advanced Surface Scanner', 'Surveys planetary surfaces from orbit.', 'comp_scanner_3.png', 3, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 210, 0, 12, 0, 0, 500, 4500, 150, 110, 36, 26, 1, 103, 0, 0, 4, 0, 0, 0),
  (131, 1, 18, 'Elite Surface Scanner', 'Surveys planetary surfaces from orbit.', 'comp_scanner_4.png', 4, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 211, 0, 13, 0, 0, 1250, 12000, 180, 120, 60, 26, 1, 103, 0, 0, 6, 0, 0, 0);

-- Salvage EVA Decks.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (318, 1, 20, 'Standard Salvage EVA Deck', 'Airlocks and tethers for salvage crews.', 'comp_salvageeva_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 241, 0, 20, 0, 0, 66, 160, 90, 90, 15, 31, 1, 110, 0, 0, 0, 0, 0, 0),
  (380, 1, 20, 'Advanced Salvage EVA Deck', 'Airlocks and tethers for salvage crews.', 'comp_salvageeva_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 242, 0, 24, 0, 0, 530, 4800, 150, 110, 37, 31, 1, 110, 0, 0, 4, 0, 0, 0);

-- Orbital Platings.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (254, 1, 21, 'Standard Orbital Plating', 'Armor for long stays in orbit.', 'comp_plating_1.png', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 227, 0, 35, 0, 0, 66, 160, 90, 90, 15, 28, 1, 111, 0, 0, 0, 0, 0, 0),
  (580, 1, 21, 'Advanced Orbital Plating', 'Armor for long stays in orbit.', 'comp_plating_3.png', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 228, 0, 42, 0, 0, 530, 4800, 150, 110, 37, 28, 1, 111, 0, 0, 4, 0, 0, 0),
  (581, 1, 21, 'Elite Orbital Plating', 'Armor for long stays in orbit.', 'comp_plating_4.png', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 229, 0, 46, 0, 0, 1330, 12800, 180, 120, 62, 28, 1, 111, 0, 0, 6, 0, 0, 0);

-- Orbital Signal Arrays.
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, componentDesc, componentPng, componentLevel, shipWeaponId, skPilot, skShipOps, skGunnery, skElectronics, skNavigation, skExplorer, holdsCargo, holdsCrew, holdsOfficer, jumpCost, armorBonus, fuelBonus, holdsGuest, holdsPrisoner, holdsCraft, medicalRating, shipEffectId, deflectionBonus, mass, shipEngineId, driveMass, installCost, installValue, installTime, repairTime, repairCost, subType, signature, sortPriority, factionId, gameState, minEcon, minMil, minZore, unlockId) VALUES
  (259, 1, 22, 'Standard Orbital Signal Array', 'Listens in on orbital traffic.', 'comp_signal_1.png', 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 238, 0, 10, 0, 0, 67, 170, 90, 90, 15, 30, 1, 112, 0, 0, 0, 0, 0, 0),
  (379, 1, 22, 'Advanced Orbital Signal Array', 'Listens in on orbital traffic.', 'comp_signal_3.png', 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 239, 0, 12, 0, 0, 560, 5100, 150, 110, 37, 30, 1, 112, 0, 0, 4, 0, 0, 0),
  (440, 1, 22, 'Elite Orbital Signal Array', 'Listens in on orbital traffic.', 'comp_signal_4.png', 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 240, 0, 13, 0, 0, 1410, 13600, 180, 120, 64, 30, 1, 112, 0, 0, 6, 0, 0, 0);

-- Small craft. craftTypeId 1 interdictor, 2 bomber, 3 shuttle. Within a type
-- the better craft come first: the opponent generator reads the rows from
-- the last up and trades up to the best level its captain may field.
INSERT INTO SmallCraft (_id, maxHull, cost, craftTypeId, shipWeaponId, craftArmor, craftDeflection, launchFuelCost, skPilot, skElectronics, skGunnery, baseActionPoints, craftAgile, craftSpeed, repairCost, maintCost, baseToHitShip, baseToHitCraft, baseToDodgeHit, factionId, gameState, minRank, minEcon, minMil, minZore, unlockId, level, skeletonDataFile, atlasFile, skinName, pngPath, description, craftName) VALUES
  (1, 78, 32000, 1, 79, 3, 3, 1, 3, 1, 2, 3, 8, 8, 160, 270, 35, 55, 50, 0, 0, 0, 6, 5, 0, 0, 5, 'sprites/craft.json', 'sprites/craft.txt', 'craft_1', 'craft_1', 'Fast interdictor that hunts enemy craft and screens its ship.', 'Valkyrie Interdictor'),
  (2, 66, 26000, 1, 80, 3, 3, 1, 3, 1, 2, 3, 8, 8, 140, 240, 32, 52, 47, 0, 0, 0, 5, 4, 0, 0, 4, 'sprites/craft.json', 'sprites/craft.txt', 'craft_2', 'craft_2', 'Fast interdictor that hunts enemy craft and screens its ship.', 'Talon Interdictor'),
  (3, 54, 20000, 1, 81, 2, 2, 1, 3, 1, 2, 3, 7, 7, 120, 210, 29, 49, 44, 0, 0, 0, 4, 3, 0, 0, 3, 'sprites/craft.json', 'sprites/craft.txt', 'craft_3', 'craft_3', 'Fast interdictor that hunts enemy craft and screens its ship.', 'Hornet Interdictor'),
  (4, 42, 14000, 1, 82, 2, 2, 1, 2, 1, 1, 3, 7, 7, 100, 180, 26, 46, 41, 0, 0, 0, 3, 2, 0, 0, 2, 'sprites/craft.json', 'sprites/craft.txt', 'craft_4', 'craft_4', 'Fast interdictor that hunts enemy craft and screens its ship.', 'Wasp Interdictor'),
  (5, 30, 8000, 1, 83, 1, 1, 1, 2, 1, 1, 3, 6, 6, 80, 150, 23, 43, 38, 0, 0, 0, 2, 1, 0, 0, 1, 'sprites/craft.json', 'sprites/craft.txt', 'craft_5', 'craft_5', 'Fast interdictor that hunts enemy craft and screens its ship.', 'Gnat Interdictor'),
  (6, 93, 44000, 2, 84, 5, 4, 2, 2, 1, 3, 2, 5, 6, 180, 310, 50, 30, 30, 0, 0, 0, 6, 5, 0, 0, 5, 'sprites/craft.json', 'sprites/craft.txt', 'craft_6', 'craft_6', 'Heavy bomber that carries its punch to the enemy hull.', 'Thunderbolt Bomber'),
  (7, 81, 36000, 2, 85, 5, 4, 2, 2, 1, 3, 2, 5, 6, 160, 280, 47, 27, 27, 0, 0, 0, 5, 4, 0, 0, 4, 'sprites/craft.json', 'sprites/craft.txt', 'craft_7', 'craft_7', 'Heavy bomber that carries its punch to the enemy hull.', 'Sledge Bomber'),
  (8, 69, 28000, 2, 86, 4, 3, 2, 2, 1, 3, 2, 4, 5, 140, 250, 44, 24, 24, 0, 0, 0, 4, 3, 0, 0, 3, 'sprites/craft.json', 'sprites/craft.txt', 'craft_8', 'craft_8', 'Heavy bomber that carries its punch to the enemy hull.', 'Maul Bomber'),
  (9, 57, 20000, 2, 87, 4, 3, 2, 1, 1, 2, 2, 4, 5, 120, 220, 41, 21, 21, 0, 0, 0, 3, 2, 0, 0, 2, 'sprites/craft.json', 'sprites/craft.txt', 'craft_9', 'craft_9', 'Heavy bomber that carries its punch to the enemy hull.', 'Hammerhead Bomber'),
  (10, 45, 12000, 2, 88, 3, 2, 2, 1, 1, 2, 2, 3, 4, 100, 190, 38, 18, 18, 0, 0, 0, 2, 1, 0, 0, 1, 'sprites/craft.json', 'sprites/craft.txt', 'craft_10', 'craft_10', 'Heavy bomber that carries its punch to the enemy hull.', 'Mallet Bomber'),
  (11, 88, 35000, 3, 89, 4, 3, 1, 2, 2, 2, 2, 6, 6, 160, 270, 35, 35, 40, 0, 0, 0, 6, 5, 0, 0, 5, 'sprites/craft.json', 'sprites/craft.txt', 'craft_11', 'craft_11', 'Armed shuttle for boarding parties, cargo and rescue.', 'Envoy Shuttle'),
  (12, 76, 28500, 3, 90, 4, 3, 1, 2, 2, 2, 2, 6, 6, 140, 240, 32, 32, 37, 0, 0, 0, 5, 4, 0, 0, 4, 'sprites/craft.json', 'sprites/craft.txt', 'craft_12', 'craft_12', 'Armed shuttle for boarding parties, cargo and rescue.', 'Cutter Shuttle'),
  (13, 64, 22000, 3, 91, 3, 2, 1, 2, 2, 2, 2, 5, 5, 120, 210, 29, 29, 34, 0, 0, 0, 4, 3, 0, 0, 3, 'sprites/craft.json', 'sprites/craft.txt', 'craft_13', 'craft_13', 'Armed shuttle for boarding parties, cargo and rescue.', 'Pinnace Shuttle'),
  (14, 52, 15500, 3, 92, 3, 2, 1, 1, 2, 1, 2, 5, 5, 100, 180, 26, 26, 31, 0, 0, 0, 3, 2, 0, 0, 2, 'sprites/craft.json', 'sprites/craft.txt', 'craft_14', 'craft_14', 'Armed shuttle for boarding parties, cargo and rescue.', 'Lighter Shuttle'),
  (15, 40, 9000, 3, 93, 2, 1, 1, 1, 2, 1, 2, 4, 4, 80, 150, 23, 23, 28, 0, 0, 0, 2, 1, 0, 0, 1, 'sprites/craft.json', 'sprites/craft.txt', 'craft_15', 'craft_15', 'Armed shuttle for boarding parties, cargo and rescue.', 'Dory Shuttle'),
  (16, 66, 26000, 1, 80, 3, 3, 1, 3, 1, 2, 3, 8, 8, 140, 240, 32, 52, 47, 8, 0, 0, 5, 4, 0, 0, 4, 'sprites/craft.json', 'sprites/craft.txt', 'craft_16', 'craft_16', 'Fast interdictor that hunts enemy craft and screens its ship.', 'Alta Mesa Sparrowhawk'),
  (17, 81, 36000, 2, 94, 5, 4, 2, 2, 1, 3, 2, 5, 6, 160, 280, 47, 27, 27, 6, 0, 0, 5, 4, 0, 0, 4, 'sprites/craft.json', 'sprites/craft.txt', 'craft_17', 'craft_17', 'Heavy bomber that carries its punch to the enemy hull.', 'Steel Song Warhammer'),
  (18, 69, 28000, 2, 95, 4, 3, 2, 2, 1, 3, 2, 4, 5, 140, 250, 44, 24, 24, 50, 0, 0, 4, 3, 0, 0, 3, 'sprites/craft.json', 'sprites/craft.txt', 'craft_18', 'craft_18', 'Heavy bomber that carries its punch to the enemy hull.', 'Daruru Spitter'),
  (19, 64, 22000, 3, 96, 3, 2, 1, 2, 2, 2, 2, 5, 5, 120, 210, 29, 29, 34, 50, 0, 0, 4, 3, 0, 0, 3, 'sprites/craft.json', 'sprites/craft.txt', 'craft_19', 'craft_19', 'Armed shuttle for boarding parties, cargo and rescue.', 'Daruru Carrier Beetle'),
  (20, 69, 28000, 2, 95, 4, 3, 2, 2, 1, 3, 2, 4, 5, 140, 250, 44, 24, 24, 51, 0, 0, 4, 3, 0, 0, 3, 'sprites/craft.json', 'sprites/craft.txt', 'craft_20', 'craft_20', 'Heavy bomber that carries its punch to the enemy hull.', 'Roviru Lancer Spawn'),
  (21, 64, 22000, 3, 96, 3, 2, 1, 2, 2, 2, 2, 5, 5, 120, 210, 29, 29, 34, 51, 0, 0, 4, 3, 0, 0, 3, 'sprites/craft.json', 'sprites/craft.txt', 'craft_21', 'craft_21', 'Armed shuttle for boarding parties, cargo and rescue.', 'Roviru Brood Pod');

-- Hull types. startingShip 1: offered by the new-game wizard and the
-- starport; 2: the starport only. skinName names the pictures
-- "ships/ship_<id>.png" and "ships/ship_<id>_top.png". Hull 10 has no
-- compartments and is offered nowhere.
INSERT INTO ShipType (_id, shipTypeName, shipTypeTagline, shipTypeDesc, startShipCost, shipCost, skeletonDataFile, atlasFile, skinName, skinGroup, hullPoints, baseArmor, baseDeflection, baseMass, baseFuel, maxOfficer, maxLifeSupport, maxCraft, maxCraftDefense, startingShip, factionId, minRank, gameState, unlockId, smallSlots, mediumSlots, largeSlots) VALUES
  (1, 'Skiff', 'Small, cheap and never noticed.', 'A small fast hull for couriers and lone traders.', 88000, 102000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_1', 'Small', 188, 2, 0, 400, 60, 4, 7, 0, 10, 0, 0, 0, 0, -1, 4, 4, 0),
  (2, 'Runabout', 'A hop between neighbouring worlds.', 'A small fast hull for couriers and lone traders.', 88000, 102000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_2', 'Small', 169, 2, 0, 400, 80, 4, 7, 0, 10, 0, 0, 0, 0, -1, 4, 4, 0),
  (3, 'Vesta Corvette', 'Quick and sharp.', 'A nimble warship that can still carry a little cargo.', 355000, 370000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_3', 'Small', 320, 4, 2, 1000, 72, 4, 8, 0, 18, 1, 0, 0, 0, -1, 8, 4, 0),
  (4, 'Prospector', 'Every rock might be the one.', 'A survey hull fitted for landings and surface work.', 109000, 126000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_4', 'Small', 254, 3, 1, 700, 76, 4, 8, 0, 14, 0, 0, 0, 0, -1, 10, 4, 0),
  (5, 'Tender', 'Fixes what others break.', 'A salvage hull with cutters, EVA decks and a reinforced hold.', 120000, 138000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_5', 'Small', 287, 3, 1, 850, 64, 4, 13, 0, 16, 0, 0, 0, 0, -1, 8, 5, 0),
  (6, 'Kestrel Sloop', 'The hunter''s first blade.', 'A fighting hull built around its guns.', 162000, 188000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_6', 'Small', 384, 6, 2, 1000, 72, 4, 13, 0, 18, 0, 0, 0, 0, -1, 7, 5, 0),
  (7, 'Wren Scout', 'Sees first, runs first.', 'A light scout with long legs and sharp eyes.', 150000, 160000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_7', 'Small', 221, 2, 0, 550, 68, 4, 7, 0, 12, 1, 0, 0, 0, -1, 6, 4, 0),
  (8, 'Mule Hauler', 'Room for everything.', 'A stubby hauler with two holds and a passenger cabin.', 240000, 250000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_8', 'Small', 287, 3, 1, 850, 64, 4, 8, 0, 16, 1, 0, 0, 0, -1, 5, 5, 0),
  (9, 'Bastion Frigate', 'A warship of the line.', 'A balanced warship with a hangar, sickbay and brig.', 600000, 640000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_9', 'Medium', 674, 8, 6, 2400, 104, 6, 15, 2, 26, 2, 0, 0, 0, -1, 13, 7, 0),
  (10, 'Stripped Hulk', 'Nothing left but the frame.', 'A hull stripped of every fitting; no yard sells it and no captain flies it.', 162000, 186000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_10', 'Medium', 419, 5, 3, 1450, 88, 0, 0, 0, 22, 0, 0, 0, 0, -1, 0, 0, 0),
  (11, 'Swift Courier', 'Sealed packages, no questions.', 'A small fast hull for couriers and lone traders.', 98000, 114000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_11', 'Small', 221, 2, 0, 550, 78, 4, 7, 0, 12, 0, 0, 0, 0, -1, 4, 4, 0),
  (12, 'Blockade Runner', 'Faster than the patrol, quieter than the law.', 'A quiet hull with a hidden hold and dampened emissions.', 109000, 126000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_12', 'Small', 254, 3, 1, 700, 76, 4, 7, 0, 14, 0, 0, 0, 0, -1, 6, 5, 0),
  (13, 'Smuggler''s Cutter', 'Hidden holds, honest smile.', 'A quiet hull with a hidden hold and dampened emissions.', 120000, 138000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_13', 'Small', 287, 3, 1, 850, 84, 4, 8, 0, 16, 0, 0, 0, 0, -1, 6, 5, 0),
  (14, 'Reaver Raider', 'Takes what it wants.', 'A raider that closes fast and boards what it cripples.', 162000, 188000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_14', 'Small', 384, 6, 2, 1000, 72, 4, 12, 0, 18, 0, 0, 0, 0, -1, 8, 5, 0),
  (15, 'Warden Patrol Cutter', 'The law between the stars.', 'A patrol hull of the faction fleets.', 180000, 208000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_15', 'Medium', 436, 6, 4, 1200, 80, 4, 9, 0, 20, 0, 0, 0, 0, -1, 9, 4, 0),
  (16, 'Drover Light Freighter', 'Honest cargo, steady profit.', 'A freighter with bulk and general holds.', 144000, 166000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_16', 'Medium', 364, 4, 2, 1200, 80, 4, 13, 0, 20, 0, 0, 0, 0, -1, 9, 5, 1),
  (17, 'Survey Ship', 'Charts the unknown.', 'A survey hull fitted for landings and surface work.', 130000, 150000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_17', 'Small', 320, 4, 2, 1000, 92, 4, 9, 0, 18, 0, 0, 0, 0, -1, 10, 4, 0),
  (18, 'Harrier Corvette', 'A hunter with a long reach.', 'A fighting hull built around its guns.', 202000, 232000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_18', 'Medium', 502, 7, 3, 1450, 88, 4, 14, 0, 22, 0, 0, 0, 0, -1, 7, 5, 0),
  (19, 'Wrecker', 'Every battle leaves a harvest.', 'A salvage hull with cutters, EVA decks and a reinforced hold.', 144000, 166000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_19', 'Medium', 364, 4, 2, 1200, 80, 4, 13, 0, 20, 0, 0, 0, 0, -1, 8, 5, 0),
  (20, 'Whisper', 'Hears everything, says nothing.', 'A listening post with engines: sensors, dampeners and little else.', 120000, 138000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_20', 'Small', 287, 3, 1, 850, 64, 4, 8, 0, 16, 0, 0, 0, 0, -1, 11, 3, 0),
  (21, 'Caravel Trader', 'Trade winds in the void.', 'A freighter with bulk and general holds.', 162000, 186000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_21', 'Medium', 419, 5, 3, 1450, 88, 4, 14, 0, 22, 0, 0, 0, 0, -1, 9, 5, 1),
  (22, 'Gunboat', 'Small hull, big guns.', 'A fighting hull built around its guns.', 180000, 208000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_22', 'Medium', 436, 6, 2, 1200, 80, 4, 13, 0, 20, 0, 0, 0, 0, -1, 7, 5, 0),
  (23, 'Raider Frigate', 'Pirates with a navy''s teeth.', 'A raider that closes fast and boards what it cripples.', 228000, 262000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_23', 'Medium', 582, 7, 3, 1750, 96, 4, 13, 0, 24, 0, 0, 0, 0, -1, 8, 5, 0),
  (24, 'Picket', 'First to see trouble coming.', 'A patrol hull of the faction fleets.', 162000, 188000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_24', 'Small', 384, 6, 4, 1000, 72, 4, 9, 0, 18, 0, 0, 0, 0, -1, 9, 4, 0),
  (25, 'Deep Surveyor', 'Further out than any chart.', 'A survey hull fitted for landings and surface work.', 182000, 210000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_25', 'Medium', 485, 5, 3, 1750, 116, 4, 10, 0, 24, 0, 0, 0, 0, -1, 10, 4, 0),
  (26, 'Medium Freighter', 'The backbone of every trade lane.', 'A freighter with bulk and general holds.', 182000, 210000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_26', 'Medium', 485, 5, 3, 1750, 96, 4, 14, 0, 24, 0, 0, 0, 0, -1, 9, 5, 1),
  (27, 'Star Liner', 'Comfort across the void.', 'A passenger liner with luxury cabins.', 207000, 238000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_27', 'Medium', 562, 6, 4, 2400, 104, 6, 14, 1, 26, 2, 0, 0, 0, -1, 12, 4, 0),
  (28, 'Brand of Faith', 'Zeal made steel.', 'A zealot warship driven by faith and plasma.', 180000, 208000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_28', 'Medium', 436, 6, 2, 1200, 80, 4, 21, 0, 20, 0, 0, 0, 0, -1, 8, 5, 1),
  (29, 'Crusader', 'The faithful go to war.', 'A zealot warship driven by faith and plasma.', 259000, 298000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_29', 'Medium', 674, 8, 4, 2400, 104, 4, 22, 1, 26, 0, 0, 0, 0, -1, 8, 5, 1),
  (30, 'Infiltrator', 'Gone before the alarm.', 'A listening post with engines: sensors, dampeners and little else.', 162000, 186000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_30', 'Medium', 419, 5, 3, 1450, 88, 4, 9, 0, 22, 0, 0, 0, 0, -1, 11, 3, 0),
  (31, 'Escort Frigate', 'Convoys arrive in one piece.', 'A balanced warship with a hangar, sickbay and brig.', 228000, 262000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_31', 'Medium', 582, 7, 5, 1750, 96, 6, 15, 1, 24, 0, 0, 0, 0, -1, 13, 7, 0),
  (32, 'Heavy Gunship', 'Armor first, questions later.', 'A fighting hull built around its guns.', 259000, 298000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_32', 'Medium', 674, 8, 4, 2400, 104, 4, 14, 1, 26, 0, 0, 0, 0, -1, 7, 5, 0),
  (33, 'Corsair', 'Terror of the trade lanes.', 'A pirate flagship with boarding decks and a hangar.', 294000, 338000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_33', 'Medium', 780, 8, 4, 2900, 112, 6, 23, 2, 28, 0, 0, 0, 0, -1, 10, 9, 2),
  (34, 'Bulk Freighter', 'A mountain of cargo.', 'A heavy freighter with a crew deck and an escort craft.', 270000, 310000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_34', 'Large', 760, 7, 5, 3400, 120, 6, 19, 2, 30, 2, 0, 0, 0, -1, 10, 7, 3),
  (35, 'Lancer Destroyer', 'Hunts frigates for sport.', 'A destroyer that adds torpedoes to a frigate''s guns.', 338000, 388000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_35', 'Large', 912, 9, 7, 3400, 120, 6, 16, 2, 30, 2, 0, 0, 0, -1, 14, 8, 1),
  (36, 'Pathfinder', 'Built for the longest voyages.', 'A deep-space expedition ship with craft and a sickbay.', 270000, 310000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_36', 'Large', 760, 7, 5, 3400, 140, 6, 15, 3, 30, 2, 0, 0, 0, -1, 16, 7, 0),
  (37, 'Salvage Hauler', 'Strips a battlefield in a day.', 'A salvage hull with cutters, EVA decks and a reinforced hold.', 235000, 270000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_37', 'Medium', 650, 6, 4, 2900, 112, 4, 15, 1, 28, 0, 0, 0, 0, -1, 8, 5, 0),
  (38, 'Shadow', 'No registry, no name, no trace.', 'A listening post with engines: sensors, dampeners and little else.', 235000, 270000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_38', 'Medium', 650, 6, 4, 2900, 112, 4, 10, 1, 28, 0, 0, 0, 0, -1, 11, 3, 0),
  (39, 'Light Cruiser', 'Command of a small fleet.', 'A cruiser with heavy guns, a crew deck and a launch bay.', 390000, 448000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_39', 'Large', 1070, 9, 7, 5000, 128, 7, 24, 3, 32, 2, 0, 0, 0, -1, 15, 10, 3),
  (40, 'Hunter Cruiser', 'No bounty escapes it.', 'A destroyer that adds torpedoes to a frigate''s guns.', 390000, 448000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_40', 'Large', 1070, 9, 7, 5000, 128, 6, 16, 2, 32, 2, 0, 0, 0, -1, 14, 8, 1),
  (41, 'Warlord', 'A pirate king''s throne.', 'A pirate flagship with boarding decks and a hangar.', 506000, 581000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_41', 'Large', 1409, 10, 6, 6000, 136, 6, 24, 2, 34, 0, 0, 0, 0, -1, 10, 9, 2),
  (42, 'Sovereign Frigate', 'Nobility under arms.', 'A balanced warship with a hangar, sickbay and brig.', 323000, 372000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_42', 'Medium', 780, 8, 7, 2900, 112, 6, 16, 2, 28, 0, 0, 0, 0, -1, 13, 7, 0),
  (43, 'Templar', 'The temple sails to war.', 'A zealot capital ship with crusader decks.', 390000, 448000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_43', 'Large', 1070, 9, 5, 5000, 128, 6, 32, 2, 32, 0, 0, 0, 0, -1, 11, 7, 3),
  (44, 'Heavy Freighter', 'Fortunes move in its holds.', 'A heavy freighter with a crew deck and an escort craft.', 368000, 422000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_44', 'Large', 1068, 8, 6, 6000, 136, 6, 20, 2, 34, 2, 0, 0, 0, -1, 10, 7, 3),
  (45, 'Escort Carrier', 'A wing of craft at the convoy''s side.', 'A carrier whose craft fight the battle.', 460000, 528000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_45', 'Large', 1281, 10, 8, 6000, 136, 7, 29, 6, 34, 2, 0, 0, 0, -1, 12, 11, 1),
  (46, 'Cruiser', 'Power projected across a quadrant.', 'A cruiser with heavy guns, a crew deck and a launch bay.', 548000, 628000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_46', 'Large', 1545, 10, 8, 7000, 144, 7, 25, 3, 36, 2, 0, 0, 0, -1, 15, 10, 3),
  (47, 'Strike Carrier', 'Its craft fight the battle.', 'A carrier whose craft fight the battle.', 548000, 628000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_47', 'Large', 1545, 10, 8, 7000, 144, 7, 29, 6, 36, 2, 0, 0, 0, -1, 12, 11, 1),
  (48, 'Battlecruiser', 'Speed of a cruiser, guns of a battleship.', 'A capital ship of the line.', 670000, 768000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_48', 'Huge', 1915, 11, 9, 8000, 152, 7, 33, 4, 38, 2, 0, 0, 0, -1, 13, 10, 8),
  (49, 'Battleship', 'The line holds.', 'A capital ship of the line.', 819000, 938000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_49', 'Huge', 2364, 11, 9, 9000, 160, 7, 34, 4, 40, 2, 0, 0, 0, -1, 13, 10, 8),
  (50, 'Dreadnought', 'Fear given a hull.', 'A capital ship of the line.', 1065000, 1219000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_50', 'Huge', 2955, 13, 9, 9000, 160, 7, 34, 4, 40, 2, 0, 0, 0, -1, 13, 10, 8),
  (51, 'Vuviri Trade Barge', 'Prices are negotiable.', 'A passenger liner with luxury cabins.', 207000, 238000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_51', 'Medium', 562, 6, 4, 2400, 124, 6, 14, 1, 26, 2, 1, 0, 0, -1, 12, 4, 0),
  (52, 'Rezaz Enforcer', 'Through strength, peace.', 'A destroyer that adds torpedoes to a frigate''s guns.', 338000, 388000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_52', 'Large', 912, 10, 7, 3400, 120, 6, 16, 2, 30, 2, 2, 0, 0, -1, 14, 8, 1),
  (53, 'Rychart Ghost', 'No one owns secrets.', 'A listening post with engines: sensors, dampeners and little else.', 228000, 262000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_53', 'Medium', 562, 6, 4, 2400, 124, 4, 9, 1, 26, 2, 3, 0, 0, -1, 11, 3, 0),
  (54, 'Vidive Noble Yacht', 'Nobility is earned.', 'A balanced warship with a hangar, sickbay and brig.', 298000, 343000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_54', 'Medium', 606, 8, 8, 2400, 104, 6, 15, 2, 26, 2, 4, 0, 0, -1, 13, 7, 0),
  (55, 'Javat Deep Miner', 'Check before you dig.', 'A deep-space expedition ship with craft and a sickbay.', 235000, 270000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_55', 'Medium', 715, 7, 4, 3400, 132, 6, 15, 3, 28, 2, 5, 0, 0, -1, 16, 7, 0),
  (56, 'Steel Song Warbird', 'Peace is an illusion.', 'A destroyer that adds torpedoes to a frigate''s guns.', 410000, 470000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_56', 'Large', 1070, 9, 9, 5000, 128, 6, 16, 2, 32, 2, 6, 0, 0, -1, 14, 8, 1),
  (57, 'Moklumnue Caravan', 'Trade unites us all.', 'A heavy freighter with a crew deck and an escort craft.', 312000, 358000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_57', 'Large', 892, 7, 5, 5000, 128, 6, 19, 2, 32, 2, 7, 0, 0, -1, 10, 7, 3),
  (58, 'Alta Mesa Falcon', 'Superiority in flight.', 'A fighting hull built around its guns.', 228000, 262000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_58', 'Medium', 582, 7, 3, 2400, 96, 4, 14, 0, 24, 2, 8, 0, 0, -1, 7, 5, 0),
  (59, 'Davuvo Memory Ship', 'We are all memories.', 'A cruiser with heavy guns, a crew deck and a launch bay.', 460000, 528000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_59', 'Large', 1281, 10, 10, 6000, 136, 7, 25, 3, 34, 2, 9, 0, 0, -1, 15, 10, 3),
  (60, 'Dadirer Ark', 'The order sails as one.', 'A zealot capital ship with crusader decks.', 460000, 528000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_60', 'Large', 1281, 10, 6, 6000, 136, 6, 33, 2, 34, 2, 10, 0, 0, -1, 11, 7, 3),
  (61, 'Zudor Liberator', 'Fighting for right.', 'A cruiser with heavy guns, a crew deck and a launch bay.', 460000, 528000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_61', 'Large', 1345, 10, 8, 6000, 136, 7, 25, 3, 34, 2, 11, 0, 0, -1, 15, 10, 3),
  (62, 'Coalition Monitor', 'Together we are united.', 'A destroyer that adds torpedoes to a frigate''s guns.', 410000, 470000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_62', 'Large', 1070, 11, 7, 5000, 128, 6, 16, 2, 32, 2, 12, 0, 0, -1, 14, 8, 1),
  (63, 'Coalition Battleship', 'The Coalition''s iron fist.', 'A capital ship of the line.', 737000, 845000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_63', 'Huge', 1915, 13, 9, 8000, 152, 7, 33, 4, 38, 2, 12, 0, 0, -1, 13, 10, 8),
  (64, 'Ghost Runner', 'The patrol never saw a thing.', 'A quiet hull with a hidden hold and dampened emissions.', 162000, 186000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_64', 'Medium', 419, 5, 3, 1450, 108, 4, 9, 0, 22, 0, 0, 0, 0, -1, 6, 5, 0),
  (65, 'Merchant Galleon', 'A merchant prince''s pride.', 'A heavy freighter with a crew deck and an escort craft.', 438000, 502000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_65', 'Large', 1288, 8, 6, 7000, 144, 6, 20, 2, 36, 2, 0, 0, 0, -1, 10, 7, 3),
  (66, 'Renegade Destroyer', 'Deserted its fleet, kept its guns.', 'A destroyer that adds torpedoes to a frigate''s guns.', 287000, 330000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_66', 'Large', 820, 9, 7, 3400, 120, 6, 16, 2, 30, 0, 0, 0, 0, -1, 14, 8, 1),
  (67, 'Aurora', 'A flagship without a fleet.', 'A cruiser with heavy guns, a crew deck and a launch bay.', 552000, 634000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_67', 'Large', 1473, 10, 8, 6000, 136, 7, 25, 3, 34, 0, 0, 0, 0, -1, 15, 10, 3),
  (68, 'Mercenary Frigate', 'Loyal to the highest bidder.', 'A balanced warship with a hangar, sickbay and brig.', 233000, 268000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_68', 'Medium', 674, 9, 6, 2400, 104, 6, 15, 2, 26, 0, 0, 0, 0, -1, 13, 7, 0),
  (69, 'Blockade Cruiser', 'Nothing passes the line.', 'A cruiser with heavy guns, a crew deck and a launch bay.', 460000, 528000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_69', 'Large', 1281, 12, 8, 6000, 136, 7, 25, 3, 34, 0, 0, 0, 0, -1, 15, 10, 3),
  (70, 'Explorer''s Ark', 'A colony''s worth of curiosity.', 'A deep-space expedition ship with craft and a sickbay.', 438000, 502000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_70', 'Large', 1288, 8, 6, 7000, 164, 6, 16, 3, 36, 2, 0, 0, 0, -1, 16, 7, 0),
  (71, 'Roviru Spawn', 'It hatched in the void.', 'A living ship of the xenos.', 202000, 232000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_71', 'Medium', 502, 7, 3, 1450, 88, 5, 18, 2, 22, 0, 51, 0, 0, -1, 5, 7, 2),
  (72, 'Daruru Skimmer', 'Fast, chittering, hungry.', 'A living ship of the xenos.', 180000, 208000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_72', 'Medium', 436, 6, 2, 1200, 80, 5, 17, 2, 20, 0, 50, 0, 0, -1, 5, 7, 2),
  (73, 'Daruru Stinger', 'Its sting melts hulls.', 'A living ship of the xenos.', 259000, 298000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_73', 'Medium', 674, 9, 4, 2400, 104, 5, 18, 3, 26, 0, 50, 0, 0, -1, 5, 7, 2),
  (74, 'Daruru Hive Ship', 'A swarm given one mind.', 'A great living ship of the xenos.', 460000, 528000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_74', 'Large', 1281, 10, 6, 6000, 136, 7, 32, 5, 34, 0, 50, 0, 0, -1, 7, 10, 5),
  (75, 'Daruru Matriarch', 'The mother of the swarm.', 'A great living ship of the xenos.', 670000, 768000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_75', 'Huge', 2298, 13, 7, 8000, 152, 7, 32, 5, 38, 0, 50, 0, 0, -1, 7, 10, 5),
  (76, 'Roviru Brood Ship', 'It carries its young to war.', 'A living ship of the xenos.', 338000, 388000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_76', 'Large', 912, 9, 5, 3400, 120, 5, 19, 3, 30, 0, 51, 0, 0, -1, 5, 7, 2),
  (77, 'Roviru Leviathan', 'A living fortress.', 'A great living ship of the xenos.', 670000, 768000, 'sprites/ship_carrier.json', 'sprites/ship_carrier.txt', 'ship_77', 'Huge', 2489, 12, 7, 8000, 152, 7, 32, 5, 38, 0, 51, 0, 0, -1, 7, 10, 5);

-- Default compartments of each hull, in deck order; tmxId is the slot's
-- object in the hull's deck map. Bridge, engine and drive slots are locked
-- to their type; hangars and launch bays come with a craft.
-- 1 Skiff
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1, 1, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (2, 1, 2, 2, 3, 330, 0, 1),  -- Standard Void Engine M400
  (3, 1, 3, 2, 9, 8, 0, 1),  -- Standard Hyperwarp Drive H550
  (4, 1, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (5, 1, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (6, 1, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (7, 1, 7, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (8, 1, 8, 1, 14, 21, 0, 0);  -- Standard Fuel Tanks

-- 2 Runabout
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (9, 2, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (10, 2, 2, 2, 3, 330, 0, 1),  -- Standard Void Engine M400
  (11, 2, 3, 2, 9, 8, 0, 1),  -- Standard Hyperwarp Drive H550
  (12, 2, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (13, 2, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (14, 2, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (15, 2, 7, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (16, 2, 8, 1, 14, 21, 0, 0);  -- Standard Fuel Tanks

-- 3 Vesta Corvette
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (17, 3, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (18, 3, 2, 2, 3, 334, 0, 1),  -- Standard Void Engine M1000
  (19, 3, 3, 2, 9, 99, 0, 1),  -- Standard Hyperwarp Drive H1000
  (20, 3, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (21, 3, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (22, 3, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (23, 3, 7, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (24, 3, 8, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (25, 3, 9, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (26, 3, 10, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (27, 3, 11, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (28, 3, 12, 1, 12, 47, 0, 0);  -- Standard Pilot Assist

-- 4 Prospector
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (29, 4, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (30, 4, 2, 2, 3, 332, 0, 1),  -- Standard Void Engine M700
  (31, 4, 3, 2, 9, 96, 0, 1),  -- Standard Hyperwarp Drive H850
  (32, 4, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (33, 4, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (34, 4, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (35, 4, 7, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (36, 4, 8, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (37, 4, 9, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (38, 4, 10, 1, 18, 38, 0, 0),  -- Standard Surface Scanner
  (39, 4, 11, 1, 15, 43, 0, 0),  -- Standard Surface Extractor
  (40, 4, 12, 1, 16, 257, 0, 0),  -- Standard EVA Protection Suite
  (41, 4, 13, 1, 17, 258, 0, 0),  -- Standard Exploration Seals
  (42, 4, 14, 1, 19, 44, 0, 0);  -- Standard Water-Fuel Reclaimer

-- 5 Tender
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (43, 5, 1, 2, 1, 300, 0, 1),  -- Improved Bridge
  (44, 5, 2, 2, 3, 333, 0, 1),  -- Standard Void Engine M850
  (45, 5, 3, 2, 9, 96, 0, 1),  -- Standard Hyperwarp Drive H850
  (46, 5, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (47, 5, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (48, 5, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (49, 5, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (50, 5, 8, 2, 24, 32, 0, 0),  -- Standard Salvage Bay
  (51, 5, 9, 1, 20, 318, 0, 0),  -- Standard Salvage EVA Deck
  (52, 5, 10, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (53, 5, 11, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (54, 5, 12, 1, 27, 351, 0, 0),  -- Standard Mass Reducer
  (55, 5, 13, 1, 14, 70, 0, 0);  -- Rugged Fuel Tanks

-- 6 Kestrel Sloop
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (56, 6, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (57, 6, 2, 2, 3, 334, 0, 1),  -- Standard Void Engine M1000
  (58, 6, 3, 2, 9, 99, 0, 1),  -- Standard Hyperwarp Drive H1000
  (59, 6, 4, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (60, 6, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (61, 6, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (62, 6, 7, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (63, 6, 8, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (64, 6, 9, 2, 4, 30, 0, 0),  -- Standard Lance
  (65, 6, 10, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (66, 6, 11, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (67, 6, 12, 1, 26, 53, 0, 0);  -- Standard Targeting Matrix

-- 7 Wren Scout
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (68, 7, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (69, 7, 2, 2, 3, 331, 0, 1),  -- Standard Void Engine M550
  (70, 7, 3, 2, 9, 8, 0, 1),  -- Standard Hyperwarp Drive H550
  (71, 7, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (72, 7, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (73, 7, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (74, 7, 7, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (75, 7, 8, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (76, 7, 9, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (77, 7, 10, 1, 18, 38, 0, 0);  -- Standard Surface Scanner

-- 8 Mule Hauler
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (78, 8, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (79, 8, 2, 2, 3, 333, 0, 1),  -- Standard Void Engine M850
  (80, 8, 3, 2, 9, 96, 0, 1),  -- Standard Hyperwarp Drive H850
  (81, 8, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (82, 8, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (83, 8, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (84, 8, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (85, 8, 8, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (86, 8, 9, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (87, 8, 10, 1, 14, 21, 0, 0);  -- Standard Fuel Tanks

-- 9 Bastion Frigate
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (88, 9, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (89, 9, 2, 2, 3, 338, 0, 1),  -- Standard Void Engine M2400
  (90, 9, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (91, 9, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (92, 9, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (93, 9, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (94, 9, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (95, 9, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (96, 9, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (97, 9, 10, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (98, 9, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (99, 9, 12, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (100, 9, 13, 2, 4, 37, 0, 0),  -- Standard Railgun
  (101, 9, 14, 2, 4, 30, 0, 0),  -- Standard Lance
  (102, 9, 15, 1, 8, 5, 0, 0),  -- Standard Reinforced Structure
  (103, 9, 16, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (104, 9, 17, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (105, 9, 18, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (106, 9, 19, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (107, 9, 20, 1, 13, 23, 0, 0);  -- Standard Prison Cells

-- 11 Swift Courier
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (108, 11, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (109, 11, 2, 2, 3, 331, 0, 1),  -- Standard Void Engine M550
  (110, 11, 3, 2, 9, 8, 0, 1),  -- Standard Hyperwarp Drive H550
  (111, 11, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (112, 11, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (113, 11, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (114, 11, 7, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (115, 11, 8, 1, 14, 21, 0, 0);  -- Standard Fuel Tanks

-- 12 Blockade Runner
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (116, 12, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (117, 12, 2, 2, 3, 332, 0, 1),  -- Standard Void Engine M700
  (118, 12, 3, 2, 9, 96, 0, 1),  -- Standard Hyperwarp Drive H850
  (119, 12, 4, 2, 2, 381, 0, 0),  -- Rugged Cargo Hold
  (120, 12, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (121, 12, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (122, 12, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (123, 12, 8, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (124, 12, 9, 1, 12, 29, 0, 0),  -- Standard Signature Dampener
  (125, 12, 10, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (126, 12, 11, 1, 12, 47, 0, 0);  -- Standard Pilot Assist

-- 13 Smuggler's Cutter
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (127, 13, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (128, 13, 2, 2, 3, 333, 0, 1),  -- Standard Void Engine M850
  (129, 13, 3, 2, 9, 96, 0, 1),  -- Standard Hyperwarp Drive H850
  (130, 13, 4, 2, 2, 381, 0, 0),  -- Rugged Cargo Hold
  (131, 13, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (132, 13, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (133, 13, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (134, 13, 8, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (135, 13, 9, 1, 12, 29, 0, 0),  -- Standard Signature Dampener
  (136, 13, 10, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (137, 13, 11, 1, 12, 47, 0, 0);  -- Standard Pilot Assist

-- 14 Reaver Raider
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (138, 14, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (139, 14, 2, 2, 3, 334, 0, 1),  -- Standard Void Engine M1000
  (140, 14, 3, 2, 9, 99, 0, 1),  -- Standard Hyperwarp Drive H1000
  (141, 14, 4, 2, 2, 381, 0, 0),  -- Rugged Cargo Hold
  (142, 14, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (143, 14, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (144, 14, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (145, 14, 8, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (146, 14, 9, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (147, 14, 10, 2, 4, 63, 0, 0),  -- Improved Lance
  (148, 14, 11, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (149, 14, 12, 1, 12, 494, 0, 0),  -- Standard Peak Velocity Matrix
  (150, 14, 13, 1, 13, 23, 0, 0);  -- Standard Prison Cells

-- 15 Warden Patrol Cutter
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (151, 15, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (152, 15, 2, 2, 3, 335, 0, 1),  -- Standard Void Engine M1200
  (153, 15, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (154, 15, 4, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (155, 15, 5, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (156, 15, 6, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (157, 15, 7, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (158, 15, 8, 2, 4, 37, 0, 0),  -- Standard Railgun
  (159, 15, 9, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (160, 15, 10, 1, 21, 254, 0, 0),  -- Standard Orbital Plating
  (161, 15, 11, 1, 22, 259, 0, 0),  -- Standard Orbital Signal Array
  (162, 15, 12, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (163, 15, 13, 1, 12, 54, 0, 0);  -- Standard Defense Pattern Matrix

-- 16 Drover Light Freighter
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (164, 16, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (165, 16, 2, 2, 3, 335, 0, 1),  -- Standard Void Engine M1200
  (166, 16, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (167, 16, 4, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (168, 16, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (169, 16, 6, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (170, 16, 7, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (171, 16, 8, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (172, 16, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (173, 16, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (174, 16, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (175, 16, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (176, 16, 13, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (177, 16, 14, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (178, 16, 15, 1, 14, 21, 0, 0);  -- Standard Fuel Tanks

-- 17 Survey Ship
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (179, 17, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (180, 17, 2, 2, 3, 334, 0, 1),  -- Standard Void Engine M1000
  (181, 17, 3, 2, 9, 99, 0, 1),  -- Standard Hyperwarp Drive H1000
  (182, 17, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (183, 17, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (184, 17, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (185, 17, 7, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (186, 17, 8, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (187, 17, 9, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (188, 17, 10, 1, 18, 38, 0, 0),  -- Standard Surface Scanner
  (189, 17, 11, 1, 15, 43, 0, 0),  -- Standard Surface Extractor
  (190, 17, 12, 1, 16, 257, 0, 0),  -- Standard EVA Protection Suite
  (191, 17, 13, 1, 17, 258, 0, 0),  -- Standard Exploration Seals
  (192, 17, 14, 1, 19, 44, 0, 0);  -- Standard Water-Fuel Reclaimer

-- 18 Harrier Corvette
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (193, 18, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (194, 18, 2, 2, 3, 336, 0, 1),  -- Standard Void Engine M1450
  (195, 18, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (196, 18, 4, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (197, 18, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (198, 18, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (199, 18, 7, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (200, 18, 8, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (201, 18, 9, 2, 4, 30, 0, 0),  -- Standard Lance
  (202, 18, 10, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (203, 18, 11, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (204, 18, 12, 1, 26, 53, 0, 0);  -- Standard Targeting Matrix

-- 19 Wrecker
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (205, 19, 1, 2, 1, 300, 0, 1),  -- Improved Bridge
  (206, 19, 2, 2, 3, 335, 0, 1),  -- Standard Void Engine M1200
  (207, 19, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (208, 19, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (209, 19, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (210, 19, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (211, 19, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (212, 19, 8, 2, 24, 32, 0, 0),  -- Standard Salvage Bay
  (213, 19, 9, 1, 20, 318, 0, 0),  -- Standard Salvage EVA Deck
  (214, 19, 10, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (215, 19, 11, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (216, 19, 12, 1, 27, 351, 0, 0),  -- Standard Mass Reducer
  (217, 19, 13, 1, 14, 70, 0, 0);  -- Rugged Fuel Tanks

-- 20 Whisper
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (218, 20, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (219, 20, 2, 2, 3, 333, 0, 1),  -- Standard Void Engine M850
  (220, 20, 3, 2, 9, 96, 0, 1),  -- Standard Hyperwarp Drive H850
  (221, 20, 4, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (222, 20, 5, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (223, 20, 6, 1, 12, 29, 0, 0),  -- Standard Signature Dampener
  (224, 20, 7, 1, 12, 472, 0, 0),  -- Standard ECCM Screen Matrix
  (225, 20, 8, 1, 11, 426, 0, 0),  -- Standard Goltha Scanner
  (226, 20, 9, 1, 22, 259, 0, 0),  -- Standard Orbital Signal Array
  (227, 20, 10, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (228, 20, 11, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (229, 20, 12, 1, 12, 50, 0, 0),  -- Standard Nav Assist
  (230, 20, 13, 1, 12, 47, 0, 0),  -- Standard Pilot Assist
  (231, 20, 14, 1, 27, 375, 0, 0);  -- Standard Mass Dampener

-- 21 Caravel Trader
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (232, 21, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (233, 21, 2, 2, 3, 336, 0, 1),  -- Standard Void Engine M1450
  (234, 21, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (235, 21, 4, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (236, 21, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (237, 21, 6, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (238, 21, 7, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (239, 21, 8, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (240, 21, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (241, 21, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (242, 21, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (243, 21, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (244, 21, 13, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (245, 21, 14, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (246, 21, 15, 1, 14, 21, 0, 0);  -- Standard Fuel Tanks

-- 22 Gunboat
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (247, 22, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (248, 22, 2, 2, 3, 335, 0, 1),  -- Standard Void Engine M1200
  (249, 22, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (250, 22, 4, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (251, 22, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (252, 22, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (253, 22, 7, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (254, 22, 8, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (255, 22, 9, 2, 4, 30, 0, 0),  -- Standard Lance
  (256, 22, 10, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (257, 22, 11, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (258, 22, 12, 1, 26, 53, 0, 0);  -- Standard Targeting Matrix

-- 23 Raider Frigate
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (259, 23, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (260, 23, 2, 2, 3, 337, 0, 1),  -- Standard Void Engine M1750
  (261, 23, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (262, 23, 4, 2, 2, 381, 0, 0),  -- Rugged Cargo Hold
  (263, 23, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (264, 23, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (265, 23, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (266, 23, 8, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (267, 23, 9, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (268, 23, 10, 2, 4, 63, 0, 0),  -- Improved Lance
  (269, 23, 11, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (270, 23, 12, 1, 12, 494, 0, 0),  -- Standard Peak Velocity Matrix
  (271, 23, 13, 1, 13, 23, 0, 0);  -- Standard Prison Cells

-- 24 Picket
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (272, 24, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (273, 24, 2, 2, 3, 334, 0, 1),  -- Standard Void Engine M1000
  (274, 24, 3, 2, 9, 99, 0, 1),  -- Standard Hyperwarp Drive H1000
  (275, 24, 4, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (276, 24, 5, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (277, 24, 6, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (278, 24, 7, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (279, 24, 8, 2, 4, 37, 0, 0),  -- Standard Railgun
  (280, 24, 9, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (281, 24, 10, 1, 21, 254, 0, 0),  -- Standard Orbital Plating
  (282, 24, 11, 1, 22, 259, 0, 0),  -- Standard Orbital Signal Array
  (283, 24, 12, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (284, 24, 13, 1, 12, 54, 0, 0);  -- Standard Defense Pattern Matrix

-- 25 Deep Surveyor
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (285, 25, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (286, 25, 2, 2, 3, 337, 0, 1),  -- Standard Void Engine M1750
  (287, 25, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (288, 25, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (289, 25, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (290, 25, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (291, 25, 7, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (292, 25, 8, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (293, 25, 9, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (294, 25, 10, 1, 18, 38, 0, 0),  -- Standard Surface Scanner
  (295, 25, 11, 1, 15, 43, 0, 0),  -- Standard Surface Extractor
  (296, 25, 12, 1, 16, 257, 0, 0),  -- Standard EVA Protection Suite
  (297, 25, 13, 1, 17, 258, 0, 0),  -- Standard Exploration Seals
  (298, 25, 14, 1, 19, 44, 0, 0);  -- Standard Water-Fuel Reclaimer

-- 26 Medium Freighter
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (299, 26, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (300, 26, 2, 2, 3, 337, 0, 1),  -- Standard Void Engine M1750
  (301, 26, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (302, 26, 4, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (303, 26, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (304, 26, 6, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (305, 26, 7, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (306, 26, 8, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (307, 26, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (308, 26, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (309, 26, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (310, 26, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (311, 26, 13, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (312, 26, 14, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (313, 26, 15, 1, 14, 21, 0, 0);  -- Standard Fuel Tanks

-- 27 Star Liner
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (314, 27, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (315, 27, 2, 2, 3, 338, 0, 1),  -- Standard Void Engine M2400
  (316, 27, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (317, 27, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (318, 27, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (319, 27, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (320, 27, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (321, 27, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (322, 27, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (323, 27, 10, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (324, 27, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (325, 27, 12, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (326, 27, 13, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (327, 27, 14, 1, 13, 496, 0, 0),  -- Improved Luxury Cabins
  (328, 27, 15, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (329, 27, 16, 1, 14, 21, 0, 0);  -- Standard Fuel Tanks

-- 28 Brand of Faith
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (330, 28, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (331, 28, 2, 2, 3, 335, 0, 1),  -- Standard Void Engine M1200
  (332, 28, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (333, 28, 4, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (334, 28, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (335, 28, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (336, 28, 7, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (337, 28, 8, 2, 4, 30, 0, 0),  -- Standard Lance
  (338, 28, 9, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (339, 28, 10, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (340, 28, 11, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (341, 28, 12, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (342, 28, 13, 1, 26, 447, 0, 0),  -- Standard Reactor Spike Module
  (343, 28, 14, 1, 12, 494, 0, 0);  -- Standard Peak Velocity Matrix

-- 29 Crusader
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (344, 29, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (345, 29, 2, 2, 3, 338, 0, 1),  -- Standard Void Engine M2400
  (346, 29, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (347, 29, 4, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (348, 29, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (349, 29, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (350, 29, 7, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (351, 29, 8, 2, 4, 30, 0, 0),  -- Standard Lance
  (352, 29, 9, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (353, 29, 10, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (354, 29, 11, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (355, 29, 12, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (356, 29, 13, 1, 26, 447, 0, 0),  -- Standard Reactor Spike Module
  (357, 29, 14, 1, 12, 494, 0, 0);  -- Standard Peak Velocity Matrix

-- 30 Infiltrator
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (358, 30, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (359, 30, 2, 2, 3, 336, 0, 1),  -- Standard Void Engine M1450
  (360, 30, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (361, 30, 4, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (362, 30, 5, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (363, 30, 6, 1, 12, 29, 0, 0),  -- Standard Signature Dampener
  (364, 30, 7, 1, 12, 472, 0, 0),  -- Standard ECCM Screen Matrix
  (365, 30, 8, 1, 11, 426, 0, 0),  -- Standard Goltha Scanner
  (366, 30, 9, 1, 22, 259, 0, 0),  -- Standard Orbital Signal Array
  (367, 30, 10, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (368, 30, 11, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (369, 30, 12, 1, 12, 50, 0, 0),  -- Standard Nav Assist
  (370, 30, 13, 1, 12, 47, 0, 0),  -- Standard Pilot Assist
  (371, 30, 14, 1, 27, 375, 0, 0);  -- Standard Mass Dampener

-- 31 Escort Frigate
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (372, 31, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (373, 31, 2, 2, 3, 337, 0, 1),  -- Standard Void Engine M1750
  (374, 31, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (375, 31, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (376, 31, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (377, 31, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (378, 31, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (379, 31, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (380, 31, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (381, 31, 10, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (382, 31, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (383, 31, 12, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (384, 31, 13, 2, 4, 37, 0, 0),  -- Standard Railgun
  (385, 31, 14, 2, 4, 30, 0, 0),  -- Standard Lance
  (386, 31, 15, 1, 8, 5, 0, 0),  -- Standard Reinforced Structure
  (387, 31, 16, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (388, 31, 17, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (389, 31, 18, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (390, 31, 19, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (391, 31, 20, 1, 13, 23, 0, 0);  -- Standard Prison Cells

-- 32 Heavy Gunship
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (392, 32, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (393, 32, 2, 2, 3, 338, 0, 1),  -- Standard Void Engine M2400
  (394, 32, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (395, 32, 4, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (396, 32, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (397, 32, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (398, 32, 7, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (399, 32, 8, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (400, 32, 9, 2, 4, 30, 0, 0),  -- Standard Lance
  (401, 32, 10, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (402, 32, 11, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (403, 32, 12, 1, 26, 53, 0, 0);  -- Standard Targeting Matrix

-- 33 Corsair
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (404, 33, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (405, 33, 2, 2, 3, 339, 0, 1),  -- Standard Void Engine M2900
  (406, 33, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (407, 33, 4, 2, 2, 381, 0, 0),  -- Rugged Cargo Hold
  (408, 33, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (409, 33, 6, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (410, 33, 7, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (411, 33, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (412, 33, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (413, 33, 10, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (414, 33, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (415, 33, 12, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (416, 33, 13, 2, 4, 63, 0, 0),  -- Improved Lance
  (417, 33, 14, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (418, 33, 15, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (419, 33, 16, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (420, 33, 17, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (421, 33, 18, 1, 12, 494, 0, 0),  -- Standard Peak Velocity Matrix
  (422, 33, 19, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (423, 33, 20, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (424, 33, 21, 2, 25, 25, 5, 0);  -- Standard Hangar Bay

-- 34 Bulk Freighter
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (425, 34, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (426, 34, 2, 2, 3, 341, 0, 1),  -- Standard Void Engine M3400
  (427, 34, 3, 2, 9, 706, 0, 1),  -- Standard Hyperwarp Drive H3400
  (428, 34, 4, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (429, 34, 5, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (430, 34, 6, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (431, 34, 7, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (432, 34, 8, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (433, 34, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (434, 34, 10, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (435, 34, 11, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (436, 34, 12, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (437, 34, 13, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (438, 34, 14, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (439, 34, 15, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (440, 34, 16, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (441, 34, 17, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (442, 34, 18, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (443, 34, 19, 1, 14, 70, 0, 0),  -- Rugged Fuel Tanks
  (444, 34, 20, 2, 25, 25, 5, 0);  -- Standard Hangar Bay

-- 35 Lancer Destroyer
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (445, 35, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (446, 35, 2, 2, 3, 341, 0, 1),  -- Standard Void Engine M3400
  (447, 35, 3, 2, 9, 706, 0, 1),  -- Standard Hyperwarp Drive H3400
  (448, 35, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (449, 35, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (450, 35, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (451, 35, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (452, 35, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (453, 35, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (454, 35, 10, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (455, 35, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (456, 35, 12, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (457, 35, 13, 2, 4, 37, 0, 0),  -- Standard Railgun
  (458, 35, 14, 2, 4, 30, 0, 0),  -- Standard Lance
  (459, 35, 15, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (460, 35, 16, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (461, 35, 17, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (462, 35, 18, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (463, 35, 19, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (464, 35, 20, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (465, 35, 21, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (466, 35, 22, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (467, 35, 23, 1, 12, 54, 0, 0);  -- Standard Defense Pattern Matrix

-- 36 Pathfinder
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (468, 36, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (469, 36, 2, 2, 3, 341, 0, 1),  -- Standard Void Engine M3400
  (470, 36, 3, 2, 9, 706, 0, 1),  -- Standard Hyperwarp Drive H3400
  (471, 36, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (472, 36, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (473, 36, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (474, 36, 7, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (475, 36, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (476, 36, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (477, 36, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (478, 36, 11, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (479, 36, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (480, 36, 13, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (481, 36, 14, 1, 18, 38, 0, 0),  -- Standard Surface Scanner
  (482, 36, 15, 1, 15, 43, 0, 0),  -- Standard Surface Extractor
  (483, 36, 16, 1, 16, 257, 0, 0),  -- Standard EVA Protection Suite
  (484, 36, 17, 1, 17, 258, 0, 0),  -- Standard Exploration Seals
  (485, 36, 18, 1, 19, 44, 0, 0),  -- Standard Water-Fuel Reclaimer
  (486, 36, 19, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (487, 36, 20, 1, 11, 426, 0, 0),  -- Standard Goltha Scanner
  (488, 36, 21, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (489, 36, 22, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (490, 36, 23, 1, 8, 5, 0, 0);  -- Standard Reinforced Structure

-- 37 Salvage Hauler
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (491, 37, 1, 2, 1, 300, 0, 1),  -- Improved Bridge
  (492, 37, 2, 2, 3, 339, 0, 1),  -- Standard Void Engine M2900
  (493, 37, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (494, 37, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (495, 37, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (496, 37, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (497, 37, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (498, 37, 8, 2, 24, 32, 0, 0),  -- Standard Salvage Bay
  (499, 37, 9, 1, 20, 318, 0, 0),  -- Standard Salvage EVA Deck
  (500, 37, 10, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (501, 37, 11, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (502, 37, 12, 1, 27, 351, 0, 0),  -- Standard Mass Reducer
  (503, 37, 13, 1, 14, 70, 0, 0);  -- Rugged Fuel Tanks

-- 38 Shadow
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (504, 38, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (505, 38, 2, 2, 3, 339, 0, 1),  -- Standard Void Engine M2900
  (506, 38, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (507, 38, 4, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (508, 38, 5, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (509, 38, 6, 1, 12, 29, 0, 0),  -- Standard Signature Dampener
  (510, 38, 7, 1, 12, 472, 0, 0),  -- Standard ECCM Screen Matrix
  (511, 38, 8, 1, 11, 426, 0, 0),  -- Standard Goltha Scanner
  (512, 38, 9, 1, 22, 259, 0, 0),  -- Standard Orbital Signal Array
  (513, 38, 10, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (514, 38, 11, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (515, 38, 12, 1, 12, 50, 0, 0),  -- Standard Nav Assist
  (516, 38, 13, 1, 12, 47, 0, 0),  -- Standard Pilot Assist
  (517, 38, 14, 1, 27, 375, 0, 0);  -- Standard Mass Dampener

-- 39 Light Cruiser
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (518, 39, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (519, 39, 2, 2, 3, 342, 0, 1),  -- Standard Void Engine M5000
  (520, 39, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (521, 39, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (522, 39, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (523, 39, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (524, 39, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (525, 39, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (526, 39, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (527, 39, 10, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (528, 39, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (529, 39, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (530, 39, 13, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (531, 39, 14, 2, 4, 37, 0, 0),  -- Standard Railgun
  (532, 39, 15, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (533, 39, 16, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (534, 39, 17, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (535, 39, 18, 1, 8, 5, 0, 0),  -- Standard Reinforced Structure
  (536, 39, 19, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (537, 39, 20, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (538, 39, 21, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (539, 39, 22, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (540, 39, 23, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (541, 39, 24, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (542, 39, 25, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (543, 39, 26, 1, 26, 53, 0, 0),  -- Standard Targeting Matrix
  (544, 39, 27, 1, 12, 472, 0, 0),  -- Standard ECCM Screen Matrix
  (545, 39, 28, 1, 26, 447, 0, 0);  -- Standard Reactor Spike Module

-- 40 Hunter Cruiser
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (546, 40, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (547, 40, 2, 2, 3, 342, 0, 1),  -- Standard Void Engine M5000
  (548, 40, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (549, 40, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (550, 40, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (551, 40, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (552, 40, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (553, 40, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (554, 40, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (555, 40, 10, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (556, 40, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (557, 40, 12, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (558, 40, 13, 2, 4, 37, 0, 0),  -- Standard Railgun
  (559, 40, 14, 2, 4, 30, 0, 0),  -- Standard Lance
  (560, 40, 15, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (561, 40, 16, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (562, 40, 17, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (563, 40, 18, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (564, 40, 19, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (565, 40, 20, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (566, 40, 21, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (567, 40, 22, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (568, 40, 23, 1, 12, 54, 0, 0);  -- Standard Defense Pattern Matrix

-- 41 Warlord
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (569, 41, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (570, 41, 2, 2, 3, 343, 0, 1),  -- Standard Void Engine M6000
  (571, 41, 3, 2, 9, 316, 0, 1),  -- Standard Hyperwarp Drive H7000
  (572, 41, 4, 2, 2, 381, 0, 0),  -- Rugged Cargo Hold
  (573, 41, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (574, 41, 6, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (575, 41, 7, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (576, 41, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (577, 41, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (578, 41, 10, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (579, 41, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (580, 41, 12, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (581, 41, 13, 2, 4, 63, 0, 0),  -- Improved Lance
  (582, 41, 14, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (583, 41, 15, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (584, 41, 16, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (585, 41, 17, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (586, 41, 18, 1, 12, 494, 0, 0),  -- Standard Peak Velocity Matrix
  (587, 41, 19, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (588, 41, 20, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (589, 41, 21, 2, 25, 25, 5, 0);  -- Standard Hangar Bay

-- 42 Sovereign Frigate
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (590, 42, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (591, 42, 2, 2, 3, 339, 0, 1),  -- Standard Void Engine M2900
  (592, 42, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (593, 42, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (594, 42, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (595, 42, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (596, 42, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (597, 42, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (598, 42, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (599, 42, 10, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (600, 42, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (601, 42, 12, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (602, 42, 13, 2, 4, 37, 0, 0),  -- Standard Railgun
  (603, 42, 14, 2, 4, 30, 0, 0),  -- Standard Lance
  (604, 42, 15, 1, 8, 5, 0, 0),  -- Standard Reinforced Structure
  (605, 42, 16, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (606, 42, 17, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (607, 42, 18, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (608, 42, 19, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (609, 42, 20, 1, 13, 23, 0, 0);  -- Standard Prison Cells

-- 43 Templar
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (610, 43, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (611, 43, 2, 2, 3, 342, 0, 1),  -- Standard Void Engine M5000
  (612, 43, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (613, 43, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (614, 43, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (615, 43, 6, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (616, 43, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (617, 43, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (618, 43, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (619, 43, 10, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (620, 43, 11, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (621, 43, 12, 2, 4, 30, 0, 0),  -- Standard Lance
  (622, 43, 13, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (623, 43, 14, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (624, 43, 15, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (625, 43, 16, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (626, 43, 17, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (627, 43, 18, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (628, 43, 19, 1, 26, 447, 0, 0),  -- Standard Reactor Spike Module
  (629, 43, 20, 1, 12, 494, 0, 0),  -- Standard Peak Velocity Matrix
  (630, 43, 21, 2, 25, 25, 5, 0);  -- Standard Hangar Bay

-- 44 Heavy Freighter
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (631, 44, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (632, 44, 2, 2, 3, 343, 0, 1),  -- Standard Void Engine M6000
  (633, 44, 3, 2, 9, 710, 0, 1),  -- Standard Hyperwarp Drive H6000
  (634, 44, 4, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (635, 44, 5, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (636, 44, 6, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (637, 44, 7, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (638, 44, 8, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (639, 44, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (640, 44, 10, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (641, 44, 11, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (642, 44, 12, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (643, 44, 13, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (644, 44, 14, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (645, 44, 15, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (646, 44, 16, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (647, 44, 17, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (648, 44, 18, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (649, 44, 19, 1, 14, 70, 0, 0),  -- Rugged Fuel Tanks
  (650, 44, 20, 2, 25, 25, 5, 0);  -- Standard Hangar Bay

-- 45 Escort Carrier
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (651, 45, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (652, 45, 2, 2, 3, 343, 0, 1),  -- Standard Void Engine M6000
  (653, 45, 3, 2, 9, 710, 0, 1),  -- Standard Hyperwarp Drive H6000
  (654, 45, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (655, 45, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (656, 45, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (657, 45, 7, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (658, 45, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (659, 45, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (660, 45, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (661, 45, 11, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (662, 45, 12, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (663, 45, 13, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (664, 45, 14, 2, 4, 94, 0, 0),  -- Rugged Missile Rack
  (665, 45, 15, 1, 8, 291, 0, 0),  -- Rugged Deflector Array
  (666, 45, 16, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (667, 45, 17, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (668, 45, 18, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (669, 45, 19, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (670, 45, 20, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (671, 45, 21, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (672, 45, 22, 1, 26, 473, 0, 0),  -- Standard C-Tak Interceptor System
  (673, 45, 23, 1, 26, 558, 0, 0),  -- Standard Interlocking Sensor Matrix
  (674, 45, 24, 1, 10, 24, 0, 0);  -- Standard Weapons Locker

-- 46 Cruiser
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (675, 46, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (676, 46, 2, 2, 3, 344, 0, 1),  -- Standard Void Engine M7000
  (677, 46, 3, 2, 9, 316, 0, 1),  -- Standard Hyperwarp Drive H7000
  (678, 46, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (679, 46, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (680, 46, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (681, 46, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (682, 46, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (683, 46, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (684, 46, 10, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (685, 46, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (686, 46, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (687, 46, 13, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (688, 46, 14, 2, 4, 37, 0, 0),  -- Standard Railgun
  (689, 46, 15, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (690, 46, 16, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (691, 46, 17, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (692, 46, 18, 1, 8, 5, 0, 0),  -- Standard Reinforced Structure
  (693, 46, 19, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (694, 46, 20, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (695, 46, 21, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (696, 46, 22, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (697, 46, 23, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (698, 46, 24, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (699, 46, 25, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (700, 46, 26, 1, 26, 53, 0, 0),  -- Standard Targeting Matrix
  (701, 46, 27, 1, 12, 472, 0, 0),  -- Standard ECCM Screen Matrix
  (702, 46, 28, 1, 26, 447, 0, 0);  -- Standard Reactor Spike Module

-- 47 Strike Carrier
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (703, 47, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (704, 47, 2, 2, 3, 344, 0, 1),  -- Standard Void Engine M7000
  (705, 47, 3, 2, 9, 316, 0, 1),  -- Standard Hyperwarp Drive H7000
  (706, 47, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (707, 47, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (708, 47, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (709, 47, 7, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (710, 47, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (711, 47, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (712, 47, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (713, 47, 11, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (714, 47, 12, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (715, 47, 13, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (716, 47, 14, 2, 4, 94, 0, 0),  -- Rugged Missile Rack
  (717, 47, 15, 1, 8, 291, 0, 0),  -- Rugged Deflector Array
  (718, 47, 16, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (719, 47, 17, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (720, 47, 18, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (721, 47, 19, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (722, 47, 20, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (723, 47, 21, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (724, 47, 22, 1, 26, 473, 0, 0),  -- Standard C-Tak Interceptor System
  (725, 47, 23, 1, 26, 558, 0, 0),  -- Standard Interlocking Sensor Matrix
  (726, 47, 24, 1, 10, 24, 0, 0);  -- Standard Weapons Locker

-- 48 Battlecruiser
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (727, 48, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (728, 48, 2, 2, 3, 346, 0, 1),  -- Standard Void Engine M8000
  (729, 48, 3, 2, 9, 714, 0, 1),  -- Standard Hyperwarp Drive H8000
  (730, 48, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (731, 48, 5, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (732, 48, 6, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (733, 48, 7, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (734, 48, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (735, 48, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (736, 48, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (737, 48, 11, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (738, 48, 12, 3, 4, 105, 0, 0),  -- Standard Heavy Railgun
  (739, 48, 13, 3, 4, 193, 0, 0),  -- Standard Lance Array
  (740, 48, 14, 3, 4, 371, 0, 0),  -- Rugged Torpedo Tubes
  (741, 48, 15, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (742, 48, 16, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (743, 48, 17, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (744, 48, 18, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (745, 48, 19, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (746, 48, 20, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (747, 48, 21, 1, 8, 291, 0, 0),  -- Rugged Deflector Array
  (748, 48, 22, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (749, 48, 23, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (750, 48, 24, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (751, 48, 25, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (752, 48, 26, 1, 26, 473, 0, 0),  -- Standard C-Tak Interceptor System
  (753, 48, 27, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (754, 48, 28, 1, 12, 54, 0, 0),  -- Standard Defense Pattern Matrix
  (755, 48, 29, 1, 26, 447, 0, 0),  -- Standard Reactor Spike Module
  (756, 48, 30, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (757, 48, 31, 1, 13, 23, 0, 0);  -- Standard Prison Cells

-- 49 Battleship
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (758, 49, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (759, 49, 2, 2, 3, 347, 0, 1),  -- Standard Void Engine M9000
  (760, 49, 3, 2, 9, 376, 0, 1),  -- Standard Hyperwarp Drive H9000
  (761, 49, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (762, 49, 5, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (763, 49, 6, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (764, 49, 7, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (765, 49, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (766, 49, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (767, 49, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (768, 49, 11, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (769, 49, 12, 3, 4, 105, 0, 0),  -- Standard Heavy Railgun
  (770, 49, 13, 3, 4, 193, 0, 0),  -- Standard Lance Array
  (771, 49, 14, 3, 4, 371, 0, 0),  -- Rugged Torpedo Tubes
  (772, 49, 15, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (773, 49, 16, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (774, 49, 17, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (775, 49, 18, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (776, 49, 19, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (777, 49, 20, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (778, 49, 21, 1, 8, 291, 0, 0),  -- Rugged Deflector Array
  (779, 49, 22, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (780, 49, 23, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (781, 49, 24, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (782, 49, 25, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (783, 49, 26, 1, 26, 473, 0, 0),  -- Standard C-Tak Interceptor System
  (784, 49, 27, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (785, 49, 28, 1, 12, 54, 0, 0),  -- Standard Defense Pattern Matrix
  (786, 49, 29, 1, 26, 447, 0, 0),  -- Standard Reactor Spike Module
  (787, 49, 30, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (788, 49, 31, 1, 13, 23, 0, 0);  -- Standard Prison Cells

-- 50 Dreadnought
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (789, 50, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (790, 50, 2, 2, 3, 347, 0, 1),  -- Standard Void Engine M9000
  (791, 50, 3, 2, 9, 376, 0, 1),  -- Standard Hyperwarp Drive H9000
  (792, 50, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (793, 50, 5, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (794, 50, 6, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (795, 50, 7, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (796, 50, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (797, 50, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (798, 50, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (799, 50, 11, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (800, 50, 12, 3, 4, 105, 0, 0),  -- Standard Heavy Railgun
  (801, 50, 13, 3, 4, 193, 0, 0),  -- Standard Lance Array
  (802, 50, 14, 3, 4, 371, 0, 0),  -- Rugged Torpedo Tubes
  (803, 50, 15, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (804, 50, 16, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (805, 50, 17, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (806, 50, 18, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (807, 50, 19, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (808, 50, 20, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (809, 50, 21, 1, 8, 291, 0, 0),  -- Rugged Deflector Array
  (810, 50, 22, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (811, 50, 23, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (812, 50, 24, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (813, 50, 25, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (814, 50, 26, 1, 26, 473, 0, 0),  -- Standard C-Tak Interceptor System
  (815, 50, 27, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (816, 50, 28, 1, 12, 54, 0, 0),  -- Standard Defense Pattern Matrix
  (817, 50, 29, 1, 26, 447, 0, 0),  -- Standard Reactor Spike Module
  (818, 50, 30, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (819, 50, 31, 1, 13, 23, 0, 0);  -- Standard Prison Cells

-- 51 Vuviri Trade Barge
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (820, 51, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (821, 51, 2, 2, 3, 338, 0, 1),  -- Standard Void Engine M2400
  (822, 51, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (823, 51, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (824, 51, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (825, 51, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (826, 51, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (827, 51, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (828, 51, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (829, 51, 10, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (830, 51, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (831, 51, 12, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (832, 51, 13, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (833, 51, 14, 1, 13, 496, 0, 0),  -- Improved Luxury Cabins
  (834, 51, 15, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (835, 51, 16, 1, 14, 21, 0, 0);  -- Standard Fuel Tanks

-- 52 Rezaz Enforcer
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (836, 52, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (837, 52, 2, 2, 3, 341, 0, 1),  -- Standard Void Engine M3400
  (838, 52, 3, 2, 9, 706, 0, 1),  -- Standard Hyperwarp Drive H3400
  (839, 52, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (840, 52, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (841, 52, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (842, 52, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (843, 52, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (844, 52, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (845, 52, 10, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (846, 52, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (847, 52, 12, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (848, 52, 13, 2, 4, 37, 0, 0),  -- Standard Railgun
  (849, 52, 14, 2, 4, 30, 0, 0),  -- Standard Lance
  (850, 52, 15, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (851, 52, 16, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (852, 52, 17, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (853, 52, 18, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (854, 52, 19, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (855, 52, 20, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (856, 52, 21, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (857, 52, 22, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (858, 52, 23, 1, 12, 54, 0, 0);  -- Standard Defense Pattern Matrix

-- 53 Rychart Ghost
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (859, 53, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (860, 53, 2, 2, 3, 338, 0, 1),  -- Standard Void Engine M2400
  (861, 53, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (862, 53, 4, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (863, 53, 5, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (864, 53, 6, 1, 12, 29, 0, 0),  -- Standard Signature Dampener
  (865, 53, 7, 1, 12, 472, 0, 0),  -- Standard ECCM Screen Matrix
  (866, 53, 8, 1, 11, 426, 0, 0),  -- Standard Goltha Scanner
  (867, 53, 9, 1, 22, 259, 0, 0),  -- Standard Orbital Signal Array
  (868, 53, 10, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (869, 53, 11, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (870, 53, 12, 1, 12, 50, 0, 0),  -- Standard Nav Assist
  (871, 53, 13, 1, 12, 47, 0, 0),  -- Standard Pilot Assist
  (872, 53, 14, 1, 27, 375, 0, 0);  -- Standard Mass Dampener

-- 54 Vidive Noble Yacht
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (873, 54, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (874, 54, 2, 2, 3, 338, 0, 1),  -- Standard Void Engine M2400
  (875, 54, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (876, 54, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (877, 54, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (878, 54, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (879, 54, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (880, 54, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (881, 54, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (882, 54, 10, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (883, 54, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (884, 54, 12, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (885, 54, 13, 2, 4, 37, 0, 0),  -- Standard Railgun
  (886, 54, 14, 2, 4, 30, 0, 0),  -- Standard Lance
  (887, 54, 15, 1, 8, 5, 0, 0),  -- Standard Reinforced Structure
  (888, 54, 16, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (889, 54, 17, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (890, 54, 18, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (891, 54, 19, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (892, 54, 20, 1, 13, 23, 0, 0);  -- Standard Prison Cells

-- 55 Javat Deep Miner
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (893, 55, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (894, 55, 2, 2, 3, 341, 0, 1),  -- Standard Void Engine M3400
  (895, 55, 3, 2, 9, 706, 0, 1),  -- Standard Hyperwarp Drive H3400
  (896, 55, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (897, 55, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (898, 55, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (899, 55, 7, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (900, 55, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (901, 55, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (902, 55, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (903, 55, 11, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (904, 55, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (905, 55, 13, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (906, 55, 14, 1, 18, 38, 0, 0),  -- Standard Surface Scanner
  (907, 55, 15, 1, 15, 43, 0, 0),  -- Standard Surface Extractor
  (908, 55, 16, 1, 16, 257, 0, 0),  -- Standard EVA Protection Suite
  (909, 55, 17, 1, 17, 258, 0, 0),  -- Standard Exploration Seals
  (910, 55, 18, 1, 19, 44, 0, 0),  -- Standard Water-Fuel Reclaimer
  (911, 55, 19, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (912, 55, 20, 1, 11, 426, 0, 0),  -- Standard Goltha Scanner
  (913, 55, 21, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (914, 55, 22, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (915, 55, 23, 1, 8, 5, 0, 0);  -- Standard Reinforced Structure

-- 56 Steel Song Warbird
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (916, 56, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (917, 56, 2, 2, 3, 342, 0, 1),  -- Standard Void Engine M5000
  (918, 56, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (919, 56, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (920, 56, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (921, 56, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (922, 56, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (923, 56, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (924, 56, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (925, 56, 10, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (926, 56, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (927, 56, 12, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (928, 56, 13, 2, 4, 37, 0, 0),  -- Standard Railgun
  (929, 56, 14, 2, 4, 30, 0, 0),  -- Standard Lance
  (930, 56, 15, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (931, 56, 16, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (932, 56, 17, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (933, 56, 18, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (934, 56, 19, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (935, 56, 20, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (936, 56, 21, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (937, 56, 22, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (938, 56, 23, 1, 12, 54, 0, 0);  -- Standard Defense Pattern Matrix

-- 57 Moklumnue Caravan
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (939, 57, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (940, 57, 2, 2, 3, 342, 0, 1),  -- Standard Void Engine M5000
  (941, 57, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (942, 57, 4, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (943, 57, 5, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (944, 57, 6, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (945, 57, 7, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (946, 57, 8, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (947, 57, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (948, 57, 10, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (949, 57, 11, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (950, 57, 12, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (951, 57, 13, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (952, 57, 14, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (953, 57, 15, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (954, 57, 16, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (955, 57, 17, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (956, 57, 18, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (957, 57, 19, 1, 14, 70, 0, 0),  -- Rugged Fuel Tanks
  (958, 57, 20, 2, 25, 25, 5, 0);  -- Standard Hangar Bay

-- 58 Alta Mesa Falcon
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (959, 58, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (960, 58, 2, 2, 3, 338, 0, 1),  -- Standard Void Engine M2400
  (961, 58, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (962, 58, 4, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (963, 58, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (964, 58, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (965, 58, 7, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (966, 58, 8, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (967, 58, 9, 2, 4, 30, 0, 0),  -- Standard Lance
  (968, 58, 10, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (969, 58, 11, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (970, 58, 12, 1, 26, 53, 0, 0);  -- Standard Targeting Matrix

-- 59 Davuvo Memory Ship
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (971, 59, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (972, 59, 2, 2, 3, 343, 0, 1),  -- Standard Void Engine M6000
  (973, 59, 3, 2, 9, 710, 0, 1),  -- Standard Hyperwarp Drive H6000
  (974, 59, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (975, 59, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (976, 59, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (977, 59, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (978, 59, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (979, 59, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (980, 59, 10, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (981, 59, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (982, 59, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (983, 59, 13, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (984, 59, 14, 2, 4, 37, 0, 0),  -- Standard Railgun
  (985, 59, 15, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (986, 59, 16, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (987, 59, 17, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (988, 59, 18, 1, 8, 5, 0, 0),  -- Standard Reinforced Structure
  (989, 59, 19, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (990, 59, 20, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (991, 59, 21, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (992, 59, 22, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (993, 59, 23, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (994, 59, 24, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (995, 59, 25, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (996, 59, 26, 1, 26, 53, 0, 0),  -- Standard Targeting Matrix
  (997, 59, 27, 1, 12, 472, 0, 0),  -- Standard ECCM Screen Matrix
  (998, 59, 28, 1, 26, 447, 0, 0);  -- Standard Reactor Spike Module

-- 60 Dadirer Ark
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (999, 60, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (1000, 60, 2, 2, 3, 343, 0, 1),  -- Standard Void Engine M6000
  (1001, 60, 3, 2, 9, 710, 0, 1),  -- Standard Hyperwarp Drive H6000
  (1002, 60, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1003, 60, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1004, 60, 6, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1005, 60, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1006, 60, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1007, 60, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (1008, 60, 10, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (1009, 60, 11, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (1010, 60, 12, 2, 4, 30, 0, 0),  -- Standard Lance
  (1011, 60, 13, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1012, 60, 14, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1013, 60, 15, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (1014, 60, 16, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (1015, 60, 17, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1016, 60, 18, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (1017, 60, 19, 1, 26, 447, 0, 0),  -- Standard Reactor Spike Module
  (1018, 60, 20, 1, 12, 494, 0, 0),  -- Standard Peak Velocity Matrix
  (1019, 60, 21, 2, 25, 25, 5, 0);  -- Standard Hangar Bay

-- 61 Zudor Liberator
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1020, 61, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (1021, 61, 2, 2, 3, 343, 0, 1),  -- Standard Void Engine M6000
  (1022, 61, 3, 2, 9, 710, 0, 1),  -- Standard Hyperwarp Drive H6000
  (1023, 61, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1024, 61, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1025, 61, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1026, 61, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1027, 61, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1028, 61, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (1029, 61, 10, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (1030, 61, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1031, 61, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1032, 61, 13, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (1033, 61, 14, 2, 4, 37, 0, 0),  -- Standard Railgun
  (1034, 61, 15, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (1035, 61, 16, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (1036, 61, 17, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (1037, 61, 18, 1, 8, 5, 0, 0),  -- Standard Reinforced Structure
  (1038, 61, 19, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1039, 61, 20, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (1040, 61, 21, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (1041, 61, 22, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (1042, 61, 23, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (1043, 61, 24, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (1044, 61, 25, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (1045, 61, 26, 1, 26, 53, 0, 0),  -- Standard Targeting Matrix
  (1046, 61, 27, 1, 12, 472, 0, 0),  -- Standard ECCM Screen Matrix
  (1047, 61, 28, 1, 26, 447, 0, 0);  -- Standard Reactor Spike Module

-- 62 Coalition Monitor
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1048, 62, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (1049, 62, 2, 2, 3, 342, 0, 1),  -- Standard Void Engine M5000
  (1050, 62, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (1051, 62, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1052, 62, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1053, 62, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1054, 62, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1055, 62, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1056, 62, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (1057, 62, 10, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (1058, 62, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1059, 62, 12, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (1060, 62, 13, 2, 4, 37, 0, 0),  -- Standard Railgun
  (1061, 62, 14, 2, 4, 30, 0, 0),  -- Standard Lance
  (1062, 62, 15, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (1063, 62, 16, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (1064, 62, 17, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1065, 62, 18, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (1066, 62, 19, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (1067, 62, 20, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (1068, 62, 21, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (1069, 62, 22, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (1070, 62, 23, 1, 12, 54, 0, 0);  -- Standard Defense Pattern Matrix

-- 63 Coalition Battleship
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1071, 63, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (1072, 63, 2, 2, 3, 346, 0, 1),  -- Standard Void Engine M8000
  (1073, 63, 3, 2, 9, 714, 0, 1),  -- Standard Hyperwarp Drive H8000
  (1074, 63, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1075, 63, 5, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (1076, 63, 6, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1077, 63, 7, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1078, 63, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1079, 63, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1080, 63, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (1081, 63, 11, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (1082, 63, 12, 3, 4, 105, 0, 0),  -- Standard Heavy Railgun
  (1083, 63, 13, 3, 4, 193, 0, 0),  -- Standard Lance Array
  (1084, 63, 14, 3, 4, 371, 0, 0),  -- Rugged Torpedo Tubes
  (1085, 63, 15, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (1086, 63, 16, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (1087, 63, 17, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (1088, 63, 18, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (1089, 63, 19, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (1090, 63, 20, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (1091, 63, 21, 1, 8, 291, 0, 0),  -- Rugged Deflector Array
  (1092, 63, 22, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (1093, 63, 23, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (1094, 63, 24, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (1095, 63, 25, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (1096, 63, 26, 1, 26, 473, 0, 0),  -- Standard C-Tak Interceptor System
  (1097, 63, 27, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (1098, 63, 28, 1, 12, 54, 0, 0),  -- Standard Defense Pattern Matrix
  (1099, 63, 29, 1, 26, 447, 0, 0),  -- Standard Reactor Spike Module
  (1100, 63, 30, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (1101, 63, 31, 1, 13, 23, 0, 0);  -- Standard Prison Cells

-- 64 Ghost Runner
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1102, 64, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (1103, 64, 2, 2, 3, 336, 0, 1),  -- Standard Void Engine M1450
  (1104, 64, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (1105, 64, 4, 2, 2, 381, 0, 0),  -- Rugged Cargo Hold
  (1106, 64, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1107, 64, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1108, 64, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1109, 64, 8, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1110, 64, 9, 1, 12, 29, 0, 0),  -- Standard Signature Dampener
  (1111, 64, 10, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (1112, 64, 11, 1, 12, 47, 0, 0);  -- Standard Pilot Assist

-- 65 Merchant Galleon
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1113, 65, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (1114, 65, 2, 2, 3, 344, 0, 1),  -- Standard Void Engine M7000
  (1115, 65, 3, 2, 9, 316, 0, 1),  -- Standard Hyperwarp Drive H7000
  (1116, 65, 4, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (1117, 65, 5, 3, 2, 106, 0, 0),  -- Standard Bulk Cargo Bay
  (1118, 65, 6, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1119, 65, 7, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1120, 65, 8, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1121, 65, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1122, 65, 10, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1123, 65, 11, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (1124, 65, 12, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (1125, 65, 13, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1126, 65, 14, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1127, 65, 15, 1, 13, 20, 0, 0),  -- Standard Passenger Cabins
  (1128, 65, 16, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (1129, 65, 17, 1, 8, 19, 0, 0),  -- Standard Hull Plating
  (1130, 65, 18, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (1131, 65, 19, 1, 14, 70, 0, 0),  -- Rugged Fuel Tanks
  (1132, 65, 20, 2, 25, 25, 5, 0);  -- Standard Hangar Bay

-- 66 Renegade Destroyer
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1133, 66, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (1134, 66, 2, 2, 3, 341, 0, 1),  -- Standard Void Engine M3400
  (1135, 66, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (1136, 66, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1137, 66, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1138, 66, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1139, 66, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1140, 66, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1141, 66, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (1142, 66, 10, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (1143, 66, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1144, 66, 12, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (1145, 66, 13, 2, 4, 37, 0, 0),  -- Standard Railgun
  (1146, 66, 14, 2, 4, 30, 0, 0),  -- Standard Lance
  (1147, 66, 15, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (1148, 66, 16, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (1149, 66, 17, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1150, 66, 18, 1, 8, 252, 0, 0),  -- Rugged Reinforced Structure
  (1151, 66, 19, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (1152, 66, 20, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (1153, 66, 21, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (1154, 66, 22, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (1155, 66, 23, 1, 12, 54, 0, 0);  -- Standard Defense Pattern Matrix

-- 67 Aurora
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1156, 67, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (1157, 67, 2, 2, 3, 343, 0, 1),  -- Standard Void Engine M6000
  (1158, 67, 3, 2, 9, 316, 0, 1),  -- Standard Hyperwarp Drive H7000
  (1159, 67, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1160, 67, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1161, 67, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1162, 67, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1163, 67, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1164, 67, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (1165, 67, 10, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (1166, 67, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1167, 67, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1168, 67, 13, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (1169, 67, 14, 2, 4, 37, 0, 0),  -- Standard Railgun
  (1170, 67, 15, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (1171, 67, 16, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (1172, 67, 17, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (1173, 67, 18, 1, 8, 5, 0, 0),  -- Standard Reinforced Structure
  (1174, 67, 19, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1175, 67, 20, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (1176, 67, 21, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (1177, 67, 22, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (1178, 67, 23, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (1179, 67, 24, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (1180, 67, 25, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (1181, 67, 26, 1, 26, 53, 0, 0),  -- Standard Targeting Matrix
  (1182, 67, 27, 1, 12, 472, 0, 0),  -- Standard ECCM Screen Matrix
  (1183, 67, 28, 1, 26, 447, 0, 0);  -- Standard Reactor Spike Module

-- 68 Mercenary Frigate
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1184, 68, 1, 2, 1, 301, 0, 1),  -- Advanced Battle Bridge
  (1185, 68, 2, 2, 3, 338, 0, 1),  -- Standard Void Engine M2400
  (1186, 68, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (1187, 68, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1188, 68, 5, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1189, 68, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1190, 68, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1191, 68, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1192, 68, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (1193, 68, 10, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (1194, 68, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1195, 68, 12, 1, 4, 33, 0, 0),  -- Standard Missile Launcher
  (1196, 68, 13, 2, 4, 37, 0, 0),  -- Standard Railgun
  (1197, 68, 14, 2, 4, 30, 0, 0),  -- Standard Lance
  (1198, 68, 15, 1, 8, 5, 0, 0),  -- Standard Reinforced Structure
  (1199, 68, 16, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1200, 68, 17, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (1201, 68, 18, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (1202, 68, 19, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (1203, 68, 20, 1, 13, 23, 0, 0);  -- Standard Prison Cells

-- 69 Blockade Cruiser
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1204, 69, 1, 2, 1, 478, 0, 1),  -- Legendary Capital Bridge
  (1205, 69, 2, 2, 3, 343, 0, 1),  -- Standard Void Engine M6000
  (1206, 69, 3, 2, 9, 316, 0, 1),  -- Standard Hyperwarp Drive H7000
  (1207, 69, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1208, 69, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1209, 69, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1210, 69, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1211, 69, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1212, 69, 9, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (1213, 69, 10, 2, 4, 91, 0, 0),  -- Standard Autocannon Battery
  (1214, 69, 11, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1215, 69, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1216, 69, 13, 2, 4, 92, 0, 0),  -- Standard Missile Rack
  (1217, 69, 14, 2, 4, 37, 0, 0),  -- Standard Railgun
  (1218, 69, 15, 2, 4, 35, 0, 0),  -- Standard Plasma Cannon
  (1219, 69, 16, 3, 4, 40, 0, 0),  -- Standard Torpedo Tubes
  (1220, 69, 17, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (1221, 69, 18, 1, 8, 5, 0, 0),  -- Standard Reinforced Structure
  (1222, 69, 19, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1223, 69, 20, 1, 8, 382, 0, 0),  -- Rugged Armored Bulkheads
  (1224, 69, 21, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (1225, 69, 22, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (1226, 69, 23, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (1227, 69, 24, 1, 13, 23, 0, 0),  -- Standard Prison Cells
  (1228, 69, 25, 1, 10, 24, 0, 0),  -- Standard Weapons Locker
  (1229, 69, 26, 1, 26, 53, 0, 0),  -- Standard Targeting Matrix
  (1230, 69, 27, 1, 12, 472, 0, 0),  -- Standard ECCM Screen Matrix
  (1231, 69, 28, 1, 26, 447, 0, 0);  -- Standard Reactor Spike Module

-- 70 Explorer's Ark
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1232, 70, 1, 2, 1, 1, 0, 1),  -- Standard Bridge
  (1233, 70, 2, 2, 3, 344, 0, 1),  -- Standard Void Engine M7000
  (1234, 70, 3, 2, 9, 316, 0, 1),  -- Standard Hyperwarp Drive H7000
  (1235, 70, 4, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1236, 70, 5, 2, 2, 2, 0, 0),  -- Standard Cargo Hold
  (1237, 70, 6, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1238, 70, 7, 1, 5, 3, 0, 0),  -- Standard Crew Barracks
  (1239, 70, 8, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1240, 70, 9, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1241, 70, 10, 1, 6, 7, 0, 0),  -- Standard Medical Bay
  (1242, 70, 11, 1, 4, 90, 0, 0),  -- Rugged Autocannon
  (1243, 70, 12, 1, 4, 74, 0, 0),  -- Standard Autocannon
  (1244, 70, 13, 1, 11, 15, 0, 0),  -- Standard Sensor Array
  (1245, 70, 14, 1, 18, 38, 0, 0),  -- Standard Surface Scanner
  (1246, 70, 15, 1, 15, 43, 0, 0),  -- Standard Surface Extractor
  (1247, 70, 16, 1, 16, 257, 0, 0),  -- Standard EVA Protection Suite
  (1248, 70, 17, 1, 17, 258, 0, 0),  -- Standard Exploration Seals
  (1249, 70, 18, 1, 19, 44, 0, 0),  -- Standard Water-Fuel Reclaimer
  (1250, 70, 19, 1, 14, 21, 0, 0),  -- Standard Fuel Tanks
  (1251, 70, 20, 1, 11, 426, 0, 0),  -- Standard Goltha Scanner
  (1252, 70, 21, 2, 25, 25, 5, 0),  -- Standard Hangar Bay
  (1253, 70, 22, 2, 7, 700, 5, 0),  -- Standard Launch Bay
  (1254, 70, 23, 1, 8, 5, 0, 0);  -- Standard Reinforced Structure

-- 71 Roviru Spawn
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1255, 71, 1, 2, 1, 579, 0, 1),  -- Elite Capital Bridge
  (1256, 71, 2, 2, 3, 336, 0, 1),  -- Standard Void Engine M1450
  (1257, 71, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (1258, 71, 4, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1259, 71, 5, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1260, 71, 6, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (1261, 71, 7, 2, 4, 94, 0, 0),  -- Rugged Missile Rack
  (1262, 71, 8, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (1263, 71, 9, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (1264, 71, 10, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1265, 71, 11, 1, 26, 558, 0, 0),  -- Standard Interlocking Sensor Matrix
  (1266, 71, 12, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (1267, 71, 13, 2, 25, 25, 20, 0),  -- Standard Hangar Bay
  (1268, 71, 14, 2, 7, 700, 20, 0);  -- Standard Launch Bay

-- 72 Daruru Skimmer
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1269, 72, 1, 2, 1, 579, 0, 1),  -- Elite Capital Bridge
  (1270, 72, 2, 2, 3, 335, 0, 1),  -- Standard Void Engine M1200
  (1271, 72, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (1272, 72, 4, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1273, 72, 5, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1274, 72, 6, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (1275, 72, 7, 2, 4, 94, 0, 0),  -- Rugged Missile Rack
  (1276, 72, 8, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (1277, 72, 9, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (1278, 72, 10, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1279, 72, 11, 1, 26, 558, 0, 0),  -- Standard Interlocking Sensor Matrix
  (1280, 72, 12, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (1281, 72, 13, 2, 25, 25, 18, 0),  -- Standard Hangar Bay
  (1282, 72, 14, 2, 7, 700, 18, 0);  -- Standard Launch Bay

-- 73 Daruru Stinger
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1283, 73, 1, 2, 1, 579, 0, 1),  -- Elite Capital Bridge
  (1284, 73, 2, 2, 3, 338, 0, 1),  -- Standard Void Engine M2400
  (1285, 73, 3, 2, 9, 101, 0, 1),  -- Standard Hyperwarp Drive H2400
  (1286, 73, 4, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1287, 73, 5, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1288, 73, 6, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (1289, 73, 7, 2, 4, 94, 0, 0),  -- Rugged Missile Rack
  (1290, 73, 8, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (1291, 73, 9, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (1292, 73, 10, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1293, 73, 11, 1, 26, 558, 0, 0),  -- Standard Interlocking Sensor Matrix
  (1294, 73, 12, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (1295, 73, 13, 2, 25, 25, 18, 0),  -- Standard Hangar Bay
  (1296, 73, 14, 2, 7, 700, 18, 0);  -- Standard Launch Bay

-- 74 Daruru Hive Ship
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1297, 74, 1, 2, 1, 579, 0, 1),  -- Elite Capital Bridge
  (1298, 74, 2, 2, 3, 343, 0, 1),  -- Standard Void Engine M6000
  (1299, 74, 3, 2, 9, 316, 0, 1),  -- Standard Hyperwarp Drive H7000
  (1300, 74, 4, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1301, 74, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1302, 74, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1303, 74, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1304, 74, 8, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (1305, 74, 9, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (1306, 74, 10, 2, 4, 94, 0, 0),  -- Rugged Missile Rack
  (1307, 74, 11, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (1308, 74, 12, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (1309, 74, 13, 3, 4, 193, 0, 0),  -- Standard Lance Array
  (1310, 74, 14, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (1311, 74, 15, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1312, 74, 16, 1, 8, 291, 0, 0),  -- Rugged Deflector Array
  (1313, 74, 17, 1, 26, 558, 0, 0),  -- Standard Interlocking Sensor Matrix
  (1314, 74, 18, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (1315, 74, 19, 2, 25, 25, 18, 0),  -- Standard Hangar Bay
  (1316, 74, 20, 2, 25, 25, 18, 0),  -- Standard Hangar Bay
  (1317, 74, 21, 2, 7, 700, 18, 0),  -- Standard Launch Bay
  (1318, 74, 22, 2, 7, 700, 18, 0);  -- Standard Launch Bay

-- 75 Daruru Matriarch
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1319, 75, 1, 2, 1, 579, 0, 1),  -- Elite Capital Bridge
  (1320, 75, 2, 2, 3, 346, 0, 1),  -- Standard Void Engine M8000
  (1321, 75, 3, 2, 9, 376, 0, 1),  -- Standard Hyperwarp Drive H9000
  (1322, 75, 4, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1323, 75, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1324, 75, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1325, 75, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1326, 75, 8, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (1327, 75, 9, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (1328, 75, 10, 2, 4, 94, 0, 0),  -- Rugged Missile Rack
  (1329, 75, 11, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (1330, 75, 12, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (1331, 75, 13, 3, 4, 193, 0, 0),  -- Standard Lance Array
  (1332, 75, 14, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (1333, 75, 15, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1334, 75, 16, 1, 8, 291, 0, 0),  -- Rugged Deflector Array
  (1335, 75, 17, 1, 26, 558, 0, 0),  -- Standard Interlocking Sensor Matrix
  (1336, 75, 18, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (1337, 75, 19, 2, 25, 25, 18, 0),  -- Standard Hangar Bay
  (1338, 75, 20, 2, 25, 25, 18, 0),  -- Standard Hangar Bay
  (1339, 75, 21, 2, 7, 700, 18, 0),  -- Standard Launch Bay
  (1340, 75, 22, 2, 7, 700, 18, 0);  -- Standard Launch Bay

-- 76 Roviru Brood Ship
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1341, 76, 1, 2, 1, 579, 0, 1),  -- Elite Capital Bridge
  (1342, 76, 2, 2, 3, 341, 0, 1),  -- Standard Void Engine M3400
  (1343, 76, 3, 2, 9, 103, 0, 1),  -- Standard Hyperwarp Drive H5000
  (1344, 76, 4, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1345, 76, 5, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1346, 76, 6, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (1347, 76, 7, 2, 4, 94, 0, 0),  -- Rugged Missile Rack
  (1348, 76, 8, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (1349, 76, 9, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (1350, 76, 10, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1351, 76, 11, 1, 26, 558, 0, 0),  -- Standard Interlocking Sensor Matrix
  (1352, 76, 12, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (1353, 76, 13, 2, 25, 25, 20, 0),  -- Standard Hangar Bay
  (1354, 76, 14, 2, 7, 700, 20, 0);  -- Standard Launch Bay

-- 77 Roviru Leviathan
INSERT INTO ShipDataCompartment (_id, shipId, tmxId, size, componentType, defaultComponent, defaultCraft, typeLocked) VALUES
  (1355, 77, 1, 2, 1, 579, 0, 1),  -- Elite Capital Bridge
  (1356, 77, 2, 2, 3, 346, 0, 1),  -- Standard Void Engine M8000
  (1357, 77, 3, 2, 9, 376, 0, 1),  -- Standard Hyperwarp Drive H9000
  (1358, 77, 4, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1359, 77, 5, 3, 5, 311, 0, 0),  -- Standard Crew Deck
  (1360, 77, 6, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1361, 77, 7, 1, 5, 11, 0, 0),  -- Standard Officer Quarters
  (1362, 77, 8, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (1363, 77, 9, 2, 4, 209, 0, 0),  -- Rugged Autocannon Battery
  (1364, 77, 10, 2, 4, 94, 0, 0),  -- Rugged Missile Rack
  (1365, 77, 11, 3, 4, 95, 0, 0),  -- Standard Heavy Plasma Cannon
  (1366, 77, 12, 3, 4, 41, 0, 0),  -- Standard Gravcannon
  (1367, 77, 13, 3, 4, 193, 0, 0),  -- Standard Lance Array
  (1368, 77, 14, 1, 8, 18, 0, 0),  -- Standard Armored Bulkheads
  (1369, 77, 15, 1, 8, 22, 0, 0),  -- Standard Deflector Array
  (1370, 77, 16, 1, 8, 291, 0, 0),  -- Rugged Deflector Array
  (1371, 77, 17, 1, 26, 558, 0, 0),  -- Standard Interlocking Sensor Matrix
  (1372, 77, 18, 1, 26, 535, 0, 0),  -- Standard Pulse Booster
  (1373, 77, 19, 2, 25, 25, 20, 0),  -- Standard Hangar Bay
  (1374, 77, 20, 2, 25, 25, 20, 0),  -- Standard Hangar Bay
  (1375, 77, 21, 2, 7, 700, 20, 0),  -- Standard Launch Bay
  (1376, 77, 22, 2, 7, 700, 20, 0);  -- Standard Launch Bay

-- Hull weights of opponent captains by aiTypeId (1 hunter, 2 smuggler,
-- 3 pirate, 4 military, 5 merchant, 6 explorer, 7 spy, 8 zealot, 50 and 51
-- xenos). A row counts from a challenge level above minChallengeLevel (0
-- always) and for its factionId (0 any faction).
INSERT INTO ShipTypeAiRoller (_id, aiTypeId, shipTypeId, minChallengeLevel, rollerWeight, factionId, patternTypeId) VALUES
  (1, 1, 6, 0, 30, 0, 0),  -- Kestrel Sloop
  (2, 1, 18, 0, 20, 0, 0),  -- Harrier Corvette
  (3, 1, 22, 5, 20, 0, 0),  -- Gunboat
  (4, 1, 68, 8, 15, 0, 0),  -- Mercenary Frigate
  (5, 1, 32, 10, 20, 0, 0),  -- Heavy Gunship
  (6, 1, 40, 15, 20, 0, 0),  -- Hunter Cruiser
  (7, 1, 35, 20, 10, 0, 0),  -- Lancer Destroyer
  (8, 1, 48, 25, 10, 0, 0),  -- Battlecruiser
  (9, 1, 58, 8, 15, 8, 0),  -- Alta Mesa Falcon
  (10, 2, 12, 0, 30, 0, 0),  -- Blockade Runner
  (11, 2, 13, 0, 25, 0, 0),  -- Smuggler's Cutter
  (12, 2, 11, 0, 15, 0, 0),  -- Swift Courier
  (13, 2, 1, 0, 10, 0, 0),  -- Skiff
  (14, 2, 20, 5, 10, 0, 0),  -- Whisper
  (15, 2, 64, 8, 20, 0, 0),  -- Ghost Runner
  (16, 2, 38, 15, 10, 0, 0),  -- Shadow
  (17, 3, 14, 0, 30, 0, 0),  -- Reaver Raider
  (18, 3, 22, 0, 15, 0, 0),  -- Gunboat
  (19, 3, 3, 0, 10, 0, 0),  -- Vesta Corvette
  (20, 3, 23, 5, 25, 0, 0),  -- Raider Frigate
  (21, 3, 33, 10, 25, 0, 0),  -- Corsair
  (22, 3, 66, 14, 15, 0, 0),  -- Renegade Destroyer
  (23, 3, 41, 18, 20, 0, 0),  -- Warlord
  (24, 4, 15, 0, 30, 0, 0),  -- Warden Patrol Cutter
  (25, 4, 24, 0, 25, 0, 0),  -- Picket
  (26, 4, 3, 0, 15, 0, 0),  -- Vesta Corvette
  (27, 4, 31, 5, 25, 0, 0),  -- Escort Frigate
  (28, 4, 9, 8, 15, 0, 0),  -- Bastion Frigate
  (29, 4, 35, 10, 20, 0, 0),  -- Lancer Destroyer
  (30, 4, 39, 14, 20, 0, 0),  -- Light Cruiser
  (31, 4, 69, 16, 12, 0, 0),  -- Blockade Cruiser
  (32, 4, 46, 18, 15, 0, 0),  -- Cruiser
  (33, 4, 45, 20, 10, 0, 0),  -- Escort Carrier
  (34, 4, 47, 24, 10, 0, 0),  -- Strike Carrier
  (35, 4, 48, 25, 10, 0, 0),  -- Battlecruiser
  (36, 4, 49, 30, 8, 0, 0),  -- Battleship
  (37, 4, 50, 35, 5, 0, 0),  -- Dreadnought
  (38, 4, 52, 10, 20, 2, 0),  -- Rezaz Enforcer
  (39, 4, 56, 12, 20, 6, 0),  -- Steel Song Warbird
  (40, 4, 59, 14, 15, 9, 0),  -- Davuvo Memory Ship
  (41, 4, 61, 12, 20, 11, 0),  -- Zudor Liberator
  (42, 4, 62, 12, 20, 12, 0),  -- Coalition Monitor
  (43, 4, 63, 25, 10, 12, 0),  -- Coalition Battleship
  (44, 5, 8, 0, 20, 0, 0),  -- Mule Hauler
  (45, 5, 2, 0, 10, 0, 0),  -- Runabout
  (46, 5, 16, 0, 30, 0, 0),  -- Drover Light Freighter
  (47, 5, 21, 0, 20, 0, 0),  -- Caravel Trader
  (48, 5, 26, 5, 25, 0, 0),  -- Medium Freighter
  (49, 5, 27, 8, 15, 0, 0),  -- Star Liner
  (50, 5, 34, 10, 20, 0, 0),  -- Bulk Freighter
  (51, 5, 44, 16, 15, 0, 0),  -- Heavy Freighter
  (52, 5, 65, 22, 10, 0, 0),  -- Merchant Galleon
  (53, 5, 51, 8, 20, 1, 0),  -- Vuviri Trade Barge
  (54, 5, 57, 12, 20, 7, 0),  -- Moklumnue Caravan
  (55, 6, 7, 0, 20, 0, 0),  -- Wren Scout
  (56, 6, 4, 0, 25, 0, 0),  -- Prospector
  (57, 6, 17, 0, 25, 0, 0),  -- Survey Ship
  (58, 6, 5, 0, 15, 0, 0),  -- Tender
  (59, 6, 19, 4, 15, 0, 0),  -- Wrecker
  (60, 6, 25, 6, 20, 0, 0),  -- Deep Surveyor
  (61, 6, 37, 10, 10, 0, 0),  -- Salvage Hauler
  (62, 6, 36, 10, 20, 0, 0),  -- Pathfinder
  (63, 6, 70, 20, 10, 0, 0),  -- Explorer's Ark
  (64, 6, 55, 10, 20, 5, 0),  -- Javat Deep Miner
  (65, 7, 20, 0, 30, 0, 0),  -- Whisper
  (66, 7, 11, 0, 20, 0, 0),  -- Swift Courier
  (67, 7, 30, 5, 25, 0, 0),  -- Infiltrator
  (68, 7, 38, 12, 20, 0, 0),  -- Shadow
  (69, 7, 53, 10, 20, 3, 0),  -- Rychart Ghost
  (70, 8, 28, 0, 30, 0, 0),  -- Brand of Faith
  (71, 8, 29, 6, 25, 0, 0),  -- Crusader
  (72, 8, 43, 12, 20, 0, 0),  -- Templar
  (73, 8, 60, 15, 15, 10, 0),  -- Dadirer Ark
  (74, 8, 54, 10, 10, 4, 0),  -- Vidive Noble Yacht
  (75, 50, 72, 0, 30, 0, 0),  -- Daruru Skimmer
  (76, 50, 73, 6, 25, 0, 0),  -- Daruru Stinger
  (77, 50, 74, 12, 20, 0, 0),  -- Daruru Hive Ship
  (78, 50, 75, 20, 15, 0, 0),  -- Daruru Matriarch
  (79, 51, 71, 0, 30, 0, 0),  -- Roviru Spawn
  (80, 51, 76, 8, 25, 0, 0),  -- Roviru Brood Ship
  (81, 51, 77, 18, 15, 0, 0);  -- Roviru Leviathan
