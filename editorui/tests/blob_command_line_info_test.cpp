#include "editorui/blob_command_line_info.h"

#include <gtest/gtest.h>

using namespace editorui;

namespace {

using Shell = platform::CommandLineInfo::ShellCommand;

TEST(BlobCommandLineInfoTest, FlagsNameTheBlobDirectoryAndTheFirstPlainArgumentTheDocument)
{
    const struct {
        QStringList arguments;
        const char* blobDirectory;
        const char* document;
    } cases[] = {
        {{}, "", ""},
        {{"-blob:/art/blobs"}, "/art/blobs", ""},
        {{"-b:/art"}, "/art", ""},
        {{"-b:C:/art"}, "C:/art", ""}, // only the first colon ends the flag's name
        {{"-:/art"}, "/art", ""},
        {{"-b:"}, "", ""},
        {{"-blob"}, "", ""},      // no colon: no directory, and not a document either
        {{"-p", "-dde"}, "", ""}, // the framework's own flags are not taken
        {{"a.itm", "-b:/art"}, "/art", "a.itm"},
        {{"-b:/art", "a.itm"}, "/art", "a.itm"},
        {{"-b:/one", "-x:/two"}, "/two", ""},  // the last flag wins
        {{"-b:/one", "-nothing"}, "/one", ""}, // a flag without a colon leaves it
        {{"a.itm", "b.itm"}, "", "a.itm"},
        {{"/art/a.itm"}, "", "/art/a.itm"}, // a leading slash is a path
    };
    for (const auto& c : cases) {
        QString blobDirectory;
        BlobCommandLineInfo info(blobDirectory);
        info.Parse(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(blobDirectory, QString(c.blobDirectory));
        EXPECT_EQ(info.fileName, QString(c.document));
        EXPECT_EQ(info.shellCommand, *c.document ? Shell::kFileOpen : Shell::kFileNew);
    }
}

TEST(BlobCommandLineInfoTest, DirectoryLengthIsNotLimited)
{
    QString blobDirectory = "/kept";
    BlobCommandLineInfo info(blobDirectory);
    const QString longPath = "/" + QString(600, 'd');
    info.Parse({"-b:" + longPath});
    EXPECT_EQ(blobDirectory, longPath);
}

} // namespace
