#include "platform/testing/layout_check.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include "platform/ui/dialog_builder.h"
#include "platform/ui/dialog_layout.h"

namespace platform::testing_support {

namespace {

constexpr int kPickerChars = 24;
constexpr int kMultiLineChars = 30;
constexpr int kMultiLineLines = 3;
constexpr int kHelpLines = 2;
// What a sunken or bordered frame and an edit's frame take off each side, in pixels.
constexpr int kFrameInset = 2;
// A group box's caption starts this far in from its frame and needs as much at its end.
constexpr int kCaptionInset = 8;

bool Framed(const ControlSpec& c)
{
    return c.Has(dlg::kBorder) || c.Has(dlg::kSunken) || c.Has(dlg::kEtched) || c.Has(dlg::kGreyFrame);
}

QString Describe(const ControlSpec& c, bool label)
{
    QString kind;
    switch (c.kind) {
    case ControlKind::kStatic: kind = QStringLiteral("static"); break;
    case ControlKind::kFrame: kind = QStringLiteral("frame"); break;
    case ControlKind::kGroupBox: kind = QStringLiteral("group"); break;
    case ControlKind::kEdit:
        kind = c.Has(dlg::kMultiLine) ? QStringLiteral("multi-line edit") : QStringLiteral("edit");
        break;
    case ControlKind::kComboBox: kind = QStringLiteral("drop-down"); break;
    case ControlKind::kListBox: kind = QStringLiteral("list"); break;
    case ControlKind::kListView: kind = QStringLiteral("list view"); break;
    case ControlKind::kTree: kind = QStringLiteral("tree"); break;
    case ControlKind::kButton: kind = QStringLiteral("button"); break;
    case ControlKind::kCheckBox: kind = QStringLiteral("check box"); break;
    case ControlKind::kRadio: kind = QStringLiteral("radio button"); break;
    case ControlKind::kUpDown: kind = QStringLiteral("up-down"); break;
    case ControlKind::kSlider: kind = QStringLiteral("slider"); break;
    case ControlKind::kRichEdit: kind = QStringLiteral("rich edit"); break;
    case ControlKind::kCustom: kind = QStringLiteral("custom control"); break;
    default: kind = QStringLiteral("mark"); break;
    }
    QString text = *c.text ? QStringLiteral(" \"%1\"").arg(QString::fromUtf8(c.text)) : QString();
    if (c.kind == ControlKind::kStatic && c.id == kNoControlId) {
        return QStringLiteral("the label") + text; // a text of the template's own, without an id
    }
    return (label ? QStringLiteral("the label of %1 %2").arg(kind).arg(c.id)
                  : QStringLiteral("%1 %2").arg(kind).arg(c.id)) +
        text;
}

QString Px(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The width a drop-down needs to show `textWidth` pixels of text, its arrow included.
int ComboWidthFor(int textWidth, const QFontMetrics& metrics)
{
    QStyleOptionComboBox option;
    option.editable = false;
    QStyle* style = QApplication::style();
    return style->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(textWidth, metrics.height()), nullptr).width();
}

// Whether `text`, wrapped at word breaks only, fits `box`; names what it needs when it does not.
bool TextFits(const QFontMetrics& metrics, const QString& text, const QRect& box, QString* need)
{
    QRect bounds = metrics.boundingRect(QRect(0, 0, std::max(box.width(), 1), 1 << 20), Qt::TextWordWrap, text);
    if (bounds.width() <= box.width() && bounds.height() <= box.height()) {
        return true;
    }
    *need = QStringLiteral("needs %1 x %2").arg(bounds.width()).arg(bounds.height());
    return false;
}

// The texts a static or a group box shows: its own and those the program puts there.
QStringList ShownTexts(const ControlSpec& c)
{
    QStringList texts;
    if (*c.text) {
        texts << DialogLayout::ShownText(c.text);
    }
    for (const char* line : c.lines) {
        texts << QString::fromUtf8(line);
    }
    return texts;
}

struct Placed {
    const ControlSpec* spec;
    bool label;
    QRect rect;
};

} // namespace

QFont DefaultDialogFont()
{
    return QApplication::font();
}

QFont LargeDialogFont()
{
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 1.25);
    } else {
        font.setPixelSize(font.pixelSize() * 5 / 4);
    }
    return font;
}

