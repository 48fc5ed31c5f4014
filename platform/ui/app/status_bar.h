#pragma once
// A status bar of panes named by indicator ids. Id 0 is the message pane, which shows menu and
// toolbar prompts and otherwise the idle text ("Ready"); it comes first and takes the room
// left. Every other pane is as wide as its id's string in the string table.
#include <QStatusBar>
#include <span>
#include <vector>

class QLabel;

namespace platform {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    void SetIndicators(std::span<const int> ids);

    int PaneCount() const { return int(panes_.size()); }
    int PaneId(int index) const;
    // What the pane shows: for the message pane the prompt, else the idle text.
    QString PaneText(int index) const;
    // A disabled pane keeps its text but shows none.
    void SetPaneText(int index, const QString& text, bool enabled = true);
    QLabel* Pane(int index) const;

private:
    struct PaneInfo {
        int id;
        QLabel* label;
        QString text;
    };
    std::vector<PaneInfo> panes_;
};

} // namespace platform
