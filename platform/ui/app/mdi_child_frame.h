#pragma once
// A child window of a multiple-document frame, holding one view of a document. Its title is
// the document's; closing the last child of a modified document asks to save it.
#include <QMdiSubWindow>
#include <QPointer>

#include "platform/ui/app/frame.h"

namespace platform {

class MdiFrame;

class MdiChildFrame : public QMdiSubWindow, public Frame {
    Q_OBJECT
public:
    MdiChildFrame();
    ~MdiChildFrame() override;

    // Makes the child inside `parent`: the window flags of PreCreateWindow, then OnCreate.
    bool LoadFrame(int resourceId, MdiFrame* parent, const CreateContext* context);
    int ResourceId() const { return resourceId_; }
    // The child's own keys, installed in its frame while it is the active child; 0 when the
    // resource id names no accelerator table.
    int AcceleratorResource() const { return accelId_; }
    DocTemplate* Template() const { return template_; }

    QWidget* FrameWidget() override { return this; }
    View* GetActiveView() const override;
    void SetActiveView(View* view) override;
    // Shows the child and makes it the active one: maximised when the active child was.
    void ActivateFrame() override;
    void UpdateFrameTitle() override;
    void DestroyWindow() override;
    bool IsDestroyed() const override { return destroyed_; }
    void AppendRoute(std::vector<CommandTarget*>& route) override;

protected:
    // The child's window flags; the base keeps the toolkit's.
    virtual void PreCreateWindow(Qt::WindowFlags& flags);
    // The base makes the context's view as the child's widget.
    virtual bool OnCreate(const CreateContext* context);
    // The close box and File Close of the window: the document's last child asks to save it.
    virtual void OnClose();

    void closeEvent(QCloseEvent* event) override;

private:
    int resourceId_ = 0;
    int accelId_ = 0;
    DocTemplate* template_ = nullptr;
    MdiFrame* mdiFrame_ = nullptr;
    QPointer<View> view_;
    bool destroyed_ = false;
};

} // namespace platform