QStringList CheckLayout(const DialogTemplate& dialog, const QFont& font, QSize sheetUnits,
                        const std::function<QString(int id)>& content)
{
    DialogLayout layout = DialogLayout::ForFont(font);
    layout.WithContent(content);
    const DialogUnits& units = layout.Units();
    const QFontMetrics metrics(font);
    const DialogLayoutResult result = layout.Lay(dialog);
    const QRect client(QPoint(0, 0), result.size);
    QStyle* style = QApplication::style();
    QStringList faults;

    if (sheetUnits.isValid()) {
        QSize sheet = units.ToPixels(sheetUnits);
        if (result.size.height() > sheet.height() || result.size.width() > sheet.width()) {
            faults << QStringLiteral("the page is %1 x %2, larger than its sheet's %3 x %4")
                          .arg(result.size.width())
                          .arg(result.size.height())
                          .arg(sheet.width())
                          .arg(sheet.height());
        }
    }

    std::vector<Placed> placed;
    for (const PlacedControl& p : result.controls) {
        bool label = p.index < 0;
        const ControlSpec& c = dialog.controls[size_t(label ? p.labelOf : p.index)];
        placed.push_back({&c, label, p.rect});
    }

    for (const Placed& p : placed) {
        const ControlSpec& c = *p.spec;
        const QRect& r = p.rect;
        const QString name = Describe(c, p.label);
        if (r.isEmpty()) {
            faults << QStringLiteral("%1 has no room (%2)").arg(name, Px(r));
            continue;
        }
        if (!client.contains(r)) {
            faults << QStringLiteral("%1 lies outside the window: %2 in %3 x %4")
                          .arg(name, Px(r))
                          .arg(client.width())
                          .arg(client.height());
        }
        QString need;
        if (p.label) {
            if (!TextFits(metrics, DialogLayout::ShownText(c.text), r, &need)) {
                faults << QStringLiteral("%1 is cut: %2, %3").arg(name, Px(r), need);
            }
            continue;
        }
        switch (c.kind) {
        case ControlKind::kStatic: {
            QRect inside = Framed(c) ? r.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset) : r;
            if (c.Has(dlg::kHelpLine) && inside.height() < kHelpLines * metrics.lineSpacing()) {
                faults
                    << QStringLiteral("%1 shows fewer than %2 lines of help: %3").arg(name).arg(kHelpLines).arg(Px(r));
            }
            for (const QString& text : ShownTexts(c)) {
                if (!TextFits(metrics, text, inside, &need)) {
                    faults << QStringLiteral("%1 is cut showing \"%2\": %3, %4").arg(name, text, Px(r), need);
                }
            }
            break;
        }
        case ControlKind::kButton: {
            int margin =
                style->pixelMetric(QStyle::PM_ButtonMargin) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
            int text = metrics.horizontalAdvance(DialogLayout::ShownText(c.text));
            if (r.width() < text + margin || r.height() < metrics.height()) {
                faults << QStringLiteral("%1 is cut: %2, needs %3 x %4")
                              .arg(name, Px(r))
                              .arg(text + margin)
                              .arg(metrics.height());
            }
            break;
        }
        case ControlKind::kCheckBox:
        case ControlKind::kRadio: {
            bool check = c.kind == ControlKind::kCheckBox;
            int indicator = style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth);
            int spacing =
                style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
            const QString shown = DialogLayout::ShownText(c.text);
            int text = metrics.horizontalAdvance(shown);
            if (check && r.height() >= 2 * metrics.height() && r.width() < indicator + spacing + text) {
                // A check box tall enough for more lines wraps its caption beside the box.
                QRect caption(r.x() + indicator + spacing, r.y(), r.width() - indicator - spacing, r.height());
                if (!TextFits(metrics, shown, caption, &need)) {
                    faults << QStringLiteral("%1 is cut: %2, %3").arg(name, Px(r), need);
                }
                break;
            }
            if (r.width() < indicator + spacing + text || r.height() < metrics.height()) {
                faults << QStringLiteral("%1 is cut: %2, needs %3 x %4")
                              .arg(name, Px(r))
                              .arg(indicator + spacing + text)
                              .arg(metrics.height());
            }
            break;
        }
        case ControlKind::kGroupBox: {
            for (const QString& caption : ShownTexts(c)) {
                int text = metrics.horizontalAdvance(caption);
                if (r.width() < text + 2 * kCaptionInset) {
                    faults << QStringLiteral("%1 has its caption \"%2\" cut: %3, needs %4 wide")
                                  .arg(name, caption, Px(r))
                                  .arg(text + 2 * kCaptionInset);
                }
            }
            break;
        }
        case ControlKind::kComboBox: {
            int text = units.BaseX() * kPickerChars;
            QString what = QStringLiteral("%1 characters").arg(kPickerChars);
            if (!c.lines.empty()) {
                text = 0;
                for (const char* line : c.lines) {
                    int w = metrics.horizontalAdvance(QString::fromUtf8(line));
                    if (w > text) {
                        text = w;
                        what = QStringLiteral("\"%1\"").arg(QString::fromUtf8(line));
                    }
                }
            }
            int needed = ComboWidthFor(text, metrics);
            if (r.width() < needed) {
                faults
                    << QStringLiteral("%1 is too narrow for %2: %3, needs %4 wide").arg(name, what, Px(r)).arg(needed);
            }
            break;
        }
        case ControlKind::kEdit:
        case ControlKind::kRichEdit: {
            if (c.kind == ControlKind::kEdit && !c.Has(dlg::kMultiLine)) {
                if (r.height() < metrics.height()) {
                    faults << QStringLiteral("%1 is lower than a line: %2").arg(name, Px(r));
                }
                break;
            }
            int scroll = c.Has(dlg::kVScroll) ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
            int innerWidth = r.width() - 2 * kFrameInset - scroll;
            int innerHeight = r.height() - 2 * kFrameInset;
            if (innerWidth < units.BaseX() * kMultiLineChars || innerHeight < kMultiLineLines * metrics.lineSpacing()) {
                faults << QStringLiteral("%1 is smaller than %2 lines of %3 characters: %4, needs %5 x %6")
                              .arg(name)
                              .arg(kMultiLineLines)
                              .arg(kMultiLineChars)
                              .arg(Px(r))
                              .arg(units.BaseX() * kMultiLineChars + 2 * kFrameInset + scroll)
                              .arg(kMultiLineLines * metrics.lineSpacing() + 2 * kFrameInset);
            }
            break;
        }
        default: break;
        }
    }

    // Room a field does not need while another control is cut: an edit wider than its widest
    // value by more than two characters.
    const bool cut = std::any_of(faults.begin(), faults.end(), [](const QString& f) {
        return f.contains(QStringLiteral(" is cut")) || f.contains(QStringLiteral("too narrow")) ||
            f.contains(QStringLiteral("caption"));
    });
    for (const Placed& p : placed) {
        const ControlSpec& c = *p.spec;
        if (!cut || !content || p.label || c.kind != ControlKind::kEdit || c.Has(dlg::kMultiLine)) {
            continue;
        }
        const QString widest = content(c.id);
        const int need = metrics.horizontalAdvance(widest) + 2 * kFrameInset + 2 * units.BaseX();
        if (!widest.isEmpty() && p.rect.width() > need + 2 * units.BaseX()) {
            faults << QStringLiteral("%1 is %2 wide for \"%3\", which needs %4, while another control is cut")
                          .arg(Describe(c, false))
                          .arg(p.rect.width())
                          .arg(widest)
                          .arg(need);
        }
    }

    // A label beside a one-line field sits on the field's centre line: the label made for it, or
    // a text of the template just before it.
    auto oneLine = [](const ControlSpec& c) {
        return (c.kind == ControlKind::kEdit && !c.Has(dlg::kMultiLine)) || c.kind == ControlKind::kComboBox;
    };
    auto offCentre = [&](const Placed& label, const Placed& field) {
        // A label's text stands at the top of its box.
        QString text = DialogLayout::ShownText(label.spec->text);
        QRect l = label.rect;
        l.setHeight(std::min(
            l.height(),
            metrics.boundingRect(QRect(0, 0, std::max(l.width(), 1), 1 << 20), Qt::TextWordWrap, text).height()));
        const QRect& f = field.rect;
        bool beside = f.left() > l.right() && f.top() <= l.bottom() && f.bottom() >= l.top();
        if (beside && std::abs((l.top() + l.bottom()) - (f.top() + f.bottom())) > 2) {
            faults << QStringLiteral("%1 (%2) is not on the centre line of %3 (%4)")
                          .arg(Describe(*label.spec, label.label), Px(l), Describe(*field.spec, false), Px(f));
        }
    };
    for (size_t k = 0; k + 1 < placed.size(); ++k) {
        const Placed& a = placed[k];
        const Placed& b = placed[k + 1];
        if (b.label || !oneLine(*b.spec) || a.rect.isEmpty() || b.rect.isEmpty()) {
            continue;
        }
        bool made = a.label && a.spec == b.spec;
        bool text = !a.label && a.spec->kind == ControlKind::kStatic && !Framed(*a.spec) &&
            !a.spec->Has(dlg::kHelpLine) && a.spec + 1 == b.spec;
        if (made || text) {
            offCentre(a, b);
        }
    }

    // Rows of one-line fields side by side place their labels alike: not one over its field and
    // the next at its field's left.
    struct Named {
        const Placed* label;
        QRect field;
        bool above;
    };
    std::vector<Named> named;
    // A list or a multi-line edit keeps its label over it beside any row.
    auto tall = [](const ControlSpec& c) {
        return c.kind == ControlKind::kListBox || c.kind == ControlKind::kListView || c.kind == ControlKind::kTree ||
            c.kind == ControlKind::kRichEdit || (c.kind == ControlKind::kEdit && c.Has(dlg::kMultiLine));
    };
    for (size_t k = 0; k + 1 < placed.size(); ++k) {
        const Placed& l = placed[k];
        const Placed& f = placed[k + 1];
        if (l.label && !f.label && l.spec == f.spec && !tall(*f.spec) && !l.rect.isEmpty() && !f.rect.isEmpty()) {
            const bool above = l.rect.bottom() < f.rect.top();
            // The row: the field and what stands just beside it on its line.
            QRect row = f.rect;
            for (size_t j = k + 2;
                 j < placed.size() && placed[j].rect.top() >= f.rect.top() && placed[j].rect.top() <= f.rect.bottom() &&
                 placed[j].rect.left() > row.right() && placed[j].rect.left() - row.right() <= 2 * units.BaseX();
                 ++j) {
                row |= placed[j].rect;
            }
            // A label over a row across most of its column heads it as it heads a list.
            if (!above || 4 * row.width() < 3 * l.rect.width()) {
                named.push_back({&l, f.rect, above});
            }
        }
    }
    for (size_t i = 0; i < named.size(); ++i) {
        for (size_t j = i + 1; j < named.size(); ++j) {
            const QRect a = named[i].label->rect | named[i].field;
            const QRect b = named[j].label->rect | named[j].field;
            bool sideBySide =
                (a.right() < b.left() || b.right() < a.left()) && a.top() <= b.bottom() && b.top() <= a.bottom();
            if (sideBySide && named[i].above != named[j].above) {
                const Named& over = named[i].above ? named[i] : named[j];
                const Named& left = named[i].above ? named[j] : named[i];
                faults << QStringLiteral("%1 (%2) is over its field while %3 (%4) beside it is at its field's left")
                              .arg(Describe(*over.label->spec, true), Px(over.label->rect),
                                   Describe(*left.label->spec, true), Px(left.label->rect));
            }
        }
    }

    // Overlaps: a group box holds what lies wholly inside it; hidden controls take turns with
    // others in one place.
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            if (a.rect.isEmpty() || b.rect.isEmpty() || !a.rect.intersects(b.rect)) {
                continue;
            }
            if ((!a.label && a.spec->Has(dlg::kHidden)) || (!b.label && b.spec->Has(dlg::kHidden))) {
                continue;
            }
            bool aGroup = !a.label && a.spec->kind == ControlKind::kGroupBox;
            bool bGroup = !b.label && b.spec->kind == ControlKind::kGroupBox;
            if ((aGroup && a.rect.contains(b.rect)) || (bGroup && b.rect.contains(a.rect))) {
                continue;
            }
            if (aGroup && bGroup) {
                // Group boxes side by side may share a frame line.
                QRect common = a.rect.intersected(b.rect);
                if (common.width() <= 1 || common.height() <= 1) {
                    continue;
                }
            }
            faults << QStringLiteral("%1 (%2) overlaps %3 (%4)")
                          .arg(Describe(*a.spec, a.label), Px(a.rect), Describe(*b.spec, b.label), Px(b.rect));
        }
    }
    return faults;
}

