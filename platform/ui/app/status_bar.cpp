/*
 * Builds one label for each indicator id and keeps panes_ in the same order, so a pane's index is
 * its place in the list given to SetIndicators. Pane and PaneId check that index, and the text
 * functions go through them.
 */
#include "platform/ui/app/status_bar.h"

#include <QLabel>

#include "platform/ui/services/framework_strings.h"
#include "platform/ui/services/resources.h"

namespace platform {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

void StatusBar::SetIndicators(std::span<const int> ids)
{
    // A second call replaces the panes, so label pointers from Pane are good only until then.
    for (PaneInfo& p : panes_) {
        removeWidget(p.label);
        delete p.label;
    }
    panes_.clear();
    for (int id : ids) {
        auto* label = new QLabel(this);
        if (id == 0) {
            label->setText(FrameworkStrings::IdleMessage());
            addWidget(label, 1);
            panes_.push_back({id, label, label->text()});
            continue;
        }
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(2);
        QString sizing = Resources::String(id);
        // The style and indent must be set first, as they enter the sum: a frame of 1 and the
        // indent of 2 add 2 + 4 + 2 = 8 pixels.
        int frame = 2 * label->frameWidth() + 2 * label->indent() + 2;
        label->setFixedWidth(label->fontMetrics().horizontalAdvance(sizing) + frame);
        addPermanentWidget(label);
        panes_.push_back({id, label, QString()});
    }
}

int StatusBar::PaneId(int index) const
{
    // -1 rather than 0, which is the message pane's id.
    return index >= 0 && index < PaneCount() ? panes_[size_t(index)].id : -1;
}

QLabel* StatusBar::Pane(int index) const
{
    return index >= 0 && index < PaneCount() ? panes_[size_t(index)].label : nullptr;
}

QString StatusBar::PaneText(int index) const
{
    QLabel* label = Pane(index);
    if (!label) {
        return QString();
    }
    if (PaneId(index) == 0 && !currentMessage().isEmpty()) {
        return currentMessage();
    }
    return label->text();
}

void StatusBar::SetPaneText(int index, const QString& text, bool enabled)
{
    if (QLabel* label = Pane(index)) {
        panes_[size_t(index)].text = text;
        label->setText(enabled ? text : QString());
    }
}

} // namespace platform
