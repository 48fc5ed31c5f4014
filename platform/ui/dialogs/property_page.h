#pragma once
// A page of a property sheet. The page object holds its members for the sheet's whole life; its
// window is built the first time the sheet activates it and destroyed with the sheet's window
// (for a wizard, when the modal run ends). The sheet drives the protocol: OnSetActive when the
// page becomes the active one, OnKillActive (which may refuse) before it is left, OnShowWindow
// as the sheet shows and hides it, and the wizard's OnWizardBack, OnWizardNext and
// OnWizardFinish. Finishing runs no OnKillActive.
//
// The active flag follows the activation of the page's top-level window (0 inactive, 1 active)
// and is set when the page is shown in an already active window; a control losing the focus
// validates the page only while it is nonzero, and never when the focus goes to Cancel.
#include <QString>

#include "platform/ui/dialogs/dialog.h"

namespace platform {

class PropertySheet;

class PropertyPage : public Dialog {
public:
    PropertyPage(const DialogTemplate& dialogTemplate, QString caption, PropertySheet* sheet = nullptr);

    const QString& Caption() const { return caption_; }
    PropertySheet* Sheet() const { return sheet_; }
    int ActiveFlag() const { return activeFlag_; }

    // Sheet side of the protocol.
    virtual void OnSetActive();
    // Leaving the page: the default reads the controls; false keeps the page active.
    virtual bool OnKillActive();
    // 0 goes to the previous (next) page; -1 stays.
    virtual int OnWizardBack() { return 0; }
    virtual int OnWizardNext() { return 0; }
    // false keeps the wizard open.
    virtual bool OnWizardFinish() { return true; }
    void OnShowWindow(bool) override {}

protected:
    void OnActivate(int state) override { activeFlag_ = state; }
    void ValidateOnFocusLoss() override;

private:
    friend class PropertySheet;
    void SetSheet(PropertySheet* sheet) { sheet_ = sheet; }
    // The sheet shows the page: the flag takes the state of the page's top-level window.
    void TakeWindowActivation();

    QString caption_;
    PropertySheet* sheet_;
    int activeFlag_ = 0;
    bool activatedBefore_ = false;
};

} // namespace platform
