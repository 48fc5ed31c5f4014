/*
 * Builds one message out of the values a reading could not take as they stood and shows it in a
 * box. Both entry points get their text from Text, which adds a KeptLine for each value that
 * counts; the Reading passed along decides which values count and how a dropped line is worded. An
 * empty text means no box. RefusedLinesReport also remembers by path what it said last, and
 * compares against that before it speaks.
 */
#include "editorui/kept_values_report.h"

#include <sstream>

#include "library/message_sink.h"

#include "platform/ui/app/application.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/program_title.h"
#include "platform/ui/services/services.h"

namespace editorui {

namespace {

// Where the values come from: the document, which a save writes back, or a companion file read
// for look-ups, which is never written.
enum class Reading { kDocument, kLookUp };

// The texts go in at once, so that a name holding "%1" stays as it is.
QString KeptLine(const library::KeptValue& v, Reading reading)
{
    const QString place = v.file.empty()
        ? QStringLiteral("Line %1").arg(v.line)
        : QStringLiteral("Line %1 of %2").arg(QString::number(v.line), platform::DecodeFileName(v.file));
    const QString record =
        QStringLiteral("%1, %2 %3 \"%4\"")
            .arg(place, QString::fromLatin1(v.kind.c_str()), QString::number(v.id), platform::FromFileText(v.name));
    // Field 0 marks trouble with the record's id rather than with a field cut to its bits, so the
    // bounds are named here and v.cut's other members go unused.
    if (v.cut.field == 0) {
        const QString notRead = reading == Reading::kDocument
            ? QStringLiteral(": the id is outside %1 to %2, the line was not read and a save leaves it out.")
            : QStringLiteral(": the id is outside %1 to %2, the line was not read.");
        return record +
            (v.notRead ? notRead : QStringLiteral(": the id is outside %1 to %2, kept as read."))
                .arg(QString::number(v.lower), QString::number(v.upper));
    }
    return record +
        QStringLiteral(", field %1: %2 does not fit %3 bits, kept as %4.")
            .arg(QString::number(v.cut.field), platform::FromFileText(v.cut.read), QString::number(v.cut.bits),
                 QString::number(v.cut.kept));
}

// The message, or none when the reading kept everything as read.
QString Text(const QString& path, const std::vector<library::KeptValue>& kept, Reading reading)
{
    QString text =
        QStringLiteral("The file ") + path + QStringLiteral(" holds values this editor cannot take as they are:");
    // The heading is already in the text, so its length cannot tell whether a value was added.
    bool any = false;
    for (const library::KeptValue& v : kept) {
        if (reading == Reading::kDocument || v.notRead) {
            text += QLatin1Char('\n') + KeptLine(v, reading);
            any = true;
        }
    }
    return any ? text : QString();
}

void Show(QWidget* owner, const QString& text)
{
    platform::ShowMessage(owner, text, platform::ProgramTitle(), platform::MessageButtons::kOk,
                          platform::MessageIcon::kExclamation);
}

} // namespace

void ReportKeptValues(const QString& path, const std::vector<library::KeptValue>& kept)
{
    if (const QString text = Text(path, kept, Reading::kDocument); !text.isEmpty()) {
        Show(platform::Application::MessageOwner(), text);
    }
}

void RefusedLinesReport::Report(QWidget* owner, const QString& path, const platform::FileStamp& stamp,
                                const std::vector<library::KeptValue>& kept, const std::string& reported)
{
    const QString text = Text(path, kept, Reading::kLookUp);
    // Forgetting the path here means that the same trouble, should it come back later, is said
    // again.
    if (text.isEmpty() && reported.empty()) {
        said_.erase(path);
        return;
    }
    const auto said = said_.find(path);
    if (said != said_.end() && said->second.stamp == stamp && said->second.text == text &&
        said->second.reported == reported) {
        return;
    }
    // Stored before the box opens, so a second call for the same reading made meanwhile finds it
    // already said.
    said_[path] = Said{stamp, text, reported};
    std::istringstream lines(reported);
    for (std::string line; std::getline(lines, line);) {
        // Passed as an argument to "%s", so that a percent sign in the line is not taken for a
        // format.
        library::ReportMessage("%s", line.c_str());
    }
    if (!text.isEmpty()) {
        Show(owner, text);
    }
}

} // namespace editorui
