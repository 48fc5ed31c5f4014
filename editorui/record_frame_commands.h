#pragma once
// The Edit commands a record editor's frame passes to its active view's record commands, with
// their update rules (Save and Save As are always enabled): Copy and Cut while a record is selected, Paste while the
// clipboard holds a record and the file has room, Find with the program's dialog and Find Again while the last search
// has something to continue. Import asks for the source file (never the open one), lists its records in the import
// dialog and imports the ones collected.
#include <QFileInfo>
#include <QWidget>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "editorui/find_record_dialog.h"
#include "editorui/import_records_dialog.h"
#include "editorui/kept_values_report.h"
#include "editorui/record_commands.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/command_target.h"
#include "platform/ui/app/command_ui.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/app/document.h"
#include "platform/ui/services/file_dialog_service.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/services.h"
#include "platform/ui/app/standard_menus.h"

namespace editorui {

// The toolbar of a record editor: New, Open, Save; Find, Find Again; Cut, Copy, Paste; About.
template <int FindAgain>
inline constexpr int kRecordEditorFindButtons[] = {0, platform::cmd::kEditFind, FindAgain};
inline constexpr int kRecordEditorAboutButton[] = {0, platform::cmd::kAppAbout};
template <int FindAgain>
inline constexpr auto
    kRecordEditorToolBar = platform::menu::Join(platform::menu::kFileButtons, kRecordEditorFindButtons<FindAgain>,
                                                platform::menu::kClipboardButtons, kRecordEditorAboutButton);

template <RecordSet Set>
struct RecordFrameCommands {
    // The active view's commands; null without an active view.
    std::function<RecordCommands<Set>*()> commands;
    // The open file holds as many records as it can.
    std::function<bool()> isFull;
    // Null: the program has no Find commands.
    const platform::DialogTemplate* findTemplate;
    int findAgainId;
    // Copy takes the shown record as its page holds it, once the page's checks pass.
    bool commitBeforeCopy = false;
};

template <RecordSet Set>
void BindRecordFrameCommands(platform::CommandTarget& target, QWidget* parent, const RecordFrameCommands<Set>& bind)
{
    namespace cmd = platform::cmd;
    auto always = [](platform::CommandUi& ui) { ui.Enable(true); };
    target.OnUpdateCommand(cmd::kFileSave, always);
    target.OnUpdateCommand(cmd::kFileSaveAs, always);
    auto commands = bind.commands;
    target.OnCommand(cmd::kEditCopy, [commands, commit = bind.commitBeforeCopy] {
        if (auto* c = commands()) {
            c->Copy(commit);
        }
    });
    target.OnCommand(cmd::kEditCut, [commands] {
        if (auto* c = commands()) {
            c->Cut();
        }
    });
    target.OnCommand(cmd::kEditPaste, [commands] {
        if (auto* c = commands()) {
            c->Paste();
        }
    });
    auto recordSelected = [commands](platform::CommandUi& ui) {
        auto* c = commands();
        ui.Enable(c && c->TreeHost().IsRecordSelected());
    };
    target.OnUpdateCommand(cmd::kEditCopy, recordSelected);
    target.OnUpdateCommand(cmd::kEditCut, recordSelected);
    auto isFull = bind.isFull;
    target.OnUpdateCommand(cmd::kEditPaste, [commands, isFull](platform::CommandUi& ui) {
        auto* c = commands();
        ui.Enable(c && c->TreeHost().AttachedSet() && !isFull() && c->HasClipboardRecord());
    });

    const platform::DialogTemplate* findTemplate = bind.findTemplate;
    if (!findTemplate) {
        return;
    }
    target.OnCommand(cmd::kEditFind, [commands, parent, findTemplate] {
        auto* c = commands();
        if (!c) {
            return;
        }
        FindRecordDialog find(*findTemplate);
        if (find.DoModal(parent) != platform::kIdOk) {
            return;
        }
        if (find.SearchKind() == 1) {
            c->FindById(LeadingNumber(find.Text()));
        } else {
            c->FindByName(find.Text());
        }
    });
    target.OnUpdateCommand(cmd::kEditFind, [commands](platform::CommandUi& ui) { ui.Enable(commands() != nullptr); });
    target.OnCommand(bind.findAgainId, [commands] {
        if (auto* c = commands()) {
            c->FindAgain();
        }
    });
    target.OnUpdateCommand(bind.findAgainId, [commands](platform::CommandUi& ui) {
        auto* c = commands();
        ui.Enable(c && c->CanFindAgain());
    });
}

template <RecordSet Set>
struct RecordImportCommand {
    QString title;  // of the file dialog
    QString filter; // in the programs' form
    const ImportRecordsSpec* dialog;
    // How the dialog lists a source record.
    std::function<ImportSource(const RecordOf<Set>&)> describe;
    RecordImportTexts texts;
    // Sees each copy before it is inserted.
    std::function<void(RecordOf<Set>&)> beforeInsert = {};
};

// Answers how many records were imported.
template <RecordSet Set>
int RunRecordImport(QWidget* parent, RecordCommands<Set>& commands, const platform::Document& document,
                    const RecordImportCommand<Set>& import, std::function<bool()> canAdd)
{
    platform::FileDialogRequest request;
    request.owner = parent;
    request.title = import.title;
    request.filter = import.filter;
    std::optional<QString> path = platform::Services::FileDialogs().OpenFile(request);
    if (!path) {
        return 0;
    }
    if (*path == document.PathName()) {
        platform::ShowMessage(parent, QStringLiteral("Import file cannot be the same as the current file."),
                              QCoreApplication::applicationName(), platform::MessageButtons::kOk,
                              platform::MessageIcon::kStop);
        return 0;
    }
    Set source;
    // The lines whose ids the set cannot hold are said in one message, as a companion's are.
    std::vector<library::KeptValue> kept;
    std::ostringstream reported;
    source.ReadFile(platform::ToFilePath(*path), reported, &kept);
    RefusedLinesReport().Report(parent, *path, platform::FileStamp{}, kept, reported.str());
    std::vector<ImportSource> listed;
    for (int i = 0; i < source.Count(); ++i) {
        listed.push_back(import.describe(*source.At(i)));
    }
    ImportRecordsDialog dialog(*import.dialog, std::move(listed), QFileInfo(*path).fileName(), std::move(canAdd));
    if (dialog.DoModal(parent) != platform::kIdOk) {
        return 0;
    }
    std::vector<const RecordOf<Set>*> chosen;
    for (int index : dialog.Result()) {
        chosen.push_back(source.At(index));
    }
    return commands.Import(chosen, import.texts, import.beforeInsert);
}

} // namespace editorui
