// What the exchange tells the screen that opened it as a black market (the
// contact-details screen): type 4 raises the sponsoring contact's standing
// by the value, type 12 asks it to show itself again. The contact-details
// screen implements it; an ordinary exchange has no owner.
#pragma once

class KVExchangeOwner {
public:
    KVExchangeOwner() = default;
    KVExchangeOwner(const KVExchangeOwner&) = delete;
    KVExchangeOwner& operator=(const KVExchangeOwner&) = delete;
    virtual ~KVExchangeOwner();

    virtual void onChildAction(int type, int value) = 0;
};
