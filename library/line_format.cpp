/*
 * Builds record text by walking a format string and letting each argument append itself in the
 * form its kind calls for. AppendFormat copies the literal stretches and takes arguments strictly
 * left to right. Text, references and lists are held as views or pointers, not copies, so what
 * they refer to must outlive the call.
 */
#include "library/line_format.h"

#include "library/record_text.h"

#include <cassert>

namespace library {

void LineArg::AppendTo(std::string& out) const
{
    switch (kind_) {
    case Kind::kInt: AppendInt(out, int_); break;
    case Kind::kText: AppendText(out, text_, width_); break;
    case Kind::kName: AppendName(out, text_, width_); break;
    case Kind::kRaw: out.append(text_); break;
    case Kind::kGraphic: AppendGraphicRef(out, *graphic_); break;
    case Kind::kSound: AppendSoundRef(out, *sound_); break;
    case Kind::kList16:
    case Kind::kList32:
        // Commas stand only between numbers: 3, 0, 5 gives "3,0,5".
        for (size_t i = 0; i < count_; ++i) {
            if (i)
                out += ',';
            AppendInt(out,
                      kind_ == Kind::kList16 ? static_cast<const int16_t*>(list_)[i]
                                             : static_cast<const int32_t*>(list_)[i]);
        }
        break;
    }
}

void AppendFormat(std::string& out, std::string_view format, std::initializer_list<LineArg> args)
{
    auto arg = args.begin();
    size_t i = 0;
    while (i < format.size()) {
        size_t mark = format.find('%', i);
        // A lone percent sign at the very end has no letter to follow it and is copied as text.
        if (mark == std::string_view::npos || mark + 1 >= format.size()) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, mark - i));
        char spec = format[mark + 1];
        if (spec == 'd' || spec == 's') {
            assert(arg != args.end());
            if (arg != args.end())
                (arg++)->AppendTo(out);
        } else {
            // Other pairs are copied unchanged, so "%%" stays two percent signs and takes no
            // argument.
            out.append(format.substr(mark, 2));
        }
        i = mark + 2;
    }
    assert(arg == args.end());
}

} // namespace library
