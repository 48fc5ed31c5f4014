/*
 * Formats messages and passes them to one shared sink, directly through ReportMessage or line by
 * line through ReportStream. The sink is a plain function object without a lock, so replacing it
 * must not overlap with reporting from another thread.
 */
#include "library/message_sink.h"

#include "platform/core/c_locale.h"

#include <cstdarg>
#include <string>

namespace library {

std::string DamagedFileText(std::string_view kind, std::string_view path, std::string_view reason)
{
    std::string text = "The ";
    text.append(kind).append(" file ").append(path).append(" is damaged and was not read: ").append(reason);
    return text + ".";
}

namespace {

constexpr size_t kBufferSize = 512;

MessageSink& Sink()
{
    // Built on first use, so reporting works even while other static objects are being
    // constructed.
    static MessageSink sink;
    return sink;
}

} // namespace

MessageSink SetMessageSink(MessageSink sink)
{
    MessageSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

int ReportMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = platform::CFormatV(format, args);
    va_end(args);
    if (text.size() > kBufferSize - 1)
        text.resize(kBufferSize - 1);
    return Sink() ? Sink()(text.c_str()) : 0;
}

namespace {

// Collects a line and hands it to the sink when it ends.
class ReportBuffer : public std::streambuf {
protected:
    // The buffer sets up no put area, so characters arrive here one at a time. Text without a
    // closing newline waits in line_, and a flush does not send it.
    int_type overflow(int_type c) override
    {
        if (c == traits_type::eof())
            return traits_type::not_eof(c);
        if (c == '\n') {
            // Passed as an argument rather than as the format, so a percent sign in the line stays
            // plain text.
            ReportMessage("%s", line_.c_str());
            line_.clear();
        } else {
            line_.push_back(static_cast<char>(c));
        }
        return c;
    }

private:
    std::string line_;
};

} // namespace

std::ostream& ReportStream()
{
    static ReportBuffer buffer;
    static std::ostream stream(&buffer);
    return stream;
}

} // namespace library
