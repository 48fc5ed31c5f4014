#pragma once
// The import dialog of a record editor: the records of another file in a tree by kind, and a
// sorted list of the ones to import, moved between the two with Add >> and << Del. Each list
// entry keeps the source record it came from, so two records of one name stay two. A timer
// enables the buttons; Enter and Escape do nothing, so only Import and Cancel end it.
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include <span>

#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/controls/notification.h"

namespace platform {
class ListBox;
class TreeControl;
} // namespace platform

namespace editorui {

struct ImportFolder {
    int code;
    const char* text;
};

struct ImportRecordsSpec {
    const platform::DialogTemplate* dialogTemplate;
    // The source label's text: %1 the source file's name.
    const char* sourceLabel;
    // The top folders of the tree, added in this order (the tree sorts them).
    std::vector<ImportFolder> folders;
    // Tooltips of Import, Cancel, Add >> and << Del.
    const char* importTip;
    const char* cancelTip;
    const char* addTip;
    const char* delTip;
};

struct ImportSource {
    QString name;
    // The folder the record is shown in; a code without a folder: the record is not shown.
    int folder;
    // << Del puts the record back into the tree; else it leaves the list and the tree both.
    bool returns = true;
};

class ImportRecordsDialog : public platform::Dialog {
public:
    static constexpr int kSourceLabel = 1163;
    static constexpr int kTree = 1157;
    static constexpr int kList = 1158;
    static constexpr int kAdd = 1159;
    static constexpr int kDel = 1160;
    static constexpr int kTimer = 4000;

    // The controls of the dialog's template (338 x 260): those above, OK as Import and Cancel.
    static std::span<const platform::ControlSpec> Controls();

    // `canAdd`: whether the open file has room for more records.
    ImportRecordsDialog(const ImportRecordsSpec& spec, std::vector<ImportSource> sources, QString fileName,
                        std::function<bool()> canAdd);

    // The listed sources by index, in list order; filled by Import.
    const std::vector<int>& Result() const { return result_; }

    void OnAdd();
    void OnDel();
    // The enabling of the buttons, as each timer tick does it.
    void UpdateButtons();

protected:
    void OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnTimer(int id) override;
    void OnOK() override;
    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;

private:
    platform::TreeControl* Tree() const;
    platform::ListBox* List() const;
    void InsertNode(int source);

    const ImportRecordsSpec& spec_;
    std::vector<ImportSource> sources_;
    QString fileName_;
    std::function<bool()> canAdd_;
    std::map<int, platform::TreeItem*> folders_;
    std::map<const platform::TreeItem*, int> nodes_;
    std::vector<int> result_;
};

} // namespace editorui
