// What a crew fight's rules tell whoever shows the fight, at the moment
// each step happens: the words floating over a fighter, the lines of the
// fight's log, a fighter whose numbers or effects changed, the sparks of a
// hit. The crew combat screen listens and draws; the fight runs the same
// with nobody listening (the rules tests and the benchmark): where a hit's
// sparks land and how a machine blows up are drawn by the fight itself and
// handed over here, so a seeded fight makes the same draws shown or not.
#pragma once

#include <string>
#include <vector>

class KVEGameCharacterModel;
class KVETalentModel;

class KVCrewFightView {
public:
    // How a floating word reads: bad news for the fighter, or a save.
    enum Tone { Alarm, Praise };
    // Where a hit's sparks land off the target's feet, and a Roviru
    // spitter's acid when the attacker is one.
    struct Scatter {
        int sparkX = 0;
        int sparkY = 0;
        bool acid = false;
        int acidX = 0;
        int acidY = 0;
    };
    // The three blasts of a falling machine, each of one of four kinds (0 to 3).
    struct Blasts {
        int kinds[3] = {};
    };

    virtual ~KVCrewFightView() = default;

    virtual void fighterFloat(KVEGameCharacterModel* /*fighter*/, const std::string& /*text*/, Tone /*tone*/,
                              float /*rise*/) {}
    // A detail line held until the next result line, and a result line
    // (style 0 ours, 2 the enemy's).
    virtual void logDetail(const std::string& /*text*/) {}
    virtual void logLine(const std::string& /*text*/, int /*style*/) {}
    // A fighter who fell or escaped has left the field.
    virtual void fighterLeft(KVEGameCharacterModel* /*fighter*/) {}

    // ---- The steps as they are taken
    // The next step waits a while (the second figure with fast combat) so
    // that what this one shows can be seen.
    virtual void hold(float /*normalDelay*/, float /*fastDelay*/) {}
    // A short notice over the fight.
    virtual void toast(const std::string& /*title*/, const std::string& /*text*/) {}
    // The mover sets off for a slot of a side, passing the partner (null
    // none) who takes its place.
    virtual void moveStarted(KVEGameCharacterModel* /*mover*/, KVEGameCharacterModel* /*partner*/, int /*side*/,
                             int /*slot*/) {}
    // The two stand in their new slots (either null when it fell meanwhile).
    virtual void slotsSwapped(KVEGameCharacterModel* /*mover*/, KVEGameCharacterModel* /*partner*/) {}
    // An attack was rolled; its blow lands at the next step.
    virtual void attackBegun(KVEGameCharacterModel* /*attacker*/, KVETalentModel* /*talent*/,
                             KVEGameCharacterModel* /*target*/) {}
    virtual void attackLands(KVEGameCharacterModel* /*attacker*/) {}
    // A talent on a friend, and a morale talent on an enemy, are under way.
    virtual void friendlyTalentBegun(KVEGameCharacterModel* /*actor*/, KVETalentModel* /*talent*/) {}
    virtual void moraleTalentBegun(KVEGameCharacterModel* /*actor*/, KVETalentModel* /*talent*/,
                                   KVEGameCharacterModel* /*target*/) {}
    // What a heal gave the target, in words.
    virtual void healed(KVEGameCharacterModel* /*target*/, const std::string& /*text*/) {}
    // A talent reached one of its targets.
    virtual void talentReached(KVETalentModel* /*talent*/, KVEGameCharacterModel* /*target*/) {}
    // The computer chose the talent a fighter uses.
    virtual void talentChosen(KVEGameCharacterModel* /*actor*/, KVETalentModel* /*talent*/) {}

    // ---- The turns
    // At the first turn effects every fighter, in turn order, takes its
    // stand after its wait (1 to 4 s).
    virtual void fightersStand(const std::vector<int>& /*waits*/) {}
    // The lines closed their gaps: those who stepped forward (none: nobody).
    virtual void linesClosed(const std::vector<KVEGameCharacterModel*>& /*moved*/) {}
    // The last fighter's turn is over: what it was choosing goes.
    virtual void turnPassing() {}
    // The turn order changed.
    virtual void orderChanged() {}
    // A new turn (1 the first) began.
    virtual void turnStarted(int /*turn*/) {}
    // The fighter acts now; the player chooses for it unless the computer does.
    virtual void fighterActs(KVEGameCharacterModel* /*fighter*/, bool /*playerChooses*/) {}
    // Health, morale or initiative changed; the effects on the fighter changed.
    virtual void fighterChanged(KVEGameCharacterModel* /*fighter*/) {}
    virtual void effectsChanged(KVEGameCharacterModel* /*fighter*/) {}
    // How an attack's target takes it, as each is known: missed; struck
    // (before its damage); then fallen (a machine with its blasts, anyone
    // else with none) or still standing.
    virtual void targetMissed(KVEGameCharacterModel* /*attacker*/, KVETalentModel* /*talent*/,
                              KVEGameCharacterModel* /*target*/) {}
    virtual void targetStruck(KVEGameCharacterModel* /*target*/) {}
    virtual void targetFell(KVEGameCharacterModel* /*target*/, const Blasts* /*blasts*/) {}
    virtual void targetStood(KVEGameCharacterModel* /*target*/) {}
    // A hit that did damage, after its damage was rolled and before it is dealt.
    virtual void hitLanded(KVEGameCharacterModel* /*attacker*/, KVETalentModel* /*talent*/,
                           KVEGameCharacterModel* /*target*/, const Scatter& /*scatter*/) {}

    // ---- The end
    // A fighter dropped without a blow: a casualty of our surrender, or a
    // vault's machine blowing up with the lost fight (blasts: a machine's).
    enum Collapse { Surrendered, VaultLost };
    virtual void fighterCollapsed(KVEGameCharacterModel* /*fighter*/, const Blasts* /*blasts*/, Collapse /*how*/) {}
    // The fight is won or lost, in the banner's words.
    virtual void fightDecided(bool /*won*/, const std::string& /*title*/, const std::string& /*subtitle*/) {}
    // The fight's row holds its result: whoever shows the fight hands over
    // to the result screens.
    virtual void fightClosed() {}
};
