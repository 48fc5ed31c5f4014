/*
 * Moves values between a window's controls and the members bound to them, by walking one list of
 * bindings in the order they were declared. Each binding holds a control id, an untyped pointer to
 * the member and a kind, and the kind alone decides how the pointer is cast and which checks
 * apply. Loading writes a member out and then notes the resulting text; saving compares with that
 * note first, and reads and checks the control only when something differs. A failed check shows
 * its message under a flag shared by the whole program, which holds off further saves until the
 * message is gone.
 */
#include "platform/ui/dialogs/data_exchange.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/c_locale.h"
#include "platform/ui/services/program_title.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/radio_button.h"
#include "platform/ui/services/services.h"

namespace platform {

namespace {

// Shared by all DataExchange objects: Fail raises it around its message, and Exchange then turns
// down a save in any window. Loads go ahead regardless.
bool g_messageUp = false;

// Blanks, an optional sign and decimal digits, blanks; false for anything else or a number
// past the 64-bit range.
bool ParseWhole(const QString& text, long long* value)
{
    QString t = text.trimmed();
    bool ok = false;
    // The fixed base 10 reads "010" as 10 and refuses "0x10". Empty text fails as well, and on
    // failure *value is left untouched.
    long long v = t.toLongLong(&ok, 10);
    if (!ok) {
        return false;
    }
    *value = v;
    return true;
}

QString Number(double value)
{
    return QString::fromStdString(FormatDouble15(value));
}

// The widest value a real number of `places` decimals takes between the bounds: a bound, or the
// value one last place inside it, which shows every place.
QString WidestReal(double lower, double upper, int places)
{
    const double unit = std::pow(10.0, -places);
    QString widest;
    // With bounds 0 and 1000 and 2 places the unit is 0.01, the candidates are 0, 0.01, 999.99 and
    // 1000, and 999.99 wins with six characters.
    for (double v : {lower, lower + unit, upper - unit, upper}) {
        // In a range narrower than one unit the two inner candidates fall outside the bounds and
        // are skipped.
        if (v >= lower && v <= upper) {
            // Rounding to whole units first removes the binary residue of the addition, which
            // could otherwise show up as extra digits and make the text too wide.
            QString text = Number(std::round(v / unit) * unit);
            widest = text.size() > widest.size() ? text : widest;
        }
    }
    return widest;
}

// `count` letters as a user types a name: the capitals, then the small ones, and round again.
QString OrdinaryLetters(int count)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QString letters;
    for (int i = 0; i < count; ++i) {
        // Wraps round after 52 letters: a count of 60 gives the whole alphabet string and then A
        // to H again.
        letters += alphabet[i % alphabet.size()];
    }
    return letters;
}

} // namespace

DataExchange::Binding& DataExchange::Binding::Range(double lower, double upper)
{
    // Nothing is checked here; Read and WidestText apply the bounds later, rounded inward when the
    // member is an integer.
    ranged_ = true;
    lower_ = lower;
    upper_ = upper;
    return *this;
}

DataExchange::Binding& DataExchange::Binding::KeepWhenUnchanged()
{
    // Read consults this flag for check boxes and combo indexes; the other kinds ignore it.
    keepUnlisted_ = true;
    return *this;
}

DataExchange::Binding& DataExchange::Binding::Excluding(double lower, double upper)
{
    // The gap takes effect together with Range: Read does not test it in a binding without one.
    // The gap's own two bounds remain acceptable values.
    gap_ = true;
    gapLower_ = lower;
    gapUpper_ = upper;
    return *this;
}

DataExchange::Binding& DataExchange::Binding::Places(int decimals)
{
    // Affects measuring alone: Read neither rounds a number to this many places nor refuses one
    // with more.
    places_ = decimals;
    return *this;
}

DataExchange::Binding& DataExchange::Binding::MaxChars(int count)
{
    maxChars_ = count;
    return *this;
}

DataExchange::Binding& DataExchange::Binding::Keeps(int count)
{
    // Read does not look at this count; the length it accepts is still set by MaxChars.
    kept_ = count;
    return *this;
}

DataExchange::Binding& DataExchange::Binding::Refusing(QString characters, QString message)
{
    // Read looks for each character on its own, so the string is a set and the order of its
    // characters does not matter.
    refused_ = std::move(characters);
    refusedMessage_ = std::move(message);
    return *this;
}

