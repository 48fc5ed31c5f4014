#pragma once
// A program started in a test as its command line starts it, under the service doubles: the
// resources in use before the test are put back after it, files are written and read in a
// temporary folder, and the program is ended (its deferred deletions run) before the next start.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/testing/ending_watch.h"
#include "platform/testing/program_endings.h"
#include "platform/testing/ui_test.h"
#include "platform/testing_core/ordinary_user.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/services/audio_sink.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/settings_store.h"

namespace platform::testing_support {

template <typename App>
class ProgramTest : public UiTest {
protected:
    void SetUp() override
    {
        previous_ = platform::Resources::Current();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        Stop();
        platform::Resources::Install(previous_);
        // Qt cannot remove a name that is no UTF-8, and some tests make one: the folder goes
        // byte by byte instead of staying behind in the temporary folder.
        std::error_code error;
        std::filesystem::remove_all(platform::EncodeFileName(dir.path()), error);
        UiTest::TearDown();
    }

    // A new start with the arguments, `prepare` run on the program before its start-up; answers
    // what the start-up answered.
    bool Start(const QStringList& arguments, const std::function<void(App&)>& prepare = {})
    {
        Stop();
        app = std::make_unique<App>();
        if (prepare) {
            prepare(*app);
        }
        app->SetArguments(arguments);
        return app->InitInstance();
    }
    void Stop()
    {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts the program with the arguments and runs it as its command line does
    // (Application::Run), `prepare` run on it first, once for each way of ending it
    // (ProgramEndings), asked as its event loop first turns: each run answers the ending's code, and
    // the program's settings file is written once from the ending on, its destruction included.
    void ExpectEachEndingWritesTheSettingsOnce(const QStringList& arguments,
                                               const std::function<void(App&)>& prepare = {})
    {
        for (const ProgramEnding& ending : ProgramEndings()) {
            SCOPED_TRACE(ending.name);
            Stop();
            app = std::make_unique<App>();
            if (prepare) {
                prepare(*app);
            }
            app->SetArguments(arguments);
            const QString settings = platform::SettingsStore::FilePath(app->Title(), false);
            int before = -1;
            QTimer::singleShot(0, app.get(), [&] {
                // What the start-up stored goes out first: the count is of the ending's writes.
                QCoreApplication::sendPostedEvents();
                before = platform::SettingsStore::WritesOf(settings);
                ending.ask();
                EndedAsAsked(ending);
            });
            EXPECT_EQ(app->Run(), ending.code);
            Stop();
            ASSERT_GE(before, 0) << "the program ended before its event loop turned";
            EXPECT_EQ(platform::SettingsStore::WritesOf(settings) - before, 1);
        }
    }

    using AudioSinkFactory = std::function<std::unique_ptr<AudioSink>()>;

    // Starts the program with the arguments and ends it `times` times each way (ProgramEndings),
    // each time with keys typed on after the ending waiting in the queue (where the ending comes
    // as the event loop turns, from the moment it comes) and with sound outputs that turn the
    // event loop as they close, typing more: `useSinks` hands the program the sinks' factory, and
    // `beforeEnding` runs in the started program first with the run's number (a sound played on
    // some runs, say). Each run answers the ending's code; every sink closes while the main window
    // is whole and is gone when the run is over, and no key reaches the window while it is being
    // destroyed. A program may make its sink only for a sound, so only the runs together must
    // make one.
    void ExpectEveryEndingIsCleanWithKeysTypedOn(const QStringList& arguments,
                                                 const std::function<void(App&, AudioSinkFactory)>& useSinks,
                                                 const std::function<void(App&, int)>& beforeEnding = {},
                                                 int times = 20)
    {
        int sinksMade = 0;
        for (const ProgramEnding& ending : ProgramEndings()) {
            for (int run = 0; run < times; ++run) {
                SCOPED_TRACE(::testing::Message() << ending.name << ", run " << run);
                Stop();
                EndingWatch watch;
                app = std::make_unique<App>();
                useSinks(*app, watch.SinkFactory());
                app->SetArguments(arguments);
                QTimer::singleShot(0, app.get(), [&] {
                    FrameWindow* frame = app->MainWindow();
                    if (!frame) {
                        ADD_FAILURE() << "the program started with no main window";
                        QCoreApplication::exit(-1);
                        return;
                    }
                    watch.Watch(frame);
                    ShowActive(*frame);
                    if (beforeEnding)
                        beforeEnding(*app, run);
                    ending.ask();
                    if (ending.atOnce && EndedAsAsked(ending))
                        EndingWatch::PostKeysTypedOn(frame, run);
                });
                EXPECT_EQ(app->Run(), ending.code);
                // Nothing of the sound output is left once the run is over, before the program ends.
                EXPECT_EQ(watch.SinksAlive(), 0);
                Stop();
                sinksMade += watch.SinksMade();
                EXPECT_EQ(watch.SinksClosedWhileWhole(), watch.SinksMade());
                EXPECT_EQ(watch.KeysToABrokenWindow(), 0);
            }
        }
        EXPECT_GT(sinksMade, 0);
    }

    QString Path(const QString& name) const { return dir.filePath(name); }
    // Writes the file in the temporary folder; answers its path.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return file.fileName();
    }
    // The same for bytes held in a std::string (a record or configuration text), copied as they are.
    QString WriteBytes(const QString& name, std::string_view bytes)
    {
        return WriteFile(name, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    // The file's bytes; empty when it cannot be read.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Gives the test's files to the user the rows of an ordinary user run as (see ordinary_user.h),
    // before the files a row is about are made.
    void GiveScratchToOrdinaryUser() { GiveToOrdinaryUser(EncodeFileName(dir.path())); }
    // Runs `row` as an ordinary user; true when it held there. The settings and
    // the run's folders for Qt are that user's while the row runs, and the suite's again after it.
    bool AsOrdinaryUser(const std::function<void()>& row)
    {
        QStringList folders{services.SettingsFolder()};
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (!config.isEmpty())
            folders << QFileInfo(config).absolutePath();
        for (const QString& folder : folders)
            GiveToOrdinaryUser(EncodeFileName(folder));
        const bool held = RunAsOrdinaryUser(row);
        for (const QString& folder : folders)
            GiveBackFromOrdinaryUser(EncodeFileName(folder));
        return held;
    }

    QTemporaryDir dir;
    std::unique_ptr<App> app;

private:
    // Called in the event loop once the ending was asked for: false, with the loop ended, where an
    // ending that ends the main window at once left it there.
    bool EndedAsAsked(const ProgramEnding& ending)
    {
        if (!ending.atOnce || !app->MainWindow())
            return true;
        ADD_FAILURE() << "the main window is still there";
        QCoreApplication::exit(-1);
        return false;
    }

    const platform::ResourceSet* previous_ = nullptr;
};

} // namespace platform::testing_support
