#pragma once
// Tuneloft started as a program under the service doubles on the sample configuration, with the
// help file found through the open dialog (no help file stands in the current folder).
#include <QFile>
#include <string>

#include "platform/testing/program_test.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/testing/capture_audio_sink.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/controls/tree_control.h"
#include "samples/content/sample_config.h"
#include "tuneloft/main_frame.h"
#include "tuneloft/model/config_model.h"
#include "tuneloft/tuneloft_app.h"
#include "tuneloft/tuneloft_doc.h"
#include "tuneloft/tuneloft_resources.h"
#include "tuneloft/tuneloft_view.h"

namespace tuneloft {

class TuneloftTest : public platform::testing_support::ProgramTest<CTuneloftApp> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::Resources::Install(&TuneloftResources());
        editorui::display::PreviewMainFrame::SetAudioSinkFactory(
            [] { return std::make_unique<platform::testing_support::CaptureAudioSink>(); });
        configPath = WriteBytes(QStringLiteral("game.cfg"), samples::SampleConfigText());
        helpPath = WriteBytes(QStringLiteral("help.cfg"), samples::SampleConfigHelpText());
    }

    void TearDown() override
    {
        Stop();
        editorui::display::PreviewMainFrame::SetAudioSinkFactory({});
        ProgramTest::TearDown();
    }

    void Stop()
    {
        if (!app)
            return;
        if (CMainFrame* frame = Frame()) {
            if (CTuneloftDoc* doc = Doc())
                doc->SetModifiedFlag(false);
            frame->DestroyWindow();
        }
        app->CloseAllDocuments();
        RunPosted();
        ProgramTest::Stop();
    }

    // Starts on the configuration (none: empty arguments), the help file chosen in the dialog.
    void Start(const QStringList& arguments)
    {
        Stop();
        services.fileDialogs.ExpectOpen(helpPath);
        ASSERT_TRUE(ProgramTest::Start(arguments));
        ASSERT_TRUE(Frame());
    }
    void Start() { Start({configPath}); }
    // Starts again on the configuration, the help file chosen at the first start kept: a check
    // that starts the program several times calls it with its own `first`.
    CMainFrame* StartAgain(bool& first)
    {
        if (first) {
            Start();
        } else {
            Stop();
            ProgramTest::Start({configPath});
        }
        first = false;
        return Frame();
    }

    CMainFrame* Frame() const { return app ? dynamic_cast<CMainFrame*>(app->MainWindow()) : nullptr; }
    CTuneloftView* View() const { return Frame()->View(); }
    CTuneloftDoc* Doc() const { return View()->GetDocument(); }
    tuneloft::model::ConfigModel& Model() const { return *Doc()->Model(); }
    platform::TreeControl& Tree() const { return *View()->Tree(); }

    // The tree node of the section, or of its key.
    platform::TreeItem* Node(const QString& section, const QString& key = {}) const
    {
        for (int i = 0; i < Tree().topLevelItemCount(); ++i) {
            platform::TreeItem* s = Tree().topLevelItem(i);
            if (s->text(0) != section)
                continue;
            if (key.isEmpty())
                return s;
            // A section's keys are made when it is first opened.
            Tree().GetChildItem(s);
            for (int j = 0; j < s->childCount(); ++j)
                if (s->child(j)->text(0) == key)
                    return s->child(j);
        }
        ADD_FAILURE() << "no node " << section.toStdString() << "/" << key.toStdString();
        return nullptr;
    }
    void Select(const QString& section, const QString& key = {}) { Tree().SelectItem(Node(section, key)); }

    std::string Stored(const char* section, const char* key) const { return Model().GetString(section, key, "", 4096); }
    QString Help() const { return View()->ShownPane()->ItemText(1001); }

    QString configPath;
    QString helpPath;
};

} // namespace tuneloft
