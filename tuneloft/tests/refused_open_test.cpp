// A configuration file Tuneloft refuses changes nothing, whichever way it was opened; a save it refuses loses nothing.
#include "platform/testing/refused_open_table.h"
#include "platform/testing/refused_save_table.h"
#include "platform/ui/controls/file_text.h"
#include "tuneloft/tests/tuneloft_fixture.h"

namespace tuneloft {
namespace {

using platform::testing_support::RefusedKind;

class TuneloftOpening : public TuneloftTest {
protected:
    static constexpr uint64_t kMaxFileBytes = model::ConfigModel::kMaxFileBytes;

    bool StartProgram(const QStringList& files)
    {
        Stop();
        // The first start asks for the help file; later ones find it in the profile.
        if (!helpChosen_)
            services.fileDialogs.ExpectOpen(helpPath);
        helpChosen_ = true;
        return ProgramTest::Start(files) && Frame();
    }
    QString WriteDocument() { return configPath; }
    static QString Contents(platform::Document* doc)
    {
        auto* config = dynamic_cast<CTuneloftDoc*>(doc);
        return config && config->Model() ? platform::FromFileText(config->Model()->SaveText()) : QString();
    }
    // Every text opens, as far as it holds sections and keys; what is no file, or larger than a
    // configuration can be, is refused.
    std::optional<QString> Refusal(RefusedKind kind, const QString& path)
    {
        switch (kind) {
        case RefusedKind::kTooLarge:
            return QStringLiteral("The configuration file %1 is damaged and was not read: the file is larger than %2 "
                                  "bytes.")
                .arg(path)
                .arg(kMaxFileBytes);
        default: return platform::testing_support::FrameworkRefusal(kind, path);
        }
    }
    QByteArray KindBytes(RefusedKind) { return {}; }

private:
    bool helpChosen_ = false;
};

} // namespace
} // namespace tuneloft

namespace platform::testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Tuneloft, RefusedOpenTest, tuneloft::TuneloftOpening);
INSTANTIATE_TYPED_TEST_SUITE_P(Tuneloft, RefusedSaveTest, tuneloft::TuneloftOpening);
} // namespace platform::testing_support
