#pragma once
// What a window shows the user, read from its picture: the grey of its face and the picture
// beside an About box's texts.
#include <gtest/gtest.h>

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "platform/testing/scripted_modal_runner.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/services/resource_set.h"
#include "platform/ui/services/resources.h"

namespace platform::testing_support {

// The colour the widget paints at its bottom right corner, where the programs' windows and
// dialogs keep a margin clear of controls.
inline QColor CornerColour(QWidget& widget)
{
    const QImage picture = widget.grab().toImage();
    return picture.pixelColor(picture.width() - 2, picture.height() - 2);
}

// The picture the first label that holds one shows; null when none does.
inline QImage ShownPicture(QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            return label->pixmap().toImage();
        }
    }
    return {};
}

// The program's icon at the size of `picture`.
inline QImage ProgramIcon(const QImage& picture)
{
    return Resources::Icon(kProgramIcon).pixmap(picture.size()).toImage();
}

// One grey in the program: the main window's body, the pane on show beside it (null: none) and
// the About box that Help/About runs, captioned `about`; with `icon`, the box shows the program's
// icon.
inline void ExpectOneGreyAndTheAboutBox(ScriptedModalRunner& modal, FrameWindow& frame, QWidget& body, QWidget* pane,
                                        const QString& about, bool icon)
{
    const QColor face = CornerColour(body);
    if (pane) {
        EXPECT_EQ(CornerColour(*pane), face) << "the pane";
    }
    modal.Expect(about, [&](QDialog& box) {
        box.done(kIdOk);
        EXPECT_EQ(CornerColour(box), face) << "the About box";
        const QImage picture = ShownPicture(box);
        if (icon) {
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture, ProgramIcon(picture));
        }
    });
    EXPECT_TRUE(frame.SendCommand(cmd::kAppAbout));
}

} // namespace platform::testing_support
