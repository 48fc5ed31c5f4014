#pragma once
// The one message of a reading whose file holds values the editor keeps otherwise than read: a
// line per value that names the record by its id and name, the field's place on its line, what was
// read and what is kept. Nothing is said of a file that holds none.
#include <QString>
#include <vector>

#include "library/record_file.h"

class QWidget;

namespace editorui {

// At the open of the document: what a save writes back. Captioned with the program's title.
void ReportKeptValues(const QString& path, const std::vector<library::KeptValue>& kept);

// At a reading of a companion file, which is never written: the lines it left out, its nested
// files' among them; what it narrowed is no matter for look-ups.
void ReportRefusedLines(QWidget* owner, const QString& path, const std::vector<library::KeptValue>& kept);

} // namespace editorui
