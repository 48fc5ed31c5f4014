// The main of every GUI test binary: a QApplication on the offscreen platform (on X11 under the
// desktop harness), and for the whole run the service doubles and a temporary settings folder, so
// that no test ever meets a real modal window or the user's own settings, with or without the
// fixture. Qt's own settings (the file choosers' history), caches, data and sockets go to folders
// of the run's own too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/testing/test_services.h"

namespace {

class SafetyNet : public ::testing::Environment {
public:
    void SetUp() override { services_ = std::make_unique<platform::testing_support::TestServices>(); }
    void TearDown() override { services_.reset(); }

private:
    std::unique_ptr<platform::testing_support::TestServices> services_;
};

} // namespace

int main(int argc, char** argv)
{
    // The resources the tests of the platform read through Qt's resource system.
    Q_INIT_RESOURCE(testing_resources);
    // Before anything of Qt reads them.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/kestrion-test-XXXXXX"));
    // One screen of the size `make run` shows the programs on, at a scale of 1, or of the size
    // and scale KES_TEST_SCREEN names ("1024x768", "1280x1024@1.25") for a run on another. A
    // scale is a desktop's: the screen's dots per inch that many times the usual 96.
    QSize size(1280, 1024);
    double scale = 1;
    const QStringList sized = qEnvironmentVariable("KES_TEST_SCREEN").split(QLatin1Char('@'));
    if (const QStringList named = sized[0].split(QLatin1Char('x'));
        named.size() == 2 && named[0].toInt() > 0 && named[1].toInt() > 0) {
        size = QSize(named[0].toInt(), named[1].toInt());
    }
    if (sized.size() == 2 && sized[1].toDouble() > 0) {
        scale = sized[1].toDouble();
    }
    QFile screens(home.filePath(QStringLiteral("screens.json")));
    if (screens.open(QIODevice::WriteOnly)) {
        screens.write(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": )" + QByteArray::number(size.width()) +
                      R"(, "height": )" + QByteArray::number(size.height()) + R"(, "logicalDpi": )" +
                      QByteArray::number(96 * scale) + R"(, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.close();
    }
    // On a desktop of its own (tools/desktop_session.sh) Qt stays on the X server it was given.
    if (!qEnvironmentVariableIsSet("KES_DESKTOP")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        QString folder = home.filePath(QString::fromLatin1(variable).toLower());
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(folder));
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ::testing::AddGlobalTestEnvironment(new SafetyNet);
    return RUN_ALL_TESTS();
}
