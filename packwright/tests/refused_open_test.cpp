// An archive Packwright refuses changes nothing, whichever way it was opened; a save it refuses loses nothing.
#include "packwright_fixture.h"

#include "library/blob_directory.h"
#include "packwright/archive/packwright_texts.h"
#include "platform/testing/refused_open_table.h"
#include "platform/testing/refused_save_table.h"
#include "platform/ui/controls/file_text.h"

namespace packwright {
namespace {

using platform::testing_support::RefusedKind;

// Gives the two typed suites what is particular to this program: how it starts, a good archive, a
// readable form of the open document, the bytes of a bad file and the refusal text expected for
// each kind.
class PackwrightOpening : public PackwrightTest {
protected:
    static constexpr uint64_t kMaxFileBytes = library::kMaxBlobArchiveBytes;

    bool StartProgram(const QStringList& files)
    {
        // A program left from an earlier call is ended first, so one test can start it repeatedly.
        // Success needs a main frame as well as a good start.
        Stop();
        return ProgramTest::Start(files,
                                  [](CPackwrightApp& started) {
                                      started.audioSinkFactory = [] {
                                          return std::make_unique<platform::testing_support::CaptureAudioSink>();
                                      };
                                  }) &&
            Frame();
    }
    QString WriteDocument() { return WriteArchive(QStringLiteral("good.blo"), {{"a.cfs", "1"}, {"b.wav", "22"}}); }
    static QString Contents(platform::Document* doc)
    {
        // For the archive of WriteDocument this gives "a.cfs|b.wav|". A document of another class
        // makes the reference cast throw.
        QString names;
        for (const auto& member : dynamic_cast<CPackwrightDoc&>(*doc).Archive().Members())
            names += platform::FromFileText(member.name) + QLatin1Char('|');
        return names;
    }
    static QString Damaged(const QString& path, const QString& reason)
    {
        return QStringLiteral("The blob file %1 is damaged and was not read: %2.").arg(path, reason);
    }
    std::optional<QString> Refusal(RefusedKind kind, const QString& path)
    {
        switch (kind) {
        case RefusedKind::kTooLarge:
            return Damaged(path, QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileBytes));
        case RefusedKind::kCut:
            // Two members make 8 + 2 * 40 = 88 bytes of header and directory, of which KindBytes
            // keeps 8 + 40 + 20 = 68. The 88 follows the number of members in WriteDocument.
            return Damaged(path, QStringLiteral("the file holds 68 bytes, fewer than the 88 its head promises"));
        case RefusedKind::kEmpty: return Damaged(path, QStringLiteral("the file ends inside its header"));
        case RefusedKind::kWrongKind: return QString::fromLatin1(archive::kUnknownVersionText);
        default: return platform::testing_support::FrameworkRefusal(kind, path);
        }
    }
    // Cut inside its directory; and a bitmap's head, which reads as no archive version.
    QByteArray KindBytes(RefusedKind kind)
    {
        // The cut kind writes good.blo again in order to read it back; any other kind gets the 62
        // bytes of the bitmap.
        return kind == RefusedKind::kCut ? ReadFile(WriteDocument()).left(8 + 40 + 20)
                                         : QByteArray("BM") + QByteArray(60, '\0');
    }
};

} // namespace
} // namespace packwright

namespace platform::testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Packwright, RefusedOpenTest, packwright::PackwrightOpening);
INSTANTIATE_TYPED_TEST_SUITE_P(Packwright, RefusedSaveTest, packwright::PackwrightOpening);
} // namespace platform::testing_support
