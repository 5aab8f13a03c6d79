// The two noble courts a "CinemaEvent" block opens, by its event id, and
// the members each seats: the story flag that brings a member to court (0:
// always there, the court's head), the member's portrait and name, and the
// block group the member offers. The court screens seat their members by
// these rows, the block player opens a court by its id, and the story graph
// check reads them for what each court offers on which flags.
// Kept free of includes so that any file may take it.
#pragma once

namespace KVCourts {

inline constexpr int kPrinceCourt = 2;
inline constexpr int kRegentCourt = 2020;

struct Member {
    int court;
    int stateType;
    const char* portrait;
    const char* name;
    int blockId;
};

// In the order each court seats them.
inline constexpr Member kMembers[] = {
    {kPrinceCourt, 5005, "dialogs/contact_5003.jpg", "Lord Ysander Varrance", 5032},
    {kPrinceCourt, 5004, "dialogs/contact_5000.jpg", "Lady Cadence Vael", 5034},
    {kPrinceCourt, 5006, "dialogs/contact_5002.jpg", "Lady Cassia Varrance", 5033},
    {kPrinceCourt, 0, "dialogs/contact_5001.jpg", "Prince Aurel Vael", 5035},
    {kRegentCourt, 10101, "dialogs/contact_5003.jpg", "Lord Ysander Varrance", 10105},
    {kRegentCourt, 10100, "dialogs/contact_5000.jpg", "Lady Cadence Vael", 10104},
    {kRegentCourt, 10102, "dialogs/contact_5002.jpg", "Lady Cassia Varrance", 10106},
    {kRegentCourt, 0, "dialogs/contact_5001.jpg", "Regent Aurel Vael", 10103},
};

}  // namespace KVCourts
