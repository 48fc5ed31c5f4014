// Values of the configuration beyond what Tuneloft's panes show never change by passing over them.
#include <QFile>

#include "editorui/testing/record_file_values.h"
#include "tuneloft/tests/tuneloft_fixture.h"
#include "tuneloft/tuneloft_ids.h"

namespace tuneloft {
namespace {

struct TuneloftFileValues {
    class Fixture : public TuneloftTest {
    public:
        bool OpenFile(const QString& path)
        {
            Start({path});
            return Frame() != nullptr;
        }
        CTuneloftDoc* Document() const { return Doc(); }
    };

    static QString SamplePath() { return QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.cfg"); }
    static QString FileName() { return QStringLiteral("kestrion.cfg"); }
    // Tuneloft writes the configuration back as it read it.
    static std::string Written(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    static std::vector<FileValueCase> Cases()
    {
        // Any number but 0 is Yes, and stays the number it is while Yes stays chosen.
        return {
            {{"Game", "Fullscreen"}, "", tl::kYesRadio, "Fullscreen=1", "Fullscreen=7", "Yes", {"Game", "Title"}},
        };
    }
};

} // namespace
} // namespace tuneloft

INSTANTIATE_TYPED_TEST_SUITE_P(Tuneloft, FileValueTest, tuneloft::TuneloftFileValues);
