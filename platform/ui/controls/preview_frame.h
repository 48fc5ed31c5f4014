#pragma once
// The frame a preview is drawn in. It is transparent to the mouse: moves over it reach the
// page beneath, which tracks the pointer over the picture.
#include <QFrame>

namespace platform {

class PreviewFrame : public QFrame {
    Q_OBJECT
public:
    explicit PreviewFrame(QWidget* parent = nullptr);
};

} // namespace platform