QImage DrawLayout(const DialogTemplate& dialog, const QFont& font, const std::function<QString(int id)>& content)
{
    QWidget host;
    host.setAttribute(Qt::WA_DontShowOnScreen);
    host.setFont(font);
    std::vector<QWidget*> controls = DialogBuilder::Build(&host, dialog, {}, content);
    for (size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec& c = dialog.controls[i];
        if (auto* edit = qobject_cast<QLineEdit*>(controls[i]); edit && content) {
            edit->setText(content(c.id));
            edit->setCursorPosition(0);
        } else if (auto* combo = qobject_cast<QComboBox*>(controls[i])) {
            // A list filled from files: a name of the 24 characters the check measures it for.
            QString longest = QStringLiteral("Sample Member Name 00042");
            if (!c.lines.empty()) {
                longest.clear();
                for (const char* line : c.lines) {
                    QString text = QString::fromUtf8(line);
                    combo->addItem(text);
                    if (QFontMetrics(font).horizontalAdvance(text) > QFontMetrics(font).horizontalAdvance(longest)) {
                        longest = text;
                    }
                }
            } else {
                combo->addItem(longest);
            }
            combo->setCurrentIndex(combo->findText(longest));
        } else if (auto* label = qobject_cast<QLabel*>(controls[i]); label && c.Has(dlg::kHelpLine)) {
            label->setText(QStringLiteral("The help line: the sentence of the control that has the focus, which often "
                                          "runs to a second line when it explains the field's units and range."));
        }
    }
    host.show();
    QImage image = host.grab().toImage();
    host.hide();
    return image;
}

