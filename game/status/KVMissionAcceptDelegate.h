// What a screen that previews an offered mission in the mission step list
// (a contact's mission offers) offers the list: the list's accept buttons
// hand the acceptance to it, and it accepts the offer it has selected with
// its own checks and messages. The step list keeps a plain pointer to it;
// the host implements it.
#pragma once

class KVMissionAcceptDelegate {
public:
    virtual ~KVMissionAcceptDelegate() = default;

    // The previewed offer is to be accepted (code 1).
    virtual void onStepListAccept(int code) = 0;
};
