#pragma once
// The texts a level object's line carries without quotes (a hide's announce message, a portal's
// logic): a comma there would end the field when the file is read again, so the page refuses it
// where it is typed.
#include "platform/ui/data_exchange.h"

namespace propwright {

inline constexpr const char* kCommaRefusal =
    "A comma cannot be used in this text: it would end the field in the level objects file.";

inline platform::DataExchange::Binding& RefuseCommas(platform::DataExchange::Binding& binding)
{
    return binding.Refusing(QStringLiteral(","), QString::fromUtf8(kCommaRefusal));
}

} // namespace propwright
