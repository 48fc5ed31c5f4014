#include "spritetools/spriteforge/header_editor.h"
#include "platform/ui/file_path.h"

#include "library/sprite.h"
#include "platform/core/safe_save.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/services.h"
#include "platform/ui/up_down.h"
#include "platform/ui/wait_cursor.h"
#include "spritetools/spriteforge/model/sheet_export.h"
#include "spritetools/spriteforge/model/sprite_folder.h"
#include "spritetools/spriteforge/spriteforge_ids.h"
#include "spritetools/spriteforge/sprite_texts.h"

#include <QLabel>
#include <QPainter>
#include <fstream>
#include <iterator>

namespace spriteforge {

namespace {

using namespace ids;

QRgb PaletteColour(const Sprite& sprite, int index)
{
    const auto* p = sprite.PaletteCopy();
    if (!p)
        return qRgb(0, 0, 0);
    const uint8_t* e = p->data() + 4 * index;
    return qRgb(e[2], e[1], e[0]);
}

} // namespace

HeaderEditor::HeaderEditor(std::string path, std::string previous, std::string next, std::function<void(int)> ended)
    : Dialog(*platform::Resources::Dialog(kHeaderDialog))
    , path_(std::move(path))
    , previous_(std::move(previous))
    , next_(std::move(next))
    , ended_(std::move(ended))
{
    Bind().Int(kEdAnimationTime, edit_.animationTime);
    Bind().Int(kEdSortAdjust, edit_.sortAdjust);
    Bind().Int(kEdPaletteStart, edit_.userPaletteStart);
    Bind().Int(kEdPaletteLength, edit_.userPaletteLength);
    Bind().Text(kEdName, edit_.name).MaxChars(15);
    Bind().Text(kEdInfo, edit_.info).MaxChars(47);
    Bind().ComboIndex(kEdBlitMode, edit_.blitMode);
    Bind().ComboIndex(kEdRowMeaning, edit_.rowMeaning);
    Bind().ComboIndex(kEdSortTransform, edit_.sortTransform);
    On(kEdPrevious, platform::Notification::kClicked, [this] { Finish(kPreviousFile); });
    On(kEdNext, platform::Notification::kClicked, [this] { Finish(kNextFile); });
    On(kEdDecompile, platform::Notification::kClicked, [this] { Decompile(); });
    On(kEdBackground, platform::Notification::kClicked, [this] {
        background_ = (background_ + 32) % 256;
        DrawPreview();
    });
    On(kEdShowPalette, platform::Notification::kClicked, [this] { DrawPreview(); });
    On(kEdFrame, platform::Notification::kChange, [this] { DrawPreview(); });
}

HeaderEditor::~HeaderEditor() = default;

void HeaderEditor::OnInitDialog()
{
    std::ifstream file(path_, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    sprite_ = std::make_unique<Sprite>(bytes, true);
    const auto header = Sprite::ReadHeader(bytes);
    loaded_ = header && sprite_->FrameCount() == header->frameCount && sprite_->PaletteCopy();
    edit_ = HeaderEdit::FromHeader(sprite_->Header());
    for (auto [id, items] :
         {std::pair{kEdBlitMode, &kBlitModes}, {kEdRowMeaning, &kRowMeanings}, {kEdSortTransform, &kSortTransforms}}) {
        if (auto* combo = ItemAs<platform::ComboBox>(id))
            for (const QString& s : *items)
                combo->AddString(s);
    }
    SetItemText(kEdPrevious, platform::DecodeFileName("Previous File " + SpriteFolder::FileName(previous_)));
    SetItemText(kEdNext, platform::DecodeFileName("Next File " + SpriteFolder::FileName(next_)));
    Dialog::OnInitDialog();
    SetItemText(kEdFrame, "0");
    if (auto* spin = ItemAs<platform::UpDown>(kEdFrameSpin))
        spin->SetRange(0, std::max(sprite_->FrameCount() - 1, 0));
    const SpriteHeader& h = sprite_->Header();
    SetItemText(kEdPath, platform::DecodeFileName(path_));
    SetItemText(kEdFrames, QString("Frames: %1").arg(h.frameCount));
    SetItemText(kEdRowsColumns, QString("Rows: %1  Cols: %2").arg(h.rows).arg(h.columns));
    SetItemText(kEdFrameSize, QString("Frame Size: %1x%2").arg(h.frameWidth).arg(h.frameHeight));
    SetItemText(kEdMaxSolid, QString("MaxSolidIndex: %1").arg(h.maxSolidIndex));
    SetItemText(kEdEmpty, "");
    if (QWidget* frame = Item(kEdPreview)) {
        view_ = new QLabel(frame);
        view_->setGeometry(frame->contentsRect());
        view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    StartTimer(1, 100);
    DrawPreview();
}

void HeaderEditor::DrawPreview()
{
    const QWidget* frame = Item(kEdPreview);
    if (!frame || !sprite_)
        return;
    const QSize size = frame->contentsRect().size();
    image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(qRgb(background_, background_, background_));
    const auto* showPalette = ItemAs<platform::CheckBox>(kEdShowPalette);
    if (showPalette && showPalette->GetCheck()) {
        QPainter painter(&image_);
        const int cw = (size.width() - 6) / 16, ch = (size.height() - 6) / 16;
        for (int i = 0; i < 256; ++i)
            painter.fillRect(4 + (i % 16) * cw, 4 + (i / 16) * ch, cw - 2, ch - 2, QColor(PaletteColour(*sprite_, i)));
    } else {
        // The frame field's digits only; the frame count itself and beyond draw nothing.
        QString digits;
        for (QChar c : ItemText(kEdFrame))
            if (c.isDigit())
                digits += c;
        const int frame = digits.left(9).toInt();
        SetItemText(kEdMouse,
                    QString("(%1, %2)").arg(mouse_.x() - size.width() / 2).arg(mouse_.y() - size.height() / 2));
        const SpriteHeader& h = sprite_->Header();
        if (frame < sprite_->FrameCount() && h.frameWidth > 0 && h.frameHeight > 0) {
            const int fw = h.frameWidth, fh = h.frameHeight;
            std::vector<uint8_t> cell(static_cast<size_t>(fw) * static_cast<size_t>(fh), 0);
            sprite_->DecodeFrame(cell, frame);
            const SpriteFrame& f = sprite_->Frames()[static_cast<size_t>(frame)];
            const int bw = std::abs(f.width), bh = std::abs(f.height);
            const int left = size.width() / 2 - fw / 2, top = size.height() / 2 - fh / 2;
            const bool raw = sprite_->IsRaw();
            for (int y = 0; y < bh; ++y)
                for (int x = 0; x < bw; ++x) {
                    const int sx = f.x + x, sy = f.y + y;
                    if (sx < 0 || sy < 0 || sx >= fw || sy >= fh)
                        continue;
                    const uint8_t v = cell[static_cast<size_t>(sy) * static_cast<size_t>(fw) + static_cast<size_t>(sx)];
                    const int dx = left + (f.width < 0 ? f.x + bw - 1 - x : sx);
                    const int dy = top + (f.height < 0 ? f.y + bh - 1 - y : sy);
                    if ((v != 0 || raw) && image_.rect().contains(dx, dy))
                        image_.setPixel(dx, dy, PaletteColour(*sprite_, v));
                }
        }
    }
    if (view_)
        view_->setPixmap(QPixmap::fromImage(image_));
}

void HeaderEditor::OnTimer(int id)
{
    if (id == 1)
        DrawPreview();
}

void HeaderEditor::OnMouseMove(const QPoint& p)
{
    if (const QWidget* frame = Item(kEdPreview))
        mouse_ = p - frame->geometry().topLeft();
}

bool HeaderEditor::SaveChanges()
{
    if (!UpdateData(true))
        return false;
    switch (edit_.SaveIfChanged(*sprite_, loaded_, path_)) {
    case HeaderEdit::Outcome::kWriteFailed: ShowError("The sprite file could not be written."); return false;
    case HeaderEdit::Outcome::kNotLoaded:
        ShowError("The sprite file could not be read, so the header changes are not saved.");
        return true;
    default: return true;
    }
}

void HeaderEditor::Finish(int code)
{
    if (code != 0 && !SaveChanges())
        return;
    if (ended_)
        ended_(code);
    EndDialog(code);
}

void HeaderEditor::OnOK()
{
    Finish(1);
}

void HeaderEditor::OnCancel()
{
    Finish(0);
}

void HeaderEditor::Decompile()
{
    std::vector<uint8_t> bmp;
    {
        platform::WaitCursor wait;
        bmp = SheetExport::Build(*sprite_);
    }
    std::string error;
    if (bmp.empty() ||
        !platform::SafeSave(SheetExport::OutputPath(path_),
                            std::string_view(reinterpret_cast<const char*>(bmp.data()), bmp.size()), &error)) {
        ShowError(bmp.empty() ? QString("The sprite's frames do not make a sheet.")
                              : QString("The BMP file could not be written."));
    } else {
        platform::ShowMessage(Window(), "CFS file decompiled, output file created", "Spriteforge (Complete)");
    }
    Finish(0);
}

} // namespace spriteforge
