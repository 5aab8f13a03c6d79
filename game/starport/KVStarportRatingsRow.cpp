#include "game/starport/KVStarportRatingsRow.h"

#include "engine/CCString.h"
#include "models/KVEMapZoneModel.h"
#include "ui/base/KVLayer.h"

void KVStarportRatingsRow::addTo(KVLayer& screen, KVEMapZoneModel& zone) {
    struct Rating {
        const char* format;
        int value;
        const char* icon;
    };
    const Rating ratings[] = {{"%d Economy", zone.getEconRating(), "icon_prop_credits.png"},
                              {"%d Starport", zone.getStarportRating(), "icon_prop_starport.png"},
                              {"%d Military", zone.getMilitaryRating(), "icon_prop_military.png"}};
    float x = screen.getContentSize().width / 2 - 260;
    for (const Rating& rating : ratings) {
        screen.addIconLabel(engine::CCString::createWithFormat(rating.format, rating.value)->getCString(), -1,
                            rating.icon, &screen, engine::CCPoint(x, 40), true, 1.0f);
        x += 170;
    }
}
