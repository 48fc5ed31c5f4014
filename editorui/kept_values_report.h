#pragma once
// The one message of an open whose file holds values the editor keeps otherwise than read: a line
// per value that names the record by its id and name, the field's place on its line, what was
// read and what is kept. Nothing is said of a file that holds none.
#include <QString>
#include <vector>

#include "library/record_file.h"

namespace editorui {

// Shows the message, captioned with the program's title, when there is anything to say.
void ReportKeptValues(const QString& path, const std::vector<library::KeptValue>& kept);

} // namespace editorui
