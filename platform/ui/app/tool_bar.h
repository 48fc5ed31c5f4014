#pragma once
// A toolbar of command buttons, each carrying its command id: the pictures are the buttons'
// icons (ButtonIcons), tooltips and status-bar prompts come from the string table
// ("prompt\ntooltip" under the command's id). A control such as a combo box can take the place
// of a button.
#include <QToolBar>
#include <span>
#include <vector>

namespace platform {

class ToolBar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int kIconSize = 16;

    ToolBar(int barId, const QString& title, QWidget* parent = nullptr);

    int BarId() const { return barId_; }

    // Adds the buttons: command ids in order, 0 for a separator. Answers false when a button has
    // no picture: a bar never shows a button as its text.
    bool LoadButtons(std::span<const int> buttons);

    // The button commands in order, 0 for separators, controls included.
    std::vector<int> Commands() const;
    // The action of the button (or of the control put in its place); null when there is none.
    QAction* ButtonAction(int command) const;
    // Puts `control` where the button of this id is, `width` pixels wide, and gives it the id.
    // Answers the action that shows and hides it; null when there is no such button.
    QAction* PlaceControl(int command, QWidget* control, int width);
    QWidget* Control(int command) const;

signals:
    // A button was pressed.
    void CommandTriggered(int command);

private:
    int barId_;
};

} // namespace platform
