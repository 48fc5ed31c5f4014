#pragma once
// The process-wide message sink: library code reports through it, and the program decides
// where the text goes.
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace library {

using MessageSink = std::function<int(const char* text)>;

// Registers `sink` (empty removes it) and answers the previous one.
MessageSink SetMessageSink(MessageSink sink);

// Formats into a 512-byte buffer (at most 511 characters, numbers in the C locale) and hands
// the text to the sink, answering the sink's answer; without a sink answers 0.
int ReportMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The sentence every reader refuses a damaged file with: "The <kind> file <path> is damaged and
// was not read: <reason>."
std::string DamagedFileText(std::string_view kind, std::string_view path, std::string_view reason);

// A stream whose every line goes to ReportMessage, for readers that report line by line.
std::ostream& ReportStream();

} // namespace library
