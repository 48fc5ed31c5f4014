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
#include "platform/testing/ui_test.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

namespace packwright {

class PackwrightTest : public platform::testing_support::UiTest {
protected:
    struct Member {
        std::string name;
        std::string data;
    };

    void SetUp() override
    {
        previous_ = platform::Resources::Install(&PackwrightResources());
        ASSERT_TRUE(dir_.isValid());
    }

    void TearDown() override
    {
        Stop();
        platform::Resources::Install(previous_);
        UiTest::TearDown();
    }

    // Ends the program without asking to save.
    void Stop()
    {
        if (!app_)
            return;
        if (CMainFrame* frame = Frame()) {
            Doc()->SetModifiedFlag(false);
            frame->DestroyWindow();
        }
        app_->CloseAllDocuments();
        RunPosted();
        app_.reset();
        sink_ = nullptr;
    }

    // Starts the program as the command line `arguments` would.
    void Start(const QStringList& arguments = {})
    {
        app_ = std::make_unique<CPackwrightApp>();
        app_->audioSinkFactory = [this] {
            auto sink = std::make_unique<platform::testing_support::CaptureAudioSink>();
            sink_ = sink.get();
            return sink;
        };
        app_->SetArguments(arguments);
        ASSERT_TRUE(app_->InitInstance());
        ASSERT_TRUE(Frame());
    }

    // An archive of these members written into the temporary folder; answers its path.
    QString WriteArchive(const QString& name, const std::vector<Member>& members)
    {
        ArchiveModel doc;
        struct Silent : ArchivePrompts {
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

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QString path = Path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    CMainFrame* Frame() const { return app_ ? dynamic_cast<CMainFrame*>(app_->MainWindow()) : nullptr; }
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
        for (const ArchiveMember& m : Doc()->Archive().Members())
            out += m.name + "=" + std::string(m.data.begin(), m.data.end()) + "|";
        return out;
    }

    void Select(std::initializer_list<int> items)
    {
        List()->clearSelection();
        for (int i : items)
            List()->topLevelItem(i)->setSelected(true);
    }

    std::unique_ptr<CPackwrightApp> app_;
    platform::testing_support::CaptureAudioSink* sink_ = nullptr;
    QTemporaryDir dir_;

private:
    const platform::ResourceSet* previous_ = nullptr;
};

} // namespace packwright
