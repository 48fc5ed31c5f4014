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
#include <span>

#include <vector>

#include "platform/ui/dialog_template.h"
#include "platform/ui/resource_set.h"

namespace platform::testing_support {

// `sheetUnits`: the page area of the sheet that shows the template, in dialog units; empty for
// a dialog of its own.
QStringList CheckLayout(const DialogTemplate& dialog, const QFont& font, QSize sheetUnits = {});

// The template built with the layer's own controls in `font`, drop-downs showing their longest
// line (a picker a sample reference) and the help line a two-line sentence.
QImage DrawLayout(const DialogTemplate& dialog, const QFont& font);

// The fonts the check runs at: the default one and one a quarter larger.
QFont DefaultDialogFont();
QFont LargeDialogFont();

struct CheckedTemplate {
    const DialogTemplate* dialog = nullptr;
    QSize sheetUnits; // as for CheckLayout
};

// The dialogs of a program's resource set, each a dialog of its own.
std::vector<CheckedTemplate> DialogsOf(const ResourceSet& resources);

// Checks every template at both fonts and fails the running test with each fault found. When
// the environment names a folder in KES_GALLERY, each template is also drawn there at the
// default font as <program>-<id>-<caption>.png.
void ExpectLayoutsFit(const char* program, std::span<const CheckedTemplate> templates);

// The templates defined in the sources of `folder` (relative to the source tree, tests left
// out): what a program's list of templates must hold as many of.
int CountTemplateDefinitions(const QString& folder);

} // namespace platform::testing_support
