// The retained links that some row objects hold to related rows (a
// compartment's weapon, a craft's weapon, a record's talent): a setter keeps
// the new object and lets go of the old one, and leaves a link alone when
// given the object it already holds.
#pragma once

#include "engine/CCObject.h"

template <class Linked>
void replaceRowLink(Linked*& link, Linked* value) {
    if (value == link) {
        return;
    }
    if (value != nullptr) {
        value->retain();
    }
    if (link != nullptr) {
        link->release();
    }
    link = value;
}

// The destructor side: drops the link, if any.
template <class Linked>
void dropRowLink(Linked*& link) {
    if (link != nullptr) {
        link->release();
        link = nullptr;
    }
}
