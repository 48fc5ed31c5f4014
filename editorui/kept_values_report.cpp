#include "editorui/kept_values_report.h"

#include "platform/ui/app/application.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/program_title.h"
#include "platform/ui/services/services.h"

namespace editorui {

namespace {

// The texts go in at once, so that a name holding "%1" stays as it is.
QString KeptLine(const library::KeptValue& v)
{
    const QString record = QStringLiteral("Line %1, %2 %3 \"%4\"")
                               .arg(QString::number(v.line), QString::fromLatin1(v.kind.c_str()), QString::number(v.id),
                                    platform::FromFileText(v.name));
    if (v.cut.field == 0) {
        return record +
            (v.notRead ? QStringLiteral(": the id is outside %1 to %2, the line was not read and a save leaves it out.")
                       : QStringLiteral(": the id is outside %1 to %2, kept as read."))
                .arg(QString::number(v.lower), QString::number(v.upper));
    }
    return record +
        QStringLiteral(", field %1: %2 does not fit %3 bits, kept as %4.")
            .arg(QString::number(v.cut.field), platform::FromFileText(v.cut.read), QString::number(v.cut.bits),
                 QString::number(v.cut.kept));
}

QString KeptValuesMessage(const QString& path, const std::vector<library::KeptValue>& kept)
{
    QString text =
        QStringLiteral("The file ") + path + QStringLiteral(" holds values this editor cannot take as they are:");
    for (const library::KeptValue& v : kept) {
        text += QLatin1Char('\n') + KeptLine(v);
    }
    return text;
}

} // namespace

void ReportKeptValues(const QString& path, const std::vector<library::KeptValue>& kept)
{
    if (kept.empty()) {
        return;
    }
    platform::ShowMessage(platform::Application::MessageOwner(), KeptValuesMessage(path, kept),
                          platform::ProgramTitle(), platform::MessageButtons::kOk, platform::MessageIcon::kExclamation);
}

} // namespace editorui
