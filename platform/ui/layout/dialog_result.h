#pragma once
// The answers of message boxes and modal runs, and the ids of the OK and Cancel buttons of every
// dialog template: the programs compare against these numbers.

namespace platform {

enum DialogResult : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdAbort = 3,
    kIdRetry = 4,
    kIdIgnore = 5,
    kIdYes = 6,
    kIdNo = 7,
};

} // namespace platform
