#pragma once
// The child window of one map: always maximised inside the main frame, without a minimise box.
#include "platform/ui/app/mdi_child_frame.h"

namespace editor {

class CChildFrame : public platform::MdiChildFrame {
    Q_OBJECT
public:
    void ActivateFrame() override;

protected:
    void PreCreateWindow(Qt::WindowFlags& flags) override;
};

} // namespace editor
