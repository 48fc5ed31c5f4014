#pragma once
// The refused-open table for a record editor: its program fixture started with the blob folder,
// the document's contents as the ids of its records, and the files a record reader refuses:
// those larger than the record file can be, what is no file (a folder, a named pipe, a missing
// file), and a file whose name is not UTF-8. A text that is cut, empty or of another kind opens
// with the records it holds.
//
//     struct GearsmithOpening : RecordEditorOpening<GearsmithTest, CGearsmithApp, library::ItemSet,
//     library::ItemFileTraits> {
//         QString WriteDocument() { return CopyFixture("items.itm"); }
//     };
#include <QStringList>
#include <optional>

#include "editorui/record_set_document.h"
#include "library/record_file.h"
#include "platform/testing/program_test.h"
#include "platform/testing/refused_open_table.h"
#include "platform/testing/refused_save_table.h"

template <typename Fixture, typename App, typename Set, typename FileTraits>
class RecordEditorOpening : public Fixture {
protected:
    using RefusedKind = platform::testing_support::RefusedKind;
    static constexpr uint64_t kMaxFileBytes = library::RecordFileLimit(Set::kCapacity);

    bool StartProgram(const QStringList& files)
    {
        return platform::testing_support::ProgramTest<App>::Start(QStringList{QStringLiteral("-b:") + this->blobs} +
                                                                  files) &&
            this->app->MainWindow();
    }
    static QString Contents(platform::Document* doc)
    {
        auto* records = dynamic_cast<editorui::RecordSetDocument<Set>*>(doc);
        if (!records || !records->GetSet()) {
            return QStringLiteral("(no set)");
        }
        QStringList ids;
        for (int i = 0; i < int(records->GetSet()->Count()); ++i) {
            ids << QString::number(records->GetSet()->At(i)->id);
        }
        return ids.join(QLatin1Char(','));
    }
    std::optional<QString> Refusal(RefusedKind kind, const QString& path)
    {
        switch (kind) {
        case RefusedKind::kTooLarge:
            return QStringLiteral("The %1 file %2 is damaged and was not read: the file is larger than %3 bytes.")
                .arg(QString::fromLatin1(FileTraits::kKind), path)
                .arg(kMaxFileBytes);
        default: return platform::testing_support::FrameworkRefusal(kind, path);
        }
    }
    QByteArray KindBytes(RefusedKind) { return {}; }
};
