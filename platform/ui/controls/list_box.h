#pragma once
// A list box: sorted (entries placed ignoring letter case) or in insertion order; single or
// multiple selection (each click toggles an entry). kSelChange reports the user's changes of
// the selection, kDoubleClicked a double click on an entry. The keys reach it with an entry
// selected (reached_by_keys.h).
#include <QListWidget>
#include <cstdint>
#include <vector>

namespace platform {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(bool sorted, bool multiSelect, QWidget* parent = nullptr);

    int AddString(const QString& text);
    int InsertString(int index, const QString& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return count(); }
    QString GetText(int index) const;

    // Single selection.
    int GetCurSel() const;
    int SetCurSel(int index);

    // Multiple selection.
    void SetSel(int index, bool selected);
    int GetSelCount() const;
    // The selected indexes in list order.
    std::vector<int> GetSelItems() const;

    int FindString(int start, const QString& prefix) const;
    int FindStringExact(int start, const QString& text) const;

    void SetItemData(int index, intptr_t data);
    intptr_t GetItemData(int index) const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool sorted_;
    bool settingSelection_ = false;
};

} // namespace platform
