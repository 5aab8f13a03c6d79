// Auto-training: gives the members shown in the crew manifest the talents
// their level allows, aiming at variety across the ship: first talents of
// kinds the ship has few of, then small-craft talents for pilots, then
// talents nobody aboard has, then any at random. The manifest runs it after
// the captain agrees.
#pragma once

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameCharacterModel;
class KVETalentModel;
class KWGDataDb;
class KWGGameDb;

class KVCrewAutoTrainer {
public:
    KVCrewAutoTrainer(KWGGameDb& gameDb, KWGDataDb* dataDb, int shipId);

    // Trains every eligible member of crew in order; answers how many of
    // them have no training pending afterwards.
    int train(engine::CCArray* crew);

private:
    // The action types the variety pass spreads, with their limits.
    static constexpr int kVarietyKinds = 10;

    void trainMember(KVEGameCharacterModel* member);
    // Learns the talent: a GameTalent row, the member's count, the list.
    void learn(KVEGameCharacterModel* member, KVETalentModel* talent, engine::CCArray* available, int& left);
    int varietySlot(int actionType) const;

    KWGGameDb& m_gameDb;
    KWGDataDb* m_dataDb;          // not owned; may be null (no craft pass)
    int m_shipId;                 // the player's ship
    int m_counts[kVarietyKinds];  // talents aboard per action type 1-9 and 24
};
