#include "library/message_sink.h"

#include "platform/core/c_locale.h"

#include <cstdarg>
#include <string>

namespace {

constexpr size_t kBufferSize = 512;

MessageSink& Sink()
{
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
