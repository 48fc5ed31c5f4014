/*
 * Turns the entries of a dialog template into child widgets of a host. The Build overloads run
 * into one another: the first makes a layout from the host's font, the texts and the room, the
 * second works that layout out, and the third walks the placed controls and creates them. What
 * links neighbours (an up-down and its buddy, a label and its control, a run of buttons) is
 * carried from one pass of that loop to the next, so the order of the placed controls matters.
 * Widgets are stamped with their template index, which EntryOf reads back.
 */
#include "platform/ui/dialogs/dialog_builder.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/color_swatch.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/control_kinds.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/custom_control.h"
#include "platform/ui/layout/dialog_layout.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/list_view.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "platform/ui/controls/owner_draw_button.h"
#include "platform/ui/controls/preview_frame.h"
#include "platform/ui/controls/push_button.h"
#include "platform/ui/controls/radio_button.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/controls/rich_edit.h"
#include "platform/ui/controls/slider_control.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/tree_control.h"
#include "platform/ui/controls/up_down.h"
#include "platform/ui/controls/whole_frame.h"
#include "platform/ui/controls/window_scroll_bars.h"
#include "platform/ui/dialogs/room_source.h"

namespace platform {

namespace {

// The sort of button group a control can join. A control of kNone ends the run of buttons before
// it.
enum class ButtonFamily { kNone, kRadio, kOwnerDraw };

QString Text(const ControlSpec& spec)
{
    return QString::fromUtf8(spec.text);
}

// A check box or radio button whose text its template breaks over lines shows it on one line
// where its place is wide enough or one line high: the break is where a narrower box of the
// template ended.
void ShowOnOneLineWhereRoom(QWidget* w, const ControlSpec& spec)
{
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button || (spec.kind != ControlKind::kCheckBox && spec.kind != ControlKind::kRadio) ||
        !button->text().contains(QLatin1Char('\n'))) {
        return;
    }
    const QString broken = button->text();
    // The joined text is set before measuring, since sizeHint answers for the text the button
    // holds at that moment.
    button->setText(QString(broken).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // The layout gives a box it broke the height of its lines.
    const bool oneLineHigh = w->height() < 2 * QFontMetrics(w->font()).lineSpacing();
    // With a line spacing of 16, a box 20 high is under 32 and keeps the single line even when it
    // is too wide. A box 34 high gets its broken text back if the single line is wider than the
    // box.
    if (button->sizeHint().width() > w->width() && !oneLineHigh) {
        button->setText(broken);
    }
}

// Dynamic properties that hold an index into the template's controls: the first on a control, the
// second on a label made for one. EntryOf tells the two apart by which is set.
constexpr const char* kEntryProperty = "kesTemplateEntry";
constexpr const char* kLabelProperty = "kesLabelOfEntry";

// kCenter wins when an entry carries kRight as well.
Qt::Alignment TextAlignment(const ControlSpec& spec)
{
    Qt::Alignment horizontal = spec.Has(dlg::kCenter) ? Qt::AlignHCenter
        : spec.Has(dlg::kRight)                       ? Qt::AlignRight
                                                      : Qt::AlignLeft;
    return horizontal | Qt::AlignTop;
}

// The first style that matches decides, so an entry both sunken and bordered is drawn sunken. A
// kFrame entry without any of these styles still gets the box, while a static without them keeps
// the frame it was made with.
void ApplyFrame(QFrame* frame, const ControlSpec& spec)
{
    // Every program's help line looks the same, whatever its template asked for.
    if (spec.Has(dlg::kHelpLine)) {
        SetFrameLook(*frame, FrameLook::kBox);
    } else if (spec.Has(dlg::kSunken)) {
        SetFrameLook(*frame, FrameLook::kSunken);
    } else if (spec.Has(dlg::kEtched)) {
        SetFrameLook(*frame, FrameLook::kEtched);
    } else if (spec.Has(dlg::kBorder) || spec.Has(dlg::kGreyFrame) || spec.kind == ControlKind::kFrame) {
        SetFrameLook(*frame, FrameLook::kBox);
    }
}

} // namespace

// Turns an entry's style bits into constructor arguments and setters; id, geometry, enabled state
// and focus are left to Build. The layout marks have no widget and give null, which Build uses
// untested, so a layout must not list them among its placed controls.
QWidget* DialogBuilder::MakeDefaultControl(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::kStatic: {
        auto* label = new StaticText(Text(spec), spec.Has(dlg::kNotify), parent);
        label->setWordWrap(true);
        label->setAlignment(TextAlignment(spec));
        ApplyFrame(label, spec);
        if (spec.Has(dlg::kIcon)) {
            label->SetIcon(Resources::Icon(spec.image));
        }
        return label;
    }
    case ControlKind::kFrame: {
        // A frame that notifies becomes a ColorSwatch, any other a PreviewFrame. The casts give
        // both branches the one type the conditional operator needs.
        QFrame* frame = spec.Has(dlg::kNotify) ? static_cast<QFrame*>(new ColorSwatch(parent))
                                               : static_cast<QFrame*>(new PreviewFrame(parent));
        ApplyFrame(frame, spec);
        return frame;
    }
    case ControlKind::kGroupBox: return new QGroupBox(Text(spec), parent);
    case ControlKind::kEdit: {
        if (spec.Has(dlg::kMultiLine)) {
            auto* edit = new MultiLineEdit(parent);
            edit->setReadOnly(spec.Has(dlg::kReadOnly));
            // The bar is fixed on or off by the style and does not come and go with the length of
            // the text.
            edit->setVerticalScrollBarPolicy(spec.Has(dlg::kVScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Scrolling sideways and wrapping exclude each other: with kHScroll lines keep their
            // length, without it they wrap at the edit's width.
            edit->setLineWrapMode(spec.Has(dlg::kHScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            edit->SetWantReturn(spec.Has(dlg::kWantReturn));
            return edit;
        }
        auto* edit = new EditBox(parent);
        edit->setReadOnly(spec.Has(dlg::kReadOnly));
        edit->SetDigitsOnly(spec.Has(dlg::kNumber));
        return edit;
    }
    case ControlKind::kComboBox: return new ComboBox(spec.Has(dlg::kDropDown), spec.Has(dlg::kSort), parent);
    case ControlKind::kListBox: return new ListBox(spec.Has(dlg::kSort), spec.Has(dlg::kMultiSelect), parent);
    case ControlKind::kListView: {
        auto* view = new ListView(spec.Has(dlg::kSort), spec.Has(dlg::kMultiSelect), parent);
        view->setHeaderHidden(!spec.Has(dlg::kReport));
        return view;
    }
    case ControlKind::kTree: {
        auto* tree = new TreeControl(spec.Has(dlg::kLinesAtRoot), parent);
        tree->ShowLines(spec.Has(dlg::kHasLines));
        return tree;
    }
    case ControlKind::kButton: {
        // Tested before the push button is made: an owner-drawn entry gets neither its text nor
        // the default state here.
        if (spec.Has(dlg::kOwnerDraw)) {
            return new OwnerDrawButton(parent);
        }
        auto* button = new PushButton(Text(spec), parent);
        button->setDefault(spec.Has(dlg::kDefault));
        return button;
    }
    case ControlKind::kCheckBox: return new CheckBox(Text(spec), parent);
    case ControlKind::kRadio: return new RadioButton(Text(spec), parent);
    case ControlKind::kUpDown: return new UpDown(spec.Has(dlg::kWrap), parent);
    case ControlKind::kSlider:
        return new SliderControl(spec.Has(dlg::kVertical) ? Qt::Vertical : Qt::Horizontal, spec.Has(dlg::kAutoTicks),
                                 parent);
    case ControlKind::kRichEdit: {
        auto* edit = new RichEdit(parent);
        edit->setReadOnly(spec.Has(dlg::kReadOnly));
        edit->SetWantReturn(spec.Has(dlg::kWantReturn));
        return edit;
    }
    case ControlKind::kCustom:
        if (QWidget* made = ControlKinds::Make(spec, parent)) {
            return made;
        }
        return new CustomControl(parent);
    // The marks are named instead of using a default case, so a compiler can warn when a new kind
    // is left out of the switch.
    case ControlKind::kGroupEnd:
    case ControlKind::kColumnBreak: break;
    }
    return nullptr;
}

// Measures in the font the host has at this moment, so the font must be set before the call. A
// room of zero or less means that RoomSource is asked.
std::vector<QWidget*> DialogBuilder::Build(QWidget* host, const DialogTemplate& dialog, const ControlFactory& factory,
                                           const std::function<QString(int id)>& content, int room)
{
    return Build(
        host, dialog,
        DialogLayout::ForFont(host->font()).WithContent(content).WithRoom(room > 0 ? room : RoomSource::For(host)),
        factory);
}

std::vector<QWidget*> DialogBuilder::Build(QWidget* host, const DialogTemplate& dialog, const DialogLayout& laid,
                                           const ControlFactory& factory)
{
    return Build(host, dialog, laid.Lay(dialog), factory);
}

// `layout` must come from this same template, because its indexes go into dialog.controls and the
// two vectors without a range check.
std::vector<QWidget*> DialogBuilder::Build(QWidget* host, const DialogTemplate& dialog,
                                           const DialogLayoutResult& layout, const ControlFactory& factory)
{
    host->setWindowTitle(QString::fromUtf8(dialog.caption));
    // Sets minimum and maximum size alike; CloseUpToFoot tests for that equality when it shortens
    // a page.
    host->setFixedSize(layout.size);

    std::vector<QWidget*> controls(dialog.controls.size(), nullptr);
    std::vector<QLabel*> labels(dialog.controls.size(), nullptr);
    QButtonGroup* group = nullptr;
    ButtonFamily groupFamily = ButtonFamily::kNone;
    QWidget* previous = nullptr;
    for (const PlacedControl& placed : layout.controls) {
        // A negative index marks a label. It waits in the slot of the entry it names until that
        // control is made: a label for entry 3 sits in labels[3] and gets its buddy when index 3
        // comes. It must therefore be placed before its control.
        if (placed.index < 0) {
            auto* label = new QLabel(QString::fromUtf8(dialog.controls[placed.labelOf].text), host);
            label->setWordWrap(true);
            label->setGeometry(placed.rect);
            label->setProperty(kLabelProperty, placed.labelOf);
            labels[placed.labelOf] = label;
            // Skips the updates of `previous` and `group`, so a label neither becomes an up-down's
            // buddy nor splits a run of radios.
            continue;
        }
        const ControlSpec& spec = dialog.controls[placed.index];
        QWidget* w = factory ? factory(spec, host) : nullptr;
        if (!w) {
            w = MakeDefaultControl(spec, host);
        }
        SetControlId(w, spec.id);
        w->setProperty(kEntryProperty, placed.index);
        w->setGeometry(placed.rect);
        // Needs the geometry just set, since it compares the text with the widget's width and
        // height.
        ShowOnOneLineWhereRoom(w, spec);
        w->setEnabled(!spec.Has(dlg::kDisabled));
        if (spec.Has(dlg::kHidden)) {
            // An explicit hide keeps the control hidden when the host is shown, which would
            // otherwise show its children too.
            w->hide();
        }
        if (spec.Has(dlg::kNoTabStop)) {
            // Takes the control out of the Tab order while a click can still focus it.
            w->setFocusPolicy(Qt::ClickFocus);
        }
        if (auto* custom = qobject_cast<CustomControl*>(w)) {
            custom->ScrollBars().Show(Qt::Horizontal, spec.Has(dlg::kHScroll));
            custom->ScrollBars().Show(Qt::Vertical, spec.Has(dlg::kVScroll));
        }
        // An up-down's buddy is the control before it.
        if (auto* spin = qobject_cast<UpDown*>(w); spin && previous) {
            spin->SetBuddy(previous);
        }
        // Updated after the up-down check, which needs the control before this one. An up-down
        // that comes first gets no buddy.
        previous = w;
        if (QLabel* label = labels[placed.index]) {
            label->setBuddy(w);
            // Copied once, as the control stands now; enabling the control later does not pass
            // through here.
            label->setEnabled(w->isEnabled());
        }
        // Radios that follow one another are one group, owner-drawn buttons another kind of
        // group: the toolkit's groups keep one radio checked and move the arrows among them. A
        // group of owner-drawn buttons is one Tab stop, its first button until another takes
        // the focus.
        auto* button = qobject_cast<QAbstractButton*>(w);
        // Radios are known by the entry's kind, owner-drawn buttons by the widget's class. Check
        // boxes and push buttons count as kNone although they are buttons.
        const ButtonFamily family = !button     ? ButtonFamily::kNone
            : spec.kind == ControlKind::kRadio  ? ButtonFamily::kRadio
            : qobject_cast<OwnerDrawButton*>(w) ? ButtonFamily::kOwnerDraw
                                                : ButtonFamily::kNone;
        if (family == ButtonFamily::kNone) {
            // Any other control ends the run: radio, radio, edit, radio makes one group of two and
            // one of one, even without kGroupStart.
            group = nullptr;
        } else {
            // Of four radios in a row with kGroupStart on the third, the first two share a group
            // and the last two another.
            if (!group || family != groupFamily || spec.Has(dlg::kGroupStart)) {
                group = new QButtonGroup(host);
                // Owner-drawn buttons share a group without unchecking one another.
                group->setExclusive(family == ButtonFamily::kRadio);
                groupFamily = family;
            }
            // Asked before addButton, so the list is empty just for the group's first button,
            // which keeps its focus policy and stays the Tab stop.
            if (family == ButtonFamily::kOwnerDraw && !group->buttons().isEmpty()) {
                button->setFocusPolicy(Qt::ClickFocus);
            }
            group->addButton(button);
        }
        controls[placed.index] = w;
    }
    return controls;
}

// A property that was never set reads as an invalid QVariant, which keeps entry 0 apart from no
// entry at all. `widget` must not be null; `label` may be.
int DialogBuilder::EntryOf(const QWidget* widget, bool* label)
{
    const QVariant labelOf = widget->property(kLabelProperty);
    if (label) {
        *label = labelOf.isValid();
    }
    const QVariant entry = labelOf.isValid() ? labelOf : widget->property(kEntryProperty);
    return entry.isValid() ? entry.toInt() : -1;
}

} // namespace platform
