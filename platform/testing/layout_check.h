#pragma once
// The layout check: lays a dialog template out offscreen in a font, as the programs do, and lists
// what a user would meet there: a label, button, check box, radio button or group caption whose
// text does not fit (wrapped text must fit the height); a drop-down narrower than its longest
// fixed line, or a picker narrower than 24 characters; a multi-line edit shorter than three lines
// or narrower than 30 characters; two controls that overlap; a control outside the window; a
// help line that cannot show two lines whole; a page larger than its sheet.
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/resource_set.h"

namespace platform::testing_support {

// `sheetUnits`: the page area of the sheet that shows the template, in dialog units; empty for
// a dialog of its own.
// `content` answers the widest text of a control, as the dialog's bindings do at run time
// (Dialog::WidestText); the edits are then laid out as the program lays them out, and one wider
// than its content while another control is cut is a fault.
QStringList CheckLayout(const DialogTemplate& dialog, const QFont& font, QSize sheetUnits = {},
                        const std::function<QString(int id)>& content = {});

// The template built with the layer's own controls in `font`, drop-downs showing their longest
// line (a list filled from files a sample name of 24 characters), the help line a two-line sentence and each edit of
// known content its widest value.
QImage DrawLayout(const DialogTemplate& dialog, const QFont& font, const std::function<QString(int id)>& content = {});

// The fonts the check runs at: the default one and one a quarter larger.
QFont DefaultDialogFont();
QFont LargeDialogFont();

struct CheckedTemplate {
    const DialogTemplate* dialog = nullptr;
    QSize sheetUnits; // as for CheckLayout
    // The dialog or page that shows the template, whose bindings say what its edits hold.
    const Dialog* owner = nullptr;
};

// A page or dialog object as the program makes it, checked with what its bindings hold.
CheckedTemplate Checked(const Dialog& owner, QSize sheetUnits = {});

// Makes and keeps the pages and dialogs a check lists, as the program makes them.
class MadeDialogs {
public:
    template <class D, class... Args>
    CheckedTemplate Make(QSize sheetUnits, Args&&... args)
    {
        owned_.push_back(std::make_unique<D>(std::forward<Args>(args)...));
        return Checked(*owned_.back(), sheetUnits);
    }
    // A record page: a caption, no sheet, not the last page, no host.
    template <class P>
    CheckedTemplate RecordPage(QSize sheetUnits)
    {
        return Make<P>(sheetUnits, QString(), nullptr, false, nullptr);
    }

private:
    std::vector<std::unique_ptr<Dialog>> owned_;
};

// The dialogs of a program's resource set, each a dialog of its own.
std::vector<CheckedTemplate> DialogsOf(const ResourceSet& resources);

// `listed` with each template one of `owners` shows checked with that object's bindings, as the
// program makes it; an object whose template is not listed is added.
std::vector<CheckedTemplate> WithOwners(std::vector<CheckedTemplate> listed,
                                        std::initializer_list<const Dialog*> owners);

// Checks every template at both fonts and fails the running test with each fault found. When the environment names a
// folder in KES_GALLERY, each template is also drawn there at both fonts as <program>-<id>-<caption>.png and
// <program>-<id>-<caption>-large.png.
void ExpectLayoutsFit(const char* program, std::span<const CheckedTemplate> templates);

// The templates defined in the sources of `folder` (relative to the source tree, tests left
// out): what a program's list of templates must hold as many of.
int CountTemplateDefinitions(const QString& folder);

} // namespace platform::testing_support