CheckedTemplate Checked(const Dialog& owner, QSize sheetUnits)
{
    return {&owner.Template(), sheetUnits, &owner};
}

std::vector<CheckedTemplate> DialogsOf(const ResourceSet& resources)
{
    std::vector<CheckedTemplate> dialogs;
    for (const DialogTemplate& dialog : resources.dialogs) {
        dialogs.push_back({&dialog, {}});
    }
    return dialogs;
}

std::vector<CheckedTemplate> WithOwners(std::vector<CheckedTemplate> listed,
                                        std::initializer_list<const Dialog*> owners)
{
    for (const Dialog* owner : owners) {
        auto same = std::find_if(listed.begin(), listed.end(),
                                 [owner](const CheckedTemplate& t) { return t.dialog == &owner->Template(); });
        if (same != listed.end()) {
            same->owner = owner;
        } else {
            listed.push_back(Checked(*owner));
        }
    }
    return listed;
}

void ExpectLayoutsFit(const char* program, std::span<const CheckedTemplate> templates)
{
    const QString gallery = qEnvironmentVariable("KES_GALLERY");
    if (!gallery.isEmpty()) {
        QDir().mkpath(gallery);
    }
    int faulty = 0;
    for (const CheckedTemplate& t : templates) {
        const DialogTemplate& dialog = *t.dialog;
        bool clean = true;
        std::function<QString(int)> content;
        if (t.owner) {
            content = [owner = t.owner](int id) { return owner->WidestText(id); };
        }
        for (const bool large : {false, true}) {
            const QFont font = large ? LargeDialogFont() : DefaultDialogFont();
            for (const QString& fault : CheckLayout(dialog, font, t.sheetUnits, content)) {
                ADD_FAILURE() << program << " template " << dialog.id << " \"" << dialog.caption << "\" at "
                              << font.pointSizeF() << " pt: " << fault.toStdString();
                clean = false;
            }
        }
        faulty += clean ? 0 : 1;
        if (!gallery.isEmpty()) {
            QString caption = QString::fromUtf8(dialog.caption)
                                  .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
            QString file = QStringLiteral("%1/%2-%3%4")
                               .arg(gallery, QString::fromUtf8(program))
                               .arg(dialog.id)
                               .arg(caption.isEmpty() ? QString() : QLatin1Char('-') + caption);
            EXPECT_TRUE(DrawLayout(dialog, DefaultDialogFont(), content).save(file + ".png")) << file.toStdString();
            EXPECT_TRUE(DrawLayout(dialog, LargeDialogFont(), content).save(file + "-large.png")) << file.toStdString();
        }
    }
    std::printf("%s: %d of %zu templates have layout faults\n", program, faulty, templates.size());
}

int CountTemplateDefinitions(const QString& folder)
{
    static const QRegularExpression definition(
        QStringLiteral(R"(^\s*(?:static\s+)?(?:constexpr|const)\s+)"
                       R"((?:platform::)?DialogTemplate\s+[A-Za-z0-9_:]+\s*[{=])"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression skipped(QStringLiteral("/(tests|testing|model|bench|fuzz)/"));
    int count = 0;
    QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString path = it.next();
        if (skipped.match(path.mid(folder.size())).hasMatch()) {
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        QString text = QString::fromUtf8(file.readAll());
        for (auto m = definition.globalMatch(text); m.hasNext(); m.next()) {
            ++count;
        }
    }
    return count;
}

} // namespace platform::testing_support
