#pragma once
// Gearsmith started in the test: its resources, a capture sink for its sound device, files in a
// temporary folder, and lookups of tree nodes by their path of texts.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "companion_lines.h"
#include "editorui/record_editor_frame.h"
#include "editorui/tests/record_editor_test.h"
#include "gearsmith/gearsmith_app.h"
#include "gearsmith/gearsmith_doc.h"
#include "gearsmith/gearsmith_resources.h"
#include "gearsmith/gearsmith_view.h"
#include "gearsmith/item_tree.h"
#include "gearsmith/main_frame.h"
#include "library/item_set.h"
#include "platform/testing/capture_audio_sink.h"
#include "platform/testing/program_test.h"
#include "platform/testing/tree_nodes.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_control.h"

namespace gearsmith {

class GearsmithTest : public RecordEditorTest<CGearsmithApp, CMainFrame, CGearsmithView> {
protected:
    void SetUp() override
    {
        RecordEditorTest::SetUp();
        gearsmith::InstallResources();
        QCoreApplication::setApplicationName(QStringLiteral("Gearsmith"));
        blobs = dir.filePath(QStringLiteral("blobs"));
        QDir().mkpath(blobs);
    }
    // Started on the items fixture (copied) with the empty blob folder.
    // The skill and vehicle files the Skill and Vehicle pages read, beside the item file.
    void WriteCompanions(const QString& itemFile)
    {
        QString base = QFileInfo(itemFile).completeBaseName();
        WriteFile(base + ".rpg", SkillLines(0, 3));
        WriteFile(base + ".veh", VehicleLine('4') + VehicleLine('2'));
    }

    void StartOnItems()
    {
        itemsPath = CopyFixture(QStringLiteral("items.itm"));
        ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs, itemsPath}));
    }

    CGearsmithDoc* Doc() const { return view->GetDocument(); }
    ItemSet* Set() const { return Doc()->GetItemSet(); }
    platform::TreeControl& Tree() const { return *view->Tree(); }

    QString CopyFixture(const QString& name)
    {
        QString path = dir.filePath(name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(KES_TEST_DATA "/") + name, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // The node at the end of a path of texts from the root; null when there is none.
    platform::TreeItem* Node(const QStringList& path) const { return platform::testing_support::NodeAt(Tree(), path); }
    QStringList Children(const QStringList& path) const
    {
        return platform::testing_support::ChildTextsAt(Tree(), path);
    }

    QString blobs;
    QString itemsPath;
};

} // namespace gearsmith
