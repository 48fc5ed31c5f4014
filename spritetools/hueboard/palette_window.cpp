/*
 * Runs the palette editor's window: it loads an 8-bit BMP, paints its colour table as cells and
 * swaps two entries on two clicks. Cell ids run without a gap from kFirstCell, so an id less
 * kFirstCell is the palette entry. Clicks change image_ or picked_ and then ask for a repaint,
 * which comes back through DrawButton and reads the colours afresh. image_, fileName_ and loaded_
 * change together on a successful load, and the save buttons do nothing until loaded_ is set.
 */
#include "spritetools/hueboard/palette_window.h"

#include <QPainter>

#include "platform/core/safe_save.h"
#include "platform/ui/app/application.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/read_refusal.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"
#include "spritetools/hueboard/hueboard_resources.h"
#include "spritetools/hueboard/hueboard_templates.h"

using namespace hueboard::model;

namespace hueboard {

namespace {

using platform::Notification;
using platform::NotifyEvent;

// Pairs of label and pattern, parted by single bars and closed by a double one.
constexpr const char* kFilter = "Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||";

} // namespace

// Binds the handlers once for the window's life. The cells share two handlers and are told apart
// by the id in the event.
PaletteWindow::PaletteWindow() : Dialog(TemplateFor<kPaletteWindow>())
{
    for (int id = kFirstCell; id <= kLastCell; ++id) {
        On(id, Notification::kDrawItem, [this](NotifyEvent& e) { DrawButton(e.id, *e.painter, e.rect); });
        On(id, Notification::kClicked, [this](NotifyEvent& e) { OnCellClicked(e.id); });
    }
    On(kLoadFile, Notification::kClicked, [this] { zLoadIMGFile(); });
    // Before a load image_ holds no bytes, so a save would write an empty file.
    On(kSaveFile, Notification::kClicked, [this] {
        if (loaded_)
            zSaveIMGFile();
    });
    // Quick Save also needs the name, which is empty until a load has set it.
    On(kQuickSave, Notification::kClicked, [this] {
        if (loaded_)
            zQuickSave(fileName_);
    });
    On(kHelp, Notification::kClicked, [this] { OnHelp(); });
}

void PaletteWindow::OnInitDialog()
{
    Dialog::OnInitDialog();
    // Load File gets the focus because it is the one step that can come first.
    if (QWidget* load = Item(kLoadFile))
        load->setFocus();
}

bool PaletteWindow::OnKeyDown(int key, Qt::KeyboardModifiers)
{
    // The window is no dialog to be dismissed: Escape would end the program with the swaps unsaved.
    return key == Qt::Key_Escape;
}

void PaletteWindow::zErrorMessage(const QString& text)
{
    platform::ShowMessage(Window(), text, QStringLiteral("Error"), platform::MessageButtons::kOk,
                          platform::MessageIcon::kExclamation);
}

// True only when a new picture was taken over; a cancelled dialog and a refused file both give
// false, the first without a message.
bool PaletteWindow::zLoadIMGFile()
{
    platform::FileDialogRequest request;
    request.owner = Window();
    request.filter = QString::fromLatin1(kFilter);
    request.defaultExtension = QStringLiteral("bmp");
    request.fileName = fileName_;
    const auto chosen = platform::Services::FileDialogs().OpenFile(request);
    if (!chosen)
        return false;
    // A refused file changes nothing, its name included: Quick Save must not write the
    // picture held into it.
    PaletteImage image;
    // The file is read into a local image, so image_ still holds the old picture if a case below
    // returns.
    switch (PaletteImage::LoadFile(platform::ToFilePath(*chosen), image)) {
    case PaletteImage::LoadStatus::Loaded: break;
    case PaletteImage::LoadStatus::Unread:
        zErrorMessage(platform::FrameworkStrings::OpenFailed(
            *chosen, platform::ReadRefusal(*chosen).value_or(QStringLiteral("it could not be read whole"))));
        return false;
    case PaletteImage::LoadStatus::Not8Bit: zErrorMessage(QStringLiteral("not a 256 color bitmap")); return false;
    case PaletteImage::LoadStatus::NotBmp: zErrorMessage(QStringLiteral("not a valid bmp")); return false;
    }
    // Reached only after Loaded. Name and picture must change together, as Quick Save writes
    // image_ to fileName_.
    image_ = std::move(image);
    fileName_ = *chosen;
    loaded_ = true;
    UpdatePaletteView();
    return true;
}

// Cancelling, or declining to replace an existing file, leaves no chosen name, and nothing is
// written.
void PaletteWindow::zSaveIMGFile()
{
    platform::FileDialogRequest request;
    request.owner = Window();
    request.filter = QString::fromLatin1(kFilter);
    request.defaultExtension = QStringLiteral("bmp");
    request.fileName = fileName_;
    const auto chosen = platform::ChooseSaveTarget(request, platform::Application::Instance()->Title());
    // The name is the picture's only once it was written there: after a refusal Quick Save
    // still writes to the file the picture came from.
    if (chosen && zQuickSave(*chosen))
        fileName_ = *chosen;
}

// Writes the held bytes to any given name and leaves fileName_ alone; zSaveIMGFile sets that once
// this returns true.
bool PaletteWindow::zQuickSave(const QString& fileName)
{
    const auto& bytes = image_.Bytes();
    std::string refusal;
    // The view points into image_ without a copy and carries its length, so zero bytes in the
    // picture do not end it early.
    if (platform::SafeSave(platform::ToFilePath(fileName),
                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &refusal))
        return true;
    platform::ShowSaveRefused(Window(), fileName, platform::DecodeFileName(refusal),
                              platform::Application::Instance()->Title());
    return false;
}

void PaletteWindow::UpdatePalBtn(int id)
{
    // update() only queues a repaint, and Qt merges repeated requests, so asking for all cells
    // after each click costs little.
    if (QWidget* cell = Item(id))
        cell->update();
}

void PaletteWindow::UpdatePaletteView()
{
    for (int id = kFirstCell; id <= kLastCell; ++id)
        UpdatePalBtn(id);
}

QColor PaletteWindow::CellColor(int id) const
{
    // Entries past a short colour table have no colour: black, as before any image.
    const uint32_t rgb = loaded_ ? image_.Color(id - kFirstCell).value_or(0) : 0;
    // fromRgb ignores the top byte and gives an opaque colour, so 0x00RRGGBB does not come out
    // transparent.
    return QColor::fromRgb(rgb);
}

void PaletteWindow::DrawButton(int id, QPainter& painter, QRect rect)
{
    const QColor color = CellColor(id);
    // An empty picked_ equals no id, so without a pick no cell gets a frame.
    if (loaded_ && picked_ == id) {
        // The whole cell is filled with the inverse and the colour painted over all but one pixel
        // at each side, which leaves the frame. A cell of (6, 0, 144) gets a frame of (249, 255,
        // 111).
        painter.fillRect(rect, QColor(255 - color.red(), 255 - color.green(), 255 - color.blue()));
        rect.adjust(1, 1, -1, -1);
    }
    painter.fillRect(rect, color);
}

// The first click stores the cell, the second one acts on it and clears it.
void PaletteWindow::OnCellClicked(int id)
{
    if (!loaded_)
        return;
    if (!picked_) {
        picked_ = id;
    } else {
        // A second click on the same cell only drops the pick, without a call to Swap.
        if (*picked_ != id)
            SwapColors(*picked_, id);
        // The pick is dropped after a refused swap too, so the next click starts a new pair.
        picked_.reset();
    }
    UpdatePaletteView();
}

void PaletteWindow::SwapColors(int first, int second)
{
    // Cells kFirstCell + 3 and kFirstCell + 20 ask for entries 3 and 20. With a 16-entry table
    // Swap returns false, having changed nothing, and the message gives the size.
    if (!image_.Swap(first - kFirstCell, second - kFirstCell))
        zErrorMessage(QStringLiteral("The image's colour table has only %1 entries.").arg(image_.TableEntries()));
}

// Needs no image, so its button is not tied to loaded_.
void PaletteWindow::OnHelp()
{
    platform::ShowMessage(Window(),
                          QStringLiteral("The first color in the palette\nis the transparency color.\n\nThe last color "
                                         "or few colors in\nthe palette are the shadow color(s).\n(I'm not sure about "
                                         "this part.)\n\nAll colors that you want the game\nto consider team colors "
                                         "should be\nplaced in one continuous section of\nthe palette (preferably "
                                         "starting at\nthe second space in the palette."),
                          QStringLiteral("Not very helpful help"));
}

} // namespace hueboard