QString DataExchange::WidestText(int id) const
{
    for (const Binding& b : bindings_) {
        // The first binding with this id answers, even if a later one binds the same control
        // again.
        if (b.id_ != id) {
            continue;
        }
        auto widerBound = [&b](long long lower, long long upper) {
            if (b.ranged_) {
                // Range(0.5, 99.7) becomes 1 to 99, which gives "99". For -5 to 5 the minus sign
                // makes the lower bound wider, so "-5" is returned; when both are equally long,
                // the upper bound is.
                lower = std::max(lower, (long long)std::ceil(b.lower_));
                upper = std::min(upper, (long long)std::floor(b.upper_));
            }
            QString low = QString::number(lower);
            QString high = QString::number(upper);
            return low.size() > high.size() ? low : high;
        };
        switch (b.kind_) {
        case Binding::Kind::kInt: return widerBound(INT_MIN, INT_MAX);
        case Binding::Kind::kInt16: return widerBound(INT16_MIN, INT16_MAX);
        case Binding::Kind::kDouble:
            // places_ starts at -1, so a binding that never called Places takes the 15-digit
            // sample below instead.
            if (b.ranged_ && b.places_ >= 0) {
                return WidestReal(b.lower_, b.upper_, b.places_);
            }
            // The sample gets a minus sign unless a range rules out negative numbers.
            return (b.ranged_ && b.lower_ >= 0 ? QString() : QStringLiteral("-")) + QStringLiteral("0.333333333333333");
        case Binding::Kind::kText:
        case Binding::Kind::kQText: {
            // A kept count takes precedence over the accepted one. Zero means not set for both,
            // and with neither set there is no width to suggest.
            const int letters = b.kept_ > 0 ? b.kept_ : b.maxChars_;
            return letters > 0 ? OrdinaryLetters(letters) : QString();
        }
        default: return QString();
        }
    }
    return QString();
}

DataExchange::Binding& DataExchange::Add(Binding::Kind kind, int id, void* member)
{
    // The kind must match the real type behind `member`, because Read, Write and MemberText cast
    // the pointer back on the strength of it. The pointer is not owned, so the member has to
    // outlive the exchanges.
    bindings_.push_back(Binding(kind, id, member));
    return bindings_.back();
}

DataExchange::Binding& DataExchange::Int(int id, int& member)
{
    // The typed parameter of each of these methods is what keeps kind and pointer in step; a new
    // kind needs its own method here and a case in each switch that handles it.
    return Add(Binding::Kind::kInt, id, &member);
}
DataExchange::Binding& DataExchange::Int16(int id, int16_t& member)
{
    return Add(Binding::Kind::kInt16, id, &member);
}
DataExchange::Binding& DataExchange::Double(int id, double& member)
{
    return Add(Binding::Kind::kDouble, id, &member);
}
DataExchange::Binding& DataExchange::Text(int id, std::string& member)
{
    return Add(Binding::Kind::kText, id, &member);
}
DataExchange::Binding& DataExchange::Text(int id, QString& member)
{
    return Add(Binding::Kind::kQText, id, &member);
}
DataExchange::Binding& DataExchange::Check(int id, int& member)
{
    return Add(Binding::Kind::kCheck, id, &member);
}
DataExchange::Binding& DataExchange::Radio(int firstId, int& member)
{
    return Add(Binding::Kind::kRadio, firstId, &member);
}
DataExchange::Binding& DataExchange::ComboIndex(int id, int& member)
{
    return Add(Binding::Kind::kComboIndex, id, &member);
}
DataExchange::Binding& DataExchange::ComboText(int id, std::string& member)
{
    return Add(Binding::Kind::kComboText, id, &member);
}
DataExchange::Binding& DataExchange::ComboText(int id, QString& member)
{
    return Add(Binding::Kind::kComboQText, id, &member);
}

bool DataExchange::MessageUp()
{
    return g_messageUp;
}

QString DataExchange::MalformedIntMessage()
{
    return QStringLiteral("Enter a whole number.");
}

QString DataExchange::MalformedNumberMessage()
{
    return QStringLiteral("Enter a number.");
}

QString DataExchange::IntRangeMessage(long long lower, long long upper)
{
    return QStringLiteral("Enter a whole number from %1 to %2.").arg(lower).arg(upper);
}

QString DataExchange::NumberRangeMessage(double lower, double upper)
{
    return QStringLiteral("Enter a number from %1 to %2.").arg(Number(lower), Number(upper));
}

QString DataExchange::NumberRangesMessage(double lower, double gapLower, double gapUpper, double upper)
{
    // The arguments run in ascending order: -10, -1, 1 and 10 read "from -10 to -1 or from 1 to
    // 10".
    return QStringLiteral("Enter a number from %1 to %2 or from %3 to %4.")
        .arg(Number(lower), Number(gapLower), Number(gapUpper), Number(upper));
}

