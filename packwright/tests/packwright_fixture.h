#pragma once
// Packwright started as a program under the service doubles: its resources installed, the
// sound preview playing into a capture sink, and archives written into a temporary folder.
#include "packwright/archive/archive_model.h"
#include "packwright/packwright_doc.h"
#include "packwright/main_frame.h"
#include "packwright/packwright_app.h"
#include "packwright/packwright_resources.h"
#include "packwright/packwright_view.h"
#include "platform/testing/capture_audio_sink.h"
#include "platform/testing/program_test.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/list_view.h"
#include "platform/ui/services/resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

namespace packwright {

class PackwrightTest : public platform::testing_support::ProgramTest<CPackwrightApp> {
protected:
    struct Member {
        std::string name;
        std::string data;
    };

    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::Resources::Install(&PackwrightResources());
    }

    void TearDown() override
    {
        Stop();
        ProgramTest::TearDown();
    }

    // Ends the program without asking to save.
    void Stop()
    {
        if (!app)
            return;
        if (CMainFrame* frame = Frame()) {
            Doc()->SetModifiedFlag(false);
            frame->DestroyWindow();
        }
        app->CloseAllDocuments();
        RunPosted();
        ProgramTest::Stop();
        sink_ = nullptr;
    }

    // Starts the program as the command line `arguments` would.
    void Start(const QStringList& arguments = {})
    {
        Stop();
        ASSERT_TRUE(ProgramTest::Start(arguments, [this](CPackwrightApp& started) {
            started.audioSinkFactory = [this] {
                auto sink = std::make_unique<platform::testing_support::CaptureAudioSink>();
                sink_ = sink.get();
                return sink;
            };
        }));
        ASSERT_TRUE(Frame());
    }

    // An archive of these members written into the temporary folder; answers its path.
    QString WriteArchive(const QString& name, const std::vector<Member>& members)
    {
        packwright::archive::ArchiveModel doc;
        struct Silent : packwright::archive::ArchivePrompts {
            void ShowMessage(const std::string& t) override { ADD_FAILURE() << t; }
            void ShowError(const std::string& t) override { ADD_FAILURE() << t; }
            bool ConfirmOverwrite(const std::filesystem::path&) override { return false; }
            bool AskYesNo(const std::string&) override { return false; }
        } prompts;
        for (const Member& m : members)
            doc.AddMember(m.name, std::vector<uint8_t>(m.data.begin(), m.data.end()), prompts);
        QString path = Path(name);
        EXPECT_TRUE(doc.OnSaveDocument(QFile::encodeName(path).toStdString(), prompts));
        return path;
    }

    CMainFrame* Frame() const { return app ? dynamic_cast<CMainFrame*>(app->MainWindow()) : nullptr; }
    CPackwrightView* View() const { return Frame()->View(); }
    CPackwrightDoc* Doc() const { return View()->GetDocument(); }
    platform::ListView* List() const { return View()->ListPane().List(); }

    // The list as "name size" rows, each ended by '|'.
    std::string Rows() const
    {
        std::string out;
        for (int i = 0; i < List()->GetItemCount(); ++i)
            out += (List()->GetItemText(i, 0) + " " + List()->GetItemText(i, 1) + "|").toStdString();
        return out;
    }

    // The members as "name=data" entries in list order, each ended by '|'.
    std::string Members() const
    {
        std::string out;
        for (const packwright::archive::ArchiveMember& m : Doc()->Archive().Members())
            out += m.name + "=" + std::string(m.data.begin(), m.data.end()) + "|";
        return out;
    }

    void Select(std::initializer_list<int> items)
    {
        List()->clearSelection();
        for (int i : items)
            List()->topLevelItem(i)->setSelected(true);
    }

    // Edits the label of `item` to `text` and commits it with Enter; answers the label after.
    QString Rename(int item, const QString& text)
    {
        Select({item});
        platform::EditBox* edit = List()->EditLabel(item);
        if (!edit) {
            ADD_FAILURE() << "no label edit";
            return {};
        }
        EXPECT_EQ(edit->LimitText(), 31);
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        RunPosted();
        return List()->GetItemText(item, 0);
    }

    platform::testing_support::CaptureAudioSink* sink_ = nullptr;
};

} // namespace packwright
