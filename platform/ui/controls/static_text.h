#pragma once
// A static text: a label, a read-out the program rewrites, the help line of a page, or a picture.
// One made to notify reports kClicked when clicked.
#include <QIcon>
#include <QLabel>

namespace platform {

class StaticText : public QLabel {
    Q_OBJECT
public:
    StaticText(const QString& text, bool notify, QWidget* parent = nullptr);

    // Shows the icon in place of a text, as large as the control is.
    void SetIcon(const QIcon& icon);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowIcon();

    bool notify_;
    QIcon icon_;
};

} // namespace platform
