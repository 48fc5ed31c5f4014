#pragma once
// The scripted answers of a test double, taken in order. A request with nothing scripted for
// it, and an answer still waiting when the test ends, fail the test.
#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <string>
#include <utility>

#include "platform/ui/services/after_layout.h"
#include "platform/testing/qt_printers.h"

namespace platform::testing_support {

// `text` in double quotes, for the descriptions in failure messages. Built by appending: gcc 12
// warns of an overlapping copy (a false positive) on `"\"" + std::string` at -O3.
inline std::string Quoted(const QString& text)
{
    std::string quoted(1, '"');
    quoted += text.toStdString();
    quoted += '"';
    return quoted;
}

// A modal window opened while a layout runs fails the test: its event loop would run posted
// layout work over windows half built.
inline void ExpectNoLayout(const char* kind, const QString& name = {})
{
    EXPECT_FALSE(platform::InLayout()) << kind << (name.isEmpty() ? "" : " ")
                                       << (name.isEmpty() ? std::string() : ::testing::PrintToString(name))
                                       << " opened while a layout runs";
}

template <typename Answer>
class AnswerQueue {
public:
    explicit AnswerQueue(std::string what) : what_(std::move(what)) {}

    // `description` names the scripted answer in failure messages.
    void Push(Answer answer, std::string description) { queue_.push_back({std::move(answer), std::move(description)}); }

    // Moves the next answer into `answer`; false, and a failure naming `request`, when none
    // is scripted.
    bool Take(const std::string& request, Answer* answer)
    {
        if (queue_.empty()) {
            ADD_FAILURE() << "Unexpected " << what_ << ": " << request;
            return false;
        }
        *answer = std::move(queue_.front().answer);
        queue_.pop_front();
        return true;
    }

    size_t Pending() const { return queue_.size(); }

    // Fails once per answer never asked for, then forgets them.
    void VerifyAllUsed()
    {
        for (const Entry& e : queue_) {
            ADD_FAILURE() << "Scripted " << what_ << " never came: " << e.description;
        }
        queue_.clear();
    }

private:
    struct Entry {
        Answer answer;
        std::string description;
    };
    std::string what_;
    std::deque<Entry> queue_;
};

} // namespace platform::testing_support
