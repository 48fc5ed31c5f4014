#pragma once

namespace library {

// What a record set answers when it is asked to take a record: taken, or why not. A record the
// set did not take is deleted.
enum class RecordAddResult {
    kAdded,
    kNoRecord, // no record was given
    kBadId,    // the id is outside the ids the set can hold
    kIdTaken,  // another record holds the id
    kFull,     // the set holds as many records as it can
};

} // namespace library
