#pragma once
// Propwright started in the test: its resources, a capture sink for its sound device, the sample
// level objects file copied into a temporary folder with the sample blob directory, and lookups
// of tree nodes by their path of texts.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>

#include "editorui/testing/record_editor_test.h"
#include "platform/testing/tree_nodes.h"
#include "platform/ui/controls/tree_control.h"
#include "propwright/lio_prop_sheet.h"
#include "propwright/lio_tree.h"
#include "propwright/main_frame.h"
#include "propwright/propwright_app.h"
#include "propwright/propwright_doc.h"
#include "propwright/propwright_resources.h"
#include "propwright/propwright_view.h"

namespace propwright {

class PropwrightTest : public RecordEditorTest<CPropwrightApp, CMainFrame, CPropwrightView> {
protected:
    PropwrightTest() : RecordEditorTest(propwright::InstallResources, QStringLiteral("Propwright")) {}

    // A copy of `source` in the temporary folder beside the sample item, vehicle and skill files
    // (the companions the pages read), opened with the sample blob directory.
    void StartOn(const QString& source)
    {
        CopyBesideCompanions(source);
        ASSERT_TRUE(Start({QStringLiteral("-b:") + kBlobs, path}));
    }
    void StartOnSample() { StartOn(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.lio")); }

    // Copies `source` as kestrion.lio beside the sample companions; answers its path.
    QString CopyBesideCompanions(const QString& source)
    {
        for (const QString& name :
             {QStringLiteral("kestrion.itm"), QStringLiteral("extras.itm"), QStringLiteral("kestrion.veh"),
              QStringLiteral("extras.veh"), QStringLiteral("kestrion.rpg")}) {
            if (!QFile::exists(dir.filePath(name))) {
                EXPECT_TRUE(QFile::copy(QStringLiteral(KES_SOURCE_DIR "/samples/") + name, dir.filePath(name)));
            }
        }
        path = dir.filePath(QStringLiteral("kestrion.lio"));
        if (source != path) {
            QFile::remove(path);
            EXPECT_TRUE(QFile::copy(source, path));
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

public:
    // The sample with these lines after its own, started as StartOn does.
    void StartOnSampleWith(const QByteArray& lines)
    {
        const QByteArray sample = ReadFile(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.lio"));
        StartOn(WriteFile(QStringLiteral("sample_with.lio"), sample + lines));
    }

protected:
    CPropwrightDoc* Doc() const { return view->GetDocument(); }
    propwright::records::LioSet* Set() const { return Doc()->GetLioSet(); }
    // Selects the record's node and answers its sheet.
    LioPropSheet* Select(const QStringList& nodePath, int typeCode)
    {
        EXPECT_TRUE(Tree().SelectItem(Node(nodePath)));
        return view->KindSheetOf(typeCode);
    }
    // Types into a control of the sheet's active page.
    static void Type(LioPropSheet& sheet, int id, const QString& text) { sheet.GetActivePage()->SetItemText(id, text); }

    const QString kBlobs = QStringLiteral(KES_SOURCE_DIR "/samples/blobs");
    QString path;
};

} // namespace propwright
