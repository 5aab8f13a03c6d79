// The words and icons of what a contact offers: the kinds of missions, the
// special services (ids 21 to 44, discounts 31 to 40) with their blurbs, and
// the tile icons of the contact screen's options (ids 1 to 44; 1 to 20 are
// the standard options). The figures of the services are in ContactServices.
#pragma once

// Mission kinds 1 to 16; "Missions" otherwise.
const char* missionKindName(int kind);

// Special services; "Special Service" and "Special Discount" outside the tables.
const char* specialServiceName(int service);
const char* specialDiscountName(int discount);
// The short line of the service list, or the long text of its detail pane.
const char* specialServiceBlurb(int service, bool longForm);

// Icons: the small one of a service row, the tile of a contact option.
const char* contactServiceIcon(int service);
const char* contactOptionIcon(int option);
