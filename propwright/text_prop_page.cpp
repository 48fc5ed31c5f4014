/*
 * Edits a text record in two linked steps: Bind ties a control to a page member, and Field or
 * TextField ties that member to the record. A value needs both links to travel between screen and
 * record, so a new field takes one of each.
 */
#include "propwright/text_prop_page.h"

#include "propwright/records/text_lio.h"
#include "platform/ui/layout/template_table.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;
using P = TextPropPage;

// The position in this list is the number kept in the record: Gray is 0 and Black is 14.
// Reordering the names would recolour existing records.
constexpr const char* kColors[] = {"Gray",      "Red",         "Green",       "Blue",      "Yellow",
                                   "Purple",    "Cyan",        "Dark Gray",   "Dark Red",  "Dark Green",
                                   "Dark Blue", "Dark Yellow", "Dark Purple", "Dark Cyan", "Black"};
constexpr platform::ControlSpec kControls[] = {
    Combo(P::kColorCombo, "Font Color").Lines(kColors),
    Edit(P::kFrequencyEdit, "Frequency"),
    Edit(P::kMessageEdit, "Message", kMultiLine | kVScroll | kLabelAbove),
    HelpLine(P::kHelpLine),
};

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate TextPropPage::kTemplate{164, "Text", 360, 341, kChild, kControls};

TextPropPage::TextPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    // A stored colour beyond the list selects no line; its number is kept unless the user picks
    // another.
    Bind().ComboIndex(kColorCombo, fontColor_).KeepWhenUnchanged();
    // The 16-bit field bounds the range.
    Bind().Int16(kFrequencyEdit, frequency_).Range(-65535, 65535);
    Bind().Text(kMessageEdit, message_).MaxChars(int(TextLio::kMessageWidth) - 1);

    Field(fontColor_, &TextLio::fontColor);
    Field(frequency_, &TextLio::frequency);
    // Stored as the line quotes it: double quotes become single ones.
    TextField(message_, &TextLio::message, TextLio::kMessageWidth);

    SetHelpLine(kHelpLine);
    Help(kColorCombo, "Select the color of the font to be used.");
    Help(kFrequencyEdit, "The frequency required to see this text. ( -1 = anybody )");
    Help(kMessageEdit, "The text message to be displayed. (256 characters max.)");
}

void TextPropPage::RefillLists()
{
    FillLines(kColorCombo, kColors);
}

} // namespace propwright
