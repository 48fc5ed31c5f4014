#pragma once
// A drop-down list that names another record of the open file by its id. The list holds one
// line per record of the set, in set order, then "* None Selected" for id 0; each line carries
// its record's id, so two records of the same name keep their own ids. An id no record holds is
// shown as a "Missing" line that carries that id, so it survives until the user picks another.
//
//     ReferenceCombo target_{1180, ReferenceCombo::kItemMissing, ReferenceCombo::kSkipOwn};
//     target_.Build(itemSet);            // when the dialog is built, a record loaded, the page shown
//     target_.Fill(page, ownId);
//     target_.Select(page, targetId_);
//     page.On(1180, Notification::kSelChange, [this] { target_.TakeSelection(*this, targetId_); });
#include <QString>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "editorui/record_set_concept.h"

namespace platform {
class Dialog;
}

namespace editorui {

class ReferenceCombo {
public:
    static constexpr const char* kNoneSelected = "* None Selected";
    static constexpr const char* kItemMissing = "* %05d Missing from current item file.";
    static constexpr const char* kItemMissingNoStop = "* %05d Missing from current item file";
    static constexpr const char* kVehicleMissing = "* %05d Missing from current vehicle file.";
    // The widest line each format makes (an id of five digits), for a picker's template: the
    // closed picker is laid out to show it whole.
    static constexpr const char* kItemMissingLines[] = {"* 00000 Missing from current item file."};
    static constexpr const char* kItemMissingNoStopLines[] = {"* 00000 Missing from current item file"};
    static constexpr const char* kVehicleMissingLines[] = {"* 00000 Missing from current vehicle file."};

    // Whether the lines of the page's own record are left out, so that it cannot name itself.
    enum class OwnRecord {
        kKeep,
        kSkip,           // also "* None Selected" while the own id is 0
        kSkipUnlessZero, // an own id of 0 skips nothing
    };
    // How the current value's line is found among the combo's lines.
    enum class Search {
        kExact,  // the line of that record
        kPrefix, // the first line beginning with its name, ignoring case
    };

    struct Entry {
        std::string name;
        int id = 0;
        bool operator==(const Entry&) const = default;
    };

    ReferenceCombo(int comboId, const char* missingFormat, OwnRecord own = OwnRecord::kSkip,
                   Search search = Search::kExact, int noMatch = 0)
        : comboId_(comboId)
        , missingFormat_(missingFormat)
        , own_(own)
        , search_(search)
        , noMatch_(noMatch)
    {
    }

    // The type of the field that takes the chosen id: records whose ids it cannot hold are left
    // out of every list built from now on, so that choosing one never stores another id.
    template <typename Field>
    void HoldIdsIn()
    {
        lowestId_ = std::max<long long>(std::numeric_limits<Field>::min(), INT_MIN);
        highestId_ = std::min<long long>(std::numeric_limits<Field>::max(), INT_MAX);
    }
    bool Holds(long long id) const { return id >= lowestId_ && id <= highestId_; }

    // The entries of `set` (records with an id and a name) and "* None Selected".
    template <RecordSet Set>
    void Build(const Set& set)
    {
        Build(set, [](const auto&) { return true; });
    }
    // Only the records `keep` answers true for; the last line, `noneText`, stands for `noneId`.
    template <typename Set, typename Keep>
    void Build(const Set& set, Keep keep, int noneId = 0, const char* noneText = kNoneSelected)
    {
        unread_ = false;
        if constexpr (requires { set.Unread(); }) {
            unread_ = set.Unread();
        }
        entries_.clear();
        for (int32_t i = 0; i < set.Count(); ++i) {
            if (keep(*set.At(i)) && Holds(set.At(i)->id)) {
                entries_.push_back({set.At(i)->name, int(set.At(i)->id)});
            }
        }
        entries_.push_back({noneText, noneId});
    }
    // Entries built by the caller (from more than one set, with texts of its own), in list order;
    // `unread` where a file they come from could not be read.
    void SetEntries(std::vector<Entry> entries, bool unread = false)
    {
        unread_ = unread;
        std::erase_if(entries, [this](const Entry& e) { return !Holds(e.id); });
        entries_ = std::move(entries);
    }
    const std::vector<Entry>& Entries() const { return entries_; }
    // A negative value missing from the list is shown with this format instead.
    void SetNegativeMissingFormat(const char* format) { negativeMissingFormat_ = format; }

    // Clears the combo and adds the entries in list order, leaving out the own record's. When
    // the combo already holds exactly those lines (a long list refilled for every record shown),
    // only the Missing line goes.
    void Fill(platform::Dialog& page, int ownId);
    // Selects the line of `value`, or adds the Missing line for it.
    void Select(platform::Dialog& page, int value);
    // Build is the caller's; Fill then Select.
    void Show(platform::Dialog& page, int ownId, int value)
    {
        Fill(page, ownId);
        Select(page, value);
    }
    // The user chose a line: `field` takes its id (no line chosen: the no-match value).
    void TakeSelection(const platform::Dialog& page, int& field) const;

    // The line of an id no entry holds: missing from the file, or, where the list was built from
    // a file that could not be read, not known to be ("* 00003 Current item file not read.").
    QString MissingText(int value) const;

private:
    int comboId_;
    const char* missingFormat_;
    const char* negativeMissingFormat_ = nullptr;
    OwnRecord own_;
    Search search_;
    int noMatch_;
    long long lowestId_ = INT_MIN;
    long long highestId_ = INT_MAX;
    std::vector<Entry> entries_;
    // What the last Fill put into the combo, and the Missing line Select added after it.
    const void* filledCombo_ = nullptr;
    std::vector<Entry> filled_;
    QString missingLine_;
    // Fill's own id, so that Select knows a value naming the skipped record.
    int skippedId_ = 0;
    bool skipping_ = false;
    bool unread_ = false; // built from a set whose file could not be read
};

} // namespace editorui
