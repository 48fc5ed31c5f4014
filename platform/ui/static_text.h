#pragma once
// A static text: a label, a read-out the program rewrites, or the help line of a page. One made
// to notify reports kClicked when clicked.
#include <QLabel>

namespace platform {

class StaticText : public QLabel {
    Q_OBJECT
public:
    StaticText(const QString& text, bool notify, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool notify_;
};

} // namespace platform
