/*
 * Keeps a combo box in step with a list of named ids, storing each id as item data so that a
 * choice is read back by id and not by text. Fill puts the lines in and remembers them, Select
 * then finds the current value or appends a Missing line, and TakeSelection reads the chosen id
 * back. Select uses what Fill recorded about the skipped id and the Missing line, so Fill comes
 * first.
 */
#include "editorui/reference_combo.h"

#include <algorithm>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/controls/file_text.h"

namespace editorui {

void ReferenceCombo::Fill(platform::Dialog& page, int ownId)
{
    skippedId_ = ownId;
    skipping_ = own_ == OwnRecord::kSkip || (own_ == OwnRecord::kSkipUnlessZero && ownId != 0);
    auto* combo = page.ItemAs<platform::ComboBox>(comboId_);
    if (!combo) {
        return;
    }
    std::vector<Entry> shown;
    shown.reserve(entries_.size());
    for (const Entry& e : entries_) {
        if (!(skipping_ && e.id == ownId)) {
            shown.push_back(e);
        }
    }
    // The refill is skipped only if the same combo still has the expected number of lines: three
    // filled entries and a Missing line make 4. The count is needed because filled_ tells what was
    // put in, not what the combo holds now.
    int kept = int(filled_.size()) + (missingLine_.isEmpty() ? 0 : 1);
    if (combo == filledCombo_ && combo->GetCount() == kept && shown == filled_) {
        if (!missingLine_.isEmpty()) {
            combo->DeleteString(combo->FindStringExact(-1, missingLine_));
            missingLine_.clear();
        }
        return;
    }
    combo->ResetContent();
    for (const Entry& e : shown) {
        combo->SetItemData(combo->AddString(platform::FromFileText(e.name)), e.id);
    }
    filledCombo_ = combo;
    filled_ = std::move(shown);
    missingLine_.clear();
}

void ReferenceCombo::Select(platform::Dialog& page, int value)
{
    auto* combo = page.ItemAs<platform::ComboBox>(comboId_);
    if (!combo) {
        return;
    }
    auto found = std::find_if(entries_.begin(), entries_.end(), [value](const Entry& e) { return e.id == value; });
    if (found == entries_.end()) {
        // The former Missing line goes first, so that repeated calls with unknown ids don't pile
        // up such lines.
        if (!missingLine_.isEmpty()) {
            combo->DeleteString(combo->FindStringExact(-1, missingLine_));
        }
        missingLine_ = MissingText(value);
        int line = combo->AddString(missingLine_);
        combo->SetItemData(line, value);
        combo->SetCurSel(line);
        return;
    }
    // The value has an entry, but Fill left its line out, so nothing is selected. Without this
    // test a prefix search could land on another record's line.
    if (skipping_ && value == skippedId_) {
        combo->SetCurSel(-1);
        return;
    }
    int line = -1;
    if (search_ == Search::kPrefix) {
        line = combo->FindString(-1, platform::FromFileText(found->name));
    } else {
        for (int i = 0; i < combo->GetCount() && line < 0; ++i) {
            if (combo->GetItemData(i) == value) {
                line = i;
            }
        }
    }
    combo->SetCurSel(line);
}

void ReferenceCombo::TakeSelection(const platform::Dialog& page, int& field) const
{
    auto* combo = page.ItemAs<platform::ComboBox>(comboId_);
    int line = combo ? combo->GetCurSel() : -1;
    field = line < 0 ? noMatch_ : int(combo->GetItemData(line));
}

QString ReferenceCombo::MissingText(int value) const
{
    QString text =
        QString::asprintf(value < 0 && negativeMissingFormat_ ? negativeMissingFormat_ : missingFormat_, value);
    const QString missing = QStringLiteral("Missing from current ");
    const qsizetype at = text.indexOf(missing);
    if (!unread_ || at < 0) {
        return text;
    }
    // "* 00003 Missing from current item file." as "* 00003 Current item file not read."
    QString file = text.mid(at + missing.size());
    // The stop is taken off and put back at the end, so a format without one stays without: "*
    // 00003 Missing from current item file" becomes "* 00003 Current item file not read".
    const bool stop = file.endsWith(QLatin1Char('.'));
    if (stop) {
        file.chop(1);
    }
    return text.left(at) + QStringLiteral("Current ") + file + QStringLiteral(" not read") +
        (stop ? QStringLiteral(".") : QString());
}

} // namespace editorui
