/*
 * Fits texts to what a record line can carry and shortens lines that come out too long. A text is
 * cut to its width, trimmed at the end and then has characters replaced one for one, so Kept alone
 * settles the final length. WriteBoundedLine relies on that when it fits the free text again to
 * learn how many characters it takes up in the line.
 */
#include "library/record_text.h"

namespace library {

namespace {

// The part of `text` that a field of `width` bytes keeps, before characters are replaced:
// trailing white space (and line breaks, which become blanks) is dropped.
std::string_view Kept(std::string_view text, size_t width)
{
    // Testing `width` first keeps 0 - 1 from wrapping; a width of 8 keeps 7 characters.
    if (width && text.size() > width - 1)
        text = text.substr(0, width - 1);
    // Trimming follows the cut because the cut can expose a blank: "ab cd" at width 4 becomes "ab
    // ", then "ab".
    while (!text.empty() && (IsFieldSpace(text.back()) || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}

std::string_view NamePart(std::string_view text)
{
    text = text.substr(0, text.find(','));
    // Leading white space goes before the width is applied, so it uses up none of the name's room.
    while (!text.empty() && (IsFieldSpace(text.front()) || text.front() == '\0'))
        text.remove_prefix(1);
    return text;
}

char Replaced(char c)
{
    switch (c) {
    case '"': return '\'';
    case '\r':
    case '\n':
    case '\0': return ' ';
    default: return c;
    }
}

void AppendReplaced(std::string& out, std::string_view text)
{
    // Replacing starts at the appended part, since quotes already in the line belong to its
    // format.
    size_t start = out.size();
    out.append(text);
    for (size_t i = start; i < out.size(); ++i)
        out[i] = Replaced(out[i]);
}

} // namespace

void AppendText(std::string& out, std::string_view text, size_t width)
{
    AppendReplaced(out, Kept(text, width));
}

void AppendName(std::string& out, std::string_view text, size_t width)
{
    AppendReplaced(out, Kept(NamePart(text), width));
}

std::string FitText(std::string_view text, size_t width)
{
    std::string out;
    AppendText(out, text, width);
    return out;
}

std::string FitName(std::string_view text, size_t width)
{
    std::string out;
    AppendName(out, text, width);
    return out;
}

std::string ReadTextField(RecordLine& line, size_t width)
{
    return FitText(line.TakeField(), width);
}

std::string ReadNameField(RecordLine& line, size_t width)
{
    return FitName(line.TakeField(), width);
}

void ShortenFreeText(std::string& line, size_t textStart, size_t textSize)
{
    if (line.size() <= kMaxRecordLine || textStart > line.size() || textSize > line.size() - textStart)
        return;
    const size_t excess = line.size() - kMaxRecordLine;
    // A text shorter than the excess cannot make the line fit, so the line is left whole.
    if (textSize < excess)
        return;
    // A line of 8,200 characters is 9 too long; a text of 50 at 100 then loses the characters from
    // 141 to 149.
    size_t end = textStart + textSize - excess;
    line.erase(end, excess);
    size_t start = end;
    while (start > textStart && IsFieldSpace(line[start - 1]))
        --start;
    line.erase(start, end - start);
}

void WriteBoundedLine(std::string& out, const std::function<void(std::string&)>& appendLine,
                      const std::function<void(std::string&)>& appendHead, std::string_view freeText)
{
    out.clear();
    appendLine(out);
    if (out.size() <= kMaxRecordLine)
        return;
    std::string head;
    appendHead(head);
    // `appendHead` must write exactly what `appendLine` puts before the free text, because its
    // length serves as the text's offset.
    ShortenFreeText(out, head.size(), FitText(freeText, 0).size());
}

} // namespace library
