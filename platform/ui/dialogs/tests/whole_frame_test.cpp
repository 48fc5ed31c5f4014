#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <vector>

#include "platform/testing/ui_test.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/whole_frame.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/layout/dialog_measures.h"

namespace platform {
namespace {

class WholeFrameTest : public testing_support::UiTest {};

QImage Render(QWidget& host, qreal scale)
{
    QImage image((QSizeF(host.size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    host.render(&image);
    return image;
}

// Qt's own frame of the look, for the pixels at a scale of 1.
int QtFrameStyle(FrameLook look)
{
    switch (look) {
    case FrameLook::kBox: return QFrame::Box | QFrame::Plain;
    case FrameLook::kSunken: return QFrame::Panel | QFrame::Sunken;
    case FrameLook::kEtched: return QFrame::Box | QFrame::Sunken;
    case FrameLook::kNone: break;
    }
    return QFrame::NoFrame;
}

// A control of every kind the builder makes, alone and with each style a template can give it,
// at odd places and sizes so that their edges fall between device pixels at a fractional scale.
std::vector<ControlSpec> EveryKindInEveryStyle()
{
    std::vector<ControlSpec> controls;
    for (int kind = 0; kind <= int(ControlKind::kColumnBreak); ++kind) {
        for (int bit = -1; bit < 64; ++bit) {
            const uint64_t style = bit < 0 ? 0 : uint64_t(1) << bit;
            ControlSpec c = dlg::Control(ControlKind(kind), 100 + int(controls.size()), "", style);
            if (roles::IsMark(c) || c.Has(dlg::kHidden)) {
                continue;
            }
            const int n = int(controls.size());
            controls.push_back(c.At(3 + (n % 32) * 26 + n % 4, 3 + (n / 32) * 22 + n % 5, 19 + n % 3, 15 + n % 4));
        }
    }
    return controls;
}

// The frames kept whole: every control the builder makes that shows a frame shows its four edges
// at a fractional scale on its outermost device pixels, as at a scale of 1.
TEST_F(WholeFrameTest, EveryFramedControlShowsItsEdgesOnTheLastPixelsAtEveryScale)
{
    const std::vector<ControlSpec> controls = EveryKindInEveryStyle();
    const DialogTemplate every{1,           "Every", 3 + 32 * 26 + 6, 3 + int(controls.size() / 32 + 1) * 22 + 6,
                               dlg::kChild, controls};
    QWidget host;
    std::vector<QFrame*> framed;
    for (QWidget* made : DialogBuilder::Build(&host, every)) {
        auto* frame = qobject_cast<QFrame*>(made);
        if (frame && !frame->isHidden() &&
            (frame->frameShape() != QFrame::NoFrame || FrameLookOf(*frame) != FrameLook::kNone)) {
            framed.push_back(frame);
        }
    }
    host.show();
    ASSERT_GE(framed.size(), 20u) << "statics, pictures, swatches, lists, trees and edits in their frames";
    const QImage whole = Render(host, 1.0);
    for (const qreal scale : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(scale);
        const QImage image = Render(host, scale);
        for (const QFrame* frame : framed) {
            SCOPED_TRACE(testing::Message()
                         << frame->metaObject()->className() << " of entry " << DialogBuilder::EntryOf(frame));
            const QRect at(frame->mapTo(&host, QPoint(0, 0)), frame->size());
            // The middle of each side, at a scale of 1 and at this one.
            const QPoint mid = at.center();
            const QPoint sides[] = {
                {at.left(), mid.y()}, {at.right(), mid.y()}, {mid.x(), at.top()}, {mid.x(), at.bottom()}};
            const QRectF device(QPointF(at.topLeft()) * scale, QSizeF(at.size()) * scale);
            const int left = qRound(device.left()), top = qRound(device.top());
            const int right = qRound(device.right()) - 1, bottom = qRound(device.bottom()) - 1;
            const int midX = qRound(mid.x() * scale), midY = qRound(mid.y() * scale);
            const QPoint scaled[] = {{left, midY}, {right, midY}, {midX, top}, {midX, bottom}};
            for (int side = 0; side < 4; ++side) {
                EXPECT_EQ(image.pixelColor(scaled[side]), whole.pixelColor(sides[side])) << "side " << side;
            }
        }
    }
}

// At a scale of 1 each look is the frame Qt draws for it, pixel for pixel.
TEST_F(WholeFrameTest, AtScaleOneEachLookIsQtsOwnFrame)
{
    for (const FrameLook look : {FrameLook::kBox, FrameLook::kSunken, FrameLook::kEtched}) {
        SCOPED_TRACE(static_cast<int>(look));
        QWidget host;
        host.resize(60, 40);
        StaticText ours(QStringLiteral("Text"), false, &host);
        SetFrameLook(ours, look);
        ours.setGeometry(3, 4, 50, 30);
        QWidget qtHost;
        qtHost.resize(60, 40);
        QLabel theirs(QStringLiteral("Text"), &qtHost);
        theirs.setFrameStyle(QtFrameStyle(look));
        theirs.setGeometry(3, 4, 50, 30);
        // Also once the font changed: the text keeps the indent Qt's frame gives it.
        for (const qreal points : {0.0, 14.0}) {
            if (points > 0) {
                QFont font = ours.font();
                font.setPointSizeF(points);
                ours.setFont(font);
                theirs.setFont(font);
            }
            EXPECT_EQ(ours.contentsRect(), theirs.contentsRect());
            EXPECT_EQ(Render(host, 1.0), Render(qtHost, 1.0));
        }
    }
}

} // namespace
} // namespace platform
