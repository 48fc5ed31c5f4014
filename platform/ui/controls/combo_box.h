#pragma once
// A combo box: a drop-down list, or an edit field over a list when editable. A sorted combo
// puts each added entry in its place, ignoring letter case. Only the user's choice of an entry
// reports kSelChange; selecting by program is silent. kDropDown comes before the list opens,
// so a handler can fill it; typing in the edit field reports kEditChange. Ctrl+PageDown and
// Ctrl+PageUp go to the window (page_keys.h): they never choose another entry.
#include <QComboBox>
#include <cstdint>

namespace platform {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(bool editable, bool sorted, QWidget* parent = nullptr);

    // Adds at the sorted place (at the end when unsorted); answers the index.
    int AddString(const QString& text);
    // At `index` (the end for -1) whether sorted or not; answers the index.
    int InsertString(int index, const QString& text);
    // Answers the count left, or -1 for an index out of range.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return count(); }
    QString GetLBText(int index) const { return itemText(index); }

    int GetCurSel() const { return currentIndex(); }
    // -1 clears the selection; answers the index selected, -1 when out of range.
    int SetCurSel(int index);

    // Entry searches ignoring letter case, after `start` and round (-1: from the first).
    int FindString(int start, const QString& prefix) const;
    int FindStringExact(int start, const QString& text) const;
    // Selects the entry a prefix search finds; answers its index or -1 (the selection stays).
    int SelectString(int start, const QString& prefix);

    void SetItemData(int index, intptr_t data);
    intptr_t GetItemData(int index) const;

    // The edit field's text, or the selected entry's text for a drop-down list.
    QString Text() const;
    // Editable: the edit field's text. Drop-down list: selects the entry equal to the text
    // (ignoring case), or none.
    void SetText(const QString& text);

    // 0: no limit; editable combos only.
    void SetLimitText(int limit);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool sorted_;
};

} // namespace platform
