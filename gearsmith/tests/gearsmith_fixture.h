#pragma once
// Gearsmith started in the test: its resources, a capture sink for its sound device, files in a
// temporary folder, and lookups of tree nodes by their path of texts.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "editorui/record_editor_frame.h"
#include "gearsmith/gearsmith_app.h"
#include "gearsmith/gearsmith_doc.h"
#include "gearsmith/gearsmith_resources.h"
#include "gearsmith/gearsmith_view.h"
#include "gearsmith/item_tree.h"
#include "gearsmith/main_frame.h"
#include "library/item_set.h"
#include "platform/testing/capture_audio_sink.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_control.h"

namespace gearsmith {

class GearsmithTest : public platform::testing_support::UiTest {
protected:
    void SetUp() override
    {
        previous_ = platform::Resources::Current();
        gearsmith::InstallResources();
        QCoreApplication::setApplicationName(QStringLiteral("Gearsmith"));
        RecordEditorFrame::SetAudioSinkFactory(
            [] { return std::make_unique<platform::testing_support::CaptureAudioSink>(); });
        blobs = dir.filePath(QStringLiteral("blobs"));
        QDir().mkpath(blobs);
    }

    void TearDown() override
    {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RecordEditorFrame::SetAudioSinkFactory({});
        platform::Resources::Install(previous_);
        UiTest::TearDown();
    }

    // Starts the program with these arguments; answers what its start-up answered.
    bool Start(const QStringList& arguments)
    {
        app = std::make_unique<CGearsmithApp>();
        app->SetArguments(arguments);
        if (!app->InitInstance()) {
            return false;
        }
        frame = static_cast<CMainFrame*>(app->MainWindow());
        view = frame ? frame->View() : nullptr;
        return view != nullptr;
    }
    // Started on the items fixture (copied) with the empty blob folder.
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
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The node at the end of a path of texts from the root; null when there is none.
    platform::TreeItem* Node(const QStringList& path) const
    {
        platform::TreeItem* at = nullptr;
        for (const QString& text : path) {
            platform::TreeItem* child = Tree().GetChildItem(at);
            while (child && Tree().GetItemText(child) != text) {
                child = Tree().GetNextSiblingItem(child);
            }
            if (!child) {
                return nullptr;
            }
            at = child;
        }
        return at;
    }
    QStringList Children(const QStringList& path) const
    {
        QStringList texts;
        platform::TreeItem* parent = path.isEmpty() ? nullptr : Node(path);
        if (!path.isEmpty() && !parent) {
            return texts;
        }
        for (platform::TreeItem* c = Tree().GetChildItem(parent); c; c = Tree().GetNextSiblingItem(c)) {
            texts << Tree().GetItemText(c);
        }
        return texts;
    }

    QTemporaryDir dir;
    QString blobs;
    QString itemsPath;
    std::unique_ptr<CGearsmithApp> app;
    CMainFrame* frame = nullptr;
    CGearsmithView* view = nullptr;

private:
    const platform::ResourceSet* previous_ = nullptr;
};

} // namespace gearsmith
