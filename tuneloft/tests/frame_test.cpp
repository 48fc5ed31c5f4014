#include <QFile>
#include <gtest/gtest.h>

#include "tuneloft/tests/tuneloft_fixture.h"

namespace tuneloft {
namespace {

using FrameTest = TuneloftTest;

// A start makes the desktop open configuration files with Tuneloft.
TEST_F(FrameTest, AStartRegistersTheConfigurationFileType)
{
    Start();
    QFile entry(services.DataFolder() + "/applications/quillmarsh-tuneloft.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains("MimeType=application/x-quillmarsh-tuneloft-document;")) << text.toStdString();
    EXPECT_TRUE(text.contains("Name=Tuneloft")) << text.toStdString();
    QFile mime(services.DataFolder() + "/mime/packages/x-quillmarsh-tuneloft-document.xml");
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(mime.readAll()).contains("<glob pattern=\"*.cfg\"/>"));
}

} // namespace
} // namespace tuneloft
