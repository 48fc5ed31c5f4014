#pragma once
// A list view in report form: columns with headings, items with a text per column, kept in
// ascending order of their text when sorted. Labels (the first column) are edited only when the
// program asks (EditLabel): kBeginLabelEdit comes first and may refuse the edit; kEndLabelEdit
// carries the new text and may refuse it, and the item keeps its old label then. The keys reach
// it with an item selected (reached_by_keys.h).
#include <QPointer>
#include <QTreeWidget>
#include <cstdint>
#include <vector>

namespace platform {

class EditBox;

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    ListView(bool sorted, bool multiSelect, QWidget* parent = nullptr);

    // Columns added in order; `width` in pixels.
    int InsertColumn(int column, const QString& heading, int width, Qt::Alignment align = Qt::AlignLeft);

    // Sorted: at the sorted place whatever `index` says. Answers the index.
    int InsertItem(int index, const QString& text);
    bool SetItemText(int index, int column, const QString& text);
    QString GetItemText(int index, int column) const;
    bool DeleteItem(int index);
    // Deletes the items at these indexes (ascending) in one pass over the list.
    void DeleteItems(const std::vector<int>& indexes);
    void DeleteAllItems();
    int GetItemCount() const { return topLevelItemCount(); }

    void SetItemData(int index, intptr_t data);
    intptr_t GetItemData(int index) const;

    int GetSelectedCount() const;
    std::vector<int> GetSelectedItems() const;

    // Starts editing the item's label; answers the edit field, or null when refused.
    EditBox* EditLabel(int index);
    // The edit field of the label edit under way, or null.
    EditBox* GetEditControl() const { return editor_; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    class LabelDelegate;
    bool AskBeginEdit(int index);
    bool AskEndEdit(int index, const QString& text, bool cancelled);

    bool sorted_;
    QPointer<EditBox> editor_;
    int editing_ = -1;
};

} // namespace platform