QString DataExchange::TooLongMessage(int maxChars)
{
    return QStringLiteral("Enter no more than %1 characters.").arg(maxChars);
}

bool DataExchange::Exchange(QWidget* window, bool save)
{
    // Fail moves the focus, and a handler for the lost focus may ask for a save in turn; refusing
    // it here prevents a second message on top of the first.
    if (save && g_messageUp) {
        return false;
    }
    for (Binding& b : bindings_) {
        QWidget* control = FindControl(window, b.id_);
        if (!control) {
            // A missing control is reported in the log but does not fail the exchange, so the
            // remaining bindings are still served.
            qWarning("Data exchange: no control %d", b.id_);
            continue;
        }
        if (!save) {
            Write(b, control);
            // Must follow Write: it notes what the control really shows, which can differ from the
            // member, as when a drop-down list has no entry equal to the text.
            NoteShown(b, control);
            continue;
        }
        // Neither the control nor the member changed: the member stands for the text shown.
        if (ShowsNoted(b, control)) {
            continue;
        }
        QString failure = Read(b, control);
        if (!failure.isEmpty()) {
            // Bindings before this one have already stored their new values, and nothing is rolled
            // back.
            Fail(window, control, failure);
            return false;
        }
        // Renews the note, so the next save skips this control until its text or its member
        // changes again.
        NoteShown(b, control);
    }
    return true;
}

QString DataExchange::MemberText(const Binding& b)
{
    using Kind = Binding::Kind;
    switch (b.kind_) {
    case Kind::kInt: return QString::number(*static_cast<int*>(b.member_));
    case Kind::kInt16: return QString::number(*static_cast<int16_t*>(b.member_));
    case Kind::kDouble: return Number(*static_cast<double*>(b.member_));
    case Kind::kText:
    case Kind::kComboText: return FromFileText(*static_cast<std::string*>(b.member_));
    case Kind::kQText:
    case Kind::kComboQText: return *static_cast<QString*>(b.member_);
    // Checks, radio groups and combo indexes have no text form; NoteShown leaves them out, so they
    // are read at each save.
    default: return {};
    }
}

void DataExchange::NoteShown(Binding& b, QWidget* control)
{
    using Kind = Binding::Kind;
    switch (b.kind_) {
    case Kind::kInt:
    case Kind::kInt16:
    case Kind::kDouble:
    case Kind::kText:
    case Kind::kQText:
    case Kind::kComboText:
    case Kind::kComboQText:
        b.shown_ = ControlText(control);
        b.memberShown_ = MemberText(b);
        b.hasShown_ = true;
        break;
    default: break;
    }
}

bool DataExchange::ShowsNoted(const Binding& b, QWidget* control)
{
    // hasShown_ covers a save that comes before any load. The member is compared too: if "5" is
    // shown and code then sets the member to 7, the text still matches but the member does not, so
    // the control is read and the member becomes 5 again.
    return b.hasShown_ && ControlText(control) == b.shown_ && MemberText(b) == b.memberShown_;
}

void DataExchange::Fail(QWidget* window, QWidget* control, const QString& message)
{
    // The focus goes into the refused control before the message and again after it, both
    // under the guard: the control it leaves (the one the user was in) must not check the same
    // value again, neither now nor when the window gets the focus back once the message closes.
    g_messageUp = true;
    FocusAndSelectAll(control);
    ShowMessage(window, message, ProgramTitle(), MessageButtons::kOk, MessageIcon::kExclamation);
    FocusAndSelectAll(control);
    g_messageUp = false;
}

