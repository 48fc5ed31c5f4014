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
#include "editorui/testing/record_editor_test.h"
#include "editorui/record_editor_frame.h"
#include "gearsmith/gearsmith_app.h"
#include "gearsmith/gearsmith_doc.h"
#include "gearsmith/gearsmith_resources.h"
#include "gearsmith/gearsmith_view.h"
#include "gearsmith/item_tree.h"
#include "gearsmith/main_frame.h"
#include "library/item_set.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/controls/tree_control.h"

namespace gearsmith {

// The tree path of the items fixture's blaster, which many tests open.
inline const QStringList kBlaster{"Projectile Items", "Guns", "Blaster"};

class GearsmithTest : public RecordEditorTest<CGearsmithApp, CMainFrame, CGearsmithView> {
protected:
    GearsmithTest() : RecordEditorTest(gearsmith::InstallResources, QStringLiteral("Gearsmith")) {}

    // Started on the items fixture (copied) with the empty blob folder.
    // The skill and vehicle files the Skill and Vehicle pages read, beside the item file.
    void WriteCompanions(const QString& itemFile)
    {
        QString base = QFileInfo(itemFile).completeBaseName();
        WriteFile(base + ".rpg", SkillLines(0, 3));
        WriteFile(base + ".veh", VehicleLine('4') + VehicleLine('2'));
    }

public:
    void StartOnItems()
    {
        itemsPath = CopyFixture(QStringLiteral("items.itm"));
        ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs, itemsPath}));
    }

protected:
    CGearsmithDoc* Doc() const { return view->GetDocument(); }
    library::ItemSet* Set() const { return Doc()->GetItemSet(); }

    QString itemsPath;
};
} // namespace gearsmith
