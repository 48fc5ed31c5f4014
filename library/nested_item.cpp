#include "library/nested_item.h"

#include "library/line_format.h"
#include "library/record_text.h"

NestedItem::NestedItem(RecordLine& line)
{
    // The version field is taken as it stands: whatever its first character, the number follows.
    version = VersionOfField(line.TakeField());
    ReadCsvInt(line, id);
    name = ReadTextField(line, kNameWidth);
    nestedFile = ReadTextField(line, kNestedFileWidth);
}

void NestedItem::AppendLine(std::string& out) const
{
    AppendFormat(out, "%d,v%d,%d,\"%s\",\"%s\"",
                 {TypeCode(), kCurrentVersion, id, LineArg::Text(name, kNameWidth),
                  LineArg::Text(nestedFile, kNestedFileWidth)});
}

void NestedItem::WriteFileNames(std::string& out) const
{
    out.clear();
    AppendText(out, nestedFile, kNestedFileWidth);
}
