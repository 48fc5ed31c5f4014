/*
 * Runs the whole program inside a test and gives short ways to its document, tree and form. SetUp
 * prepares the blob folder, CopySample puts files into the test's own folder and returns the skill
 * file's path, and Start launches the program on both and fills frame and view. The lookups all go
 * through view, so a test uses them only after Start has returned true. Expected dialogs and
 * messages are queued before the step that brings them up.
 */
#pragma once
// Knackworks started in the test on a copy of the sample skill file (with its item and vehicle
// files beside it, or alone), an empty blob folder, and lookups of tree nodes by their texts.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "editorui/record_editor_frame.h"
#include "knackworks/knackworks_app.h"
#include "knackworks/knackworks_doc.h"
#include "knackworks/knackworks_resources.h"
#include "knackworks/knackworks_view.h"
#include "knackworks/main_frame.h"
#include "knackworks/skill_form.h"
#include "knackworks/skill_tree.h"
#include "library/skill_set.h"
#include "platform/testing/program_test.h"
#include "platform/testing/tree_nodes.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/controls/tree_control.h"

namespace knackworks {

class KnackworksTest : public platform::testing_support::ProgramTest<CKnackworksApp> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        knackworks::InstallResources();
        QCoreApplication::setApplicationName(QStringLiteral("Knackworks"));
        blobs = dir.filePath(QStringLiteral("blobs"));
        QDir().mkpath(blobs);
    }

    static QString Sample(const QString& name) { return QStringLiteral(KES_SOURCE_DIR "/samples/") + name; }

    // Copies the sample with the companions named (".itm", ".veh") beside it.
    QString CopySample(const QStringList& companions = {QStringLiteral(".itm"), QStringLiteral(".veh")})
    {
        // An extension left out leaves that companion absent: {".veh"} copies kestrion.veh but no
        // kestrion.itm.
        for (const QString& ext : companions) {
            EXPECT_TRUE(QFile::copy(Sample("kestrion" + ext), dir.filePath("kestrion" + ext)));
        }
        const QString path = dir.filePath(QStringLiteral("kestrion.rpg"));
        // QFile::copy never overwrites, so a second call in the same folder fails this check; the
        // path is returned even then.
        EXPECT_TRUE(QFile::copy(Sample(QStringLiteral("kestrion.rpg")), path));
        // A copy takes over the permissions of its source, so without this a read-only sample
        // could not be saved over.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    bool Start(const QString& path)
    {
        // Cleared first, so that a failed start leaves null here and not the pointers of an
        // earlier one.
        frame = nullptr;
        view = nullptr;
        if (!ProgramTest::Start({QStringLiteral("-b:") + blobs, path})) {
            return false;
        }
        frame = static_cast<CMainFrame*>(app->MainWindow());
        // Without a main window view stays null and the start counts as failed.
        view = frame ? frame->View() : nullptr;
        return view != nullptr;
    }

    // The file dialog for the `noun` file ("item"), cancelled, and the two messages that follow.
    void ExpectCompanionCancelled(const QString& noun, const QString& pickMessage)
    {
        // No file name stands for a cancelled dialog. The pick message is queued ahead of the
        // general one.
        services.fileDialogs.ExpectOpen(std::nullopt);
        services.messages.Expect(pickMessage);
        // One arg call fills both places: "item" gives "the item file" and "no item id's".
        services.messages.Expect(QStringLiteral("Since we couldn't open the %1 file for some reason,\nno %1 id's will "
                                                "appear in the drop down list box.\nYou might want to try and fix "
                                                "this before you continue.")
                                     .arg(noun));
    }
    void ExpectItemFileCancelled()
    {
        ExpectCompanionCancelled(QStringLiteral("item"),
                                 QStringLiteral("You have to pick an item file to be able to "
                                                "edit the inventory item Ids."));
    }
    void ExpectVehicleFileCancelled()
    {
        ExpectCompanionCancelled(QStringLiteral("vehicle"),
                                 QStringLiteral("You have to pick an vehicle file to be "
                                                "able to edit the default vehicle id."));
    }

    // Asked of the view on each call, not kept.
    CKnackworksDoc* Doc() const { return view->GetDocument(); }
    library::SkillSet* Set() const { return Doc()->GetSkillSet(); }
    platform::TreeControl& Tree() const { return *view->Tree(); }
    SkillForm& Form() const { return *view->Form(); }
    platform::TreeItem* Node(const QStringList& path) const { return platform::testing_support::NodeAt(Tree(), path); }
    QStringList Children(const QStringList& path = {}) const
    {
        return platform::testing_support::ChildTextsAt(Tree(), path);
    }
    // The path holds node texts from the category down, such as {"Combat", "000002 Gunnery"}, the
    // skill's text being as SkillTree::Label writes it.
    bool Select(const QStringList& path) { return Tree().SelectItem(Node(path)); }
    QWidget* FormControl(int id) const { return platform::FindControl(Form().Window(), id); }
    void Type(int id, const QString& text) { platform::SetControlText(FormControl(id), text); }
    QString Text(int id) const { return platform::ControlText(FormControl(id)); }

    QString blobs;
    CMainFrame* frame = nullptr;
    CKnackworksView* view = nullptr;
};

} // namespace knackworks
