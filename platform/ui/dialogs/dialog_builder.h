#pragma once
// Builds the controls of a dialog template into a widget, placed by DialogLayout in the widget's
// font. Every control carries its id (FindControl); a label made for a control is a QLabel with
// the control as its buddy; consecutive radio buttons form one exclusive group, a new group
// starting at a radio button marked kGroupStart.
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/ui/layout/dialog_layout.h"
#include "platform/ui/layout/dialog_template.h"

namespace platform {

// Makes the widget of one control, or answers null to leave it to the default.
using ControlFactory = std::function<QWidget*(const ControlSpec& spec, QWidget* parent)>;

class DialogBuilder {
public:
    // Gives `host` the template's caption and fixed size and creates the controls in template
    // order. Answers the control of each template entry (null for the layout marks).
    // `content` answers the widest text of a control (DialogLayout::Content); `room` is the widest
    // the host may be (DialogLayout::WithRoom).
    static std::vector<QWidget*> Build(QWidget* host, const DialogTemplate& dialog, const ControlFactory& factory = {},
                                       const std::function<QString(int id)>& content = {}, int room = 0);
    // The same, placed by `layout`.
    static std::vector<QWidget*> Build(QWidget* host, const DialogTemplate& dialog, const DialogLayout& layout,
                                       const ControlFactory& factory = {});
    // The same, placed where a layout of the template placed it.
    static std::vector<QWidget*> Build(QWidget* host, const DialogTemplate& dialog, const DialogLayoutResult& laid,
                                       const ControlFactory& factory = {});

    // The control of a kind: EditBox, ComboBox, TreeControl... (the classes that report to
    // their dialog), a group box; for kCustom the control of the kind registered under the
    // entry's class name (ControlKinds), else a plain CustomControl.
    static QWidget* MakeDefaultControl(const ControlSpec& spec, QWidget* parent);

    // The template entry a widget Build made stands for: the index of its control, `label` set
    // for the label made to name it; -1 for a widget Build did not make.
    static int EntryOf(const QWidget* widget, bool* label = nullptr);
};

} // namespace platform