QString DataExchange::Read(const Binding& b, QWidget* control)
{
    using Kind = Binding::Kind;
    switch (b.kind_) {
    case Kind::kInt:
    case Kind::kInt16: {
        long long v = 0;
        if (!ParseWhole(ControlText(control), &v)) {
            return MalformedIntMessage();
        }
        // The member's own range bounds every check.
        double lower = b.kind_ == Kind::kInt16 ? INT16_MIN : INT_MIN;
        double upper = b.kind_ == Kind::kInt16 ? INT16_MAX : INT_MAX;
        if (b.ranged_) {
            // Bounds are rounded inward, and the message names the rounded ones: Range(0.5, 9.5)
            // accepts 1 to 9. A 16-bit member with Range(0, 70000) is held to 0 to 32767.
            lower = std::max(lower, std::ceil(b.lower_));
            upper = std::min(upper, std::floor(b.upper_));
        }
        // The int limits are exact as doubles, and a 64-bit value too large to be exact lies far
        // outside them, so the conversion cannot change the outcome.
        if (double(v) < lower || double(v) > upper) {
            return IntRangeMessage((long long)lower, (long long)upper);
        }
        if (b.kind_ == Kind::kInt16) {
            *static_cast<int16_t*>(b.member_) = int16_t(v);
        } else {
            *static_cast<int*>(b.member_) = int(v);
        }
        return {};
    }
    case Kind::kDouble: {
        double v = 0;
        // NaN has to be refused here, because it compares false with any bound and would pass the
        // range checks below.
        if (!ParseDouble(ControlText(control).toStdString(), &v) || !std::isfinite(v)) {
            return MalformedNumberMessage();
        }
        // Strict comparisons: with a gap from -1 to 1, both -1 and 1 pass while 0.5 is refused.
        bool inGap = b.gap_ && v > b.gapLower_ && v < b.gapUpper_;
        // Comes before the plain range check so that a value beyond the outer bounds also gets the
        // message naming both parts.
        if (b.ranged_ && b.gap_ && (inGap || v < b.lower_ || v > b.upper_)) {
            return NumberRangesMessage(b.lower_, b.gapLower_, b.gapUpper_, b.upper_);
        }
        if (b.ranged_ && (v < b.lower_ || v > b.upper_)) {
            return NumberRangeMessage(b.lower_, b.upper_);
        }
        *static_cast<double*>(b.member_) = v;
        return {};
    }
    case Kind::kText:
    case Kind::kQText:
    case Kind::kComboText:
    case Kind::kComboQText: {
        QString text = ControlText(control);
        // QString counts UTF-16 units, so a character outside the basic plane uses up two of the
        // limit.
        if (b.maxChars_ > 0 && text.size() > b.maxChars_) {
            return TooLongMessage(b.maxChars_);
        }
        for (QChar c : b.refused_) {
            if (text.contains(c)) {
                return b.refusedMessage_;
            }
        }
        if (b.kind_ == Kind::kText || b.kind_ == Kind::kComboText) {
            ToFileText(text, *static_cast<std::string*>(b.member_));
        } else {
            *static_cast<QString*>(b.member_) = text;
        }
        return {};
    }
    case Kind::kCheck:
        if (auto* box = qobject_cast<QAbstractButton*>(control)) {
            int& member = *static_cast<int*>(b.member_);
            // With the flag set, a member of 5 stays 5 while the box is ticked and becomes 0 when
            // it is cleared. Without it, a ticked box turns 5 into 1.
            if (!b.keepUnlisted_ || box->isChecked() != (member != 0)) {
                member = box->isChecked() ? 1 : 0;
            }
        }
        return {};
    case Kind::kRadio:
        // A control of another class leaves the member alone and still counts as a successful
        // read; the check and combo cases do the same.
        if (auto* radio = qobject_cast<RadioButton*>(control)) {
            *static_cast<int*>(b.member_) = radio->GroupChoice();
        }
        return {};
    case Kind::kComboIndex:
        // With no line selected the index is -1, and that is stored unless the binding asked to
        // keep its value.
        if (auto* combo = qobject_cast<QComboBox*>(control);
            combo && (combo->currentIndex() >= 0 || !b.keepUnlisted_)) {
            *static_cast<int*>(b.member_) = combo->currentIndex();
        }
        return {};
    }
    return {};
}

void DataExchange::Write(const Binding& b, QWidget* control)
{
    using Kind = Binding::Kind;
    switch (b.kind_) {
    case Kind::kInt: SetControlText(control, QString::number(*static_cast<int*>(b.member_))); break;
    case Kind::kInt16: SetControlText(control, QString::number(*static_cast<int16_t*>(b.member_))); break;
    case Kind::kDouble: SetControlText(control, Number(*static_cast<double*>(b.member_))); break;
    case Kind::kText:
    case Kind::kComboText: SetControlText(control, FromFileText(*static_cast<std::string*>(b.member_))); break;
    case Kind::kQText:
    case Kind::kComboQText: SetControlText(control, *static_cast<QString*>(b.member_)); break;
    case Kind::kCheck:
        if (auto* box = qobject_cast<QAbstractButton*>(control)) {
            box->setChecked(*static_cast<int*>(b.member_) != 0);
        }
        break;
    case Kind::kRadio:
        if (auto* radio = qobject_cast<RadioButton*>(control)) {
            radio->SetGroupChoice(*static_cast<int*>(b.member_));
        }
        break;
    case Kind::kComboIndex:
        if (auto* combo = qobject_cast<ComboBox*>(control)) {
            combo->SetCurSel(*static_cast<int*>(b.member_));
        }
        break;
    }
    // Zero means no limit was declared, and the control keeps whatever limit it has.
    if (b.maxChars_ > 0) {
        SetControlLimit(control, b.maxChars_);
    }
}

} // namespace platform
