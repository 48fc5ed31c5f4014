#pragma once
// Dialog data exchange: bindings between controls and members, declared once in order. Writing
// puts every member into its control; reading takes the controls into the members in binding
// order, checking each, and stops at the first control that fails: the standard message names
// the fault (a malformed number, a number out of range with its bounds, a text that is too
// long), the focus goes back into that control with its text selected, and that member and
// those after it keep their values. No second reading starts while the message is up. A control
// whose text, and whose member, are still what the last exchange left there is not read again:
// the member keeps its value, unchecked and unnarrowed, so a value that came from a file and that
// the user left alone never stops a reading.
//
//     Bind().Int(1038, itemId_).Range(0, 5100);
//     Bind().Int16(1041, gravity_).Range(-2048, 2048);
//     Bind().Double(1002, weight_).Range(0, 1000);
//     Bind().Text(1000, name_).MaxChars(31);
//     Bind().Check(1014, displayGraphic_);
#include <QString>
#include <cstdint>
#include <deque>
#include <string>

class QWidget;

namespace platform {

class DataExchange {
public:
    class Binding {
    public:
        // Numbers: the bounds, inclusive. A binding of a 16-bit member never accepts a value
        // outside -32768 to 32767, whatever its range says.
        Binding& Range(double lower, double upper);
        // Texts: the most characters accepted; writing also sets the control's typing limit.
        Binding& MaxChars(int count);
        // Texts whose store keeps fewer characters than the binding accepts (it cuts the rest):
        // the control is measured for the `count` it keeps, not for all it accepts.
        Binding& Keeps(int count);
        // Texts: one holding any of `characters` is refused with `message`.
        Binding& Refusing(QString characters, QString message);
        // Combo indexes and checks: a combo showing no line, or a check box showing the state
        // the member already stands for (any nonzero value ticks it), leaves the member as it
        // was, so that a value the control cannot show survives a reading.
        Binding& KeepWhenUnchanged();
        // Real numbers within the range: those strictly between the two bounds are refused too,
        // with a message naming both parts of the range.
        Binding& Excluding(double lower, double upper);
        // Real numbers: the record keeps `decimals` places, so the widest value it brings has
        // that many (-65534.999 in a range from -65535 of thousandths).
        Binding& Places(int decimals);

    private:
        friend class DataExchange;
        enum class Kind { kInt, kInt16, kDouble, kText, kQText, kCheck, kRadio, kComboIndex, kComboText, kComboQText };
        Binding(Kind kind, int id, void* member) : kind_(kind), id_(id), member_(member) {}

        Kind kind_;
        int id_;
        void* member_;
        bool ranged_ = false;
        double lower_ = 0;
        double upper_ = 0;
        int maxChars_ = 0;
        int kept_ = 0;
        QString refused_;
        QString refusedMessage_;
        bool keepUnlisted_ = false;
        bool gap_ = false;
        double gapLower_ = 0;
        double gapUpper_ = 0;
        // The control's text and the member, as text, as the last exchange left them (texts and
        // numbers only).
        QString shown_;
        QString memberShown_;
        bool hasShown_ = false;
        int places_ = -1;
    };

    // An edit (or any control's text) as a number or a text.
    Binding& Int(int id, int& member);
    Binding& Int16(int id, int16_t& member);
    Binding& Double(int id, double& member);
    // A std::string member holds a file text (file_text.h).
    Binding& Text(int id, std::string& member);
    Binding& Text(int id, QString& member);
    // A check box: 0 clear, 1 ticked.
    Binding& Check(int id, int& member);
    // The radio group that starts at `firstId`: the index of the checked button, -1 for none.
    Binding& Radio(int firstId, int& member);
    // A combo's selected index, -1 for none.
    Binding& ComboIndex(int id, int& member);
    // A combo's text: the edit field of an editable combo; for a drop-down list, the selected
    // entry (writing selects the entry equal to the text, ignoring case, or none).
    Binding& ComboText(int id, std::string& member);
    Binding& ComboText(int id, QString& member);

    // Members into the controls (save false) or controls into the members (save true) of the
    // controls below `window`. Answers false when a control failed its check, or when reading
    // was asked while another reading's message is up.
    bool Exchange(QWidget* window, bool save);

    // The widest text the control `id` holds through its binding: a number's widest bound (a
    // real number of known places the widest value within its range with all of them, else one
    // at 15 significant digits), as many ordinary letters as a text keeps (else accepts); empty
    // for an unbound control or a text of no limit.
    QString WidestText(int id) const;

    // A reading's message is up.
    static bool MessageUp();

    // The messages, for the callers that check the same way.
    static QString MalformedIntMessage();
    static QString MalformedNumberMessage();
    static QString IntRangeMessage(long long lower, long long upper);
    static QString NumberRangeMessage(double lower, double upper);
    static QString NumberRangesMessage(double lower, double gapLower, double gapUpper, double upper);
    static QString TooLongMessage(int maxChars);

private:
    Binding& Add(Binding::Kind kind, int id, void* member);
    // Answers the message of a failure, or an empty text.
    static QString Read(const Binding& b, QWidget* control);
    static void Write(const Binding& b, QWidget* control);
    // Notes the text the control shows now and the member; answers whether both are as noted.
    static void NoteShown(Binding& b, QWidget* control);
    static bool ShowsNoted(const Binding& b, QWidget* control);
    // A text or number member as its control shows it.
    static QString MemberText(const Binding& b);
    static void Fail(QWidget* window, QWidget* control, const QString& message);

    std::deque<Binding> bindings_; // a deque keeps the returned references valid
};

} // namespace platform
