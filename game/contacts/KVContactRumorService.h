// The rumors a contact sells: salvage rumors of star systems, economic and
// recruitment rumors of zones. One purchase learns one undiscovered rumor of
// the kind anywhere in the galaxy (and every other undiscovered rumor of the
// same planet or zone), makes it last 400 to 599 turns longer and answers
// what the result pane shows. The contact details screen builds the panel
// and charges the purchase (its side of the service lives in the .cpp too).
#pragma once

#include <string>

class KWGGameDb;
class KVEGameContactModel;

struct KVContactRumorKind {
    int service;              // 28, 29 or 44
    const char* title;        // "Salvage Rumors"...
    const char* buttonText;   // "Learn Salvage Rumors"...
    const char* description;  // the panel's first paragraph
    const char* boughtText;   // the result's sentence around the rumor's own text
    bool planetRumors;        // RumorPlanet rows (else RumorZone rows)
};

class KVContactRumorService {
public:
    // What one purchase learned; found false when no rumor of the kind was
    // left undiscovered.
    struct Learned {
        bool found = false;
        std::string text;    // the result pane's sentence
        int planetId = -1;   // the system the waypoint leads to
        int turnEnding = 0;  // the rumor's new end
    };

    // The kind of a rumor service; null for any other service.
    static const KVContactRumorKind* kind(int service);

    explicit KVContactRumorService(KWGGameDb* gameDb) : m_db(gameDb) {}
    // Rumors of the kind the captain has not discovered.
    int unknownCount(const KVContactRumorKind& kind) const;
    // Picks one, makes its planet's or zone's rumors known and extends it
    // (one draw of the shared generator); the contact names the source.
    Learned learn(const KVContactRumorKind& kind, KVEGameContactModel* contact);

private:
    Learned learnPlanetRumor(const KVContactRumorKind& kind, KVEGameContactModel* contact);
    Learned learnZoneRumor(const KVContactRumorKind& kind, KVEGameContactModel* contact);

    KWGGameDb* m_db;  // the save; not owned
};
