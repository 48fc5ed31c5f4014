/*
 * The base of the windows that show a document: it links a view to its document and frame and
 * turns Qt's scroll bar and mouse events into handlers that derived views override. A scroll bar
 * only asks. Its action reaches OnVScroll or OnHScroll with the proposed position, and the bar
 * stays put until the view calls SetScrollPos. Bars come into being with the first ShowScrollBar,
 * and until then setting their range or position does nothing.
 */
#include "platform/ui/view.h"

#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/document.h"
#include "platform/ui/frame.h"
#include "platform/ui/mouse_capture.h"

namespace platform {

namespace {

// What the toolkit's slider actions are in the view's terms; nothing for the others.
bool CodeOf(int action, ScrollCode* code)
{
    // On a false answer *code is left unset, so the caller must test the answer first.
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: *code = ScrollCode::kLineUp; return true;
    case QAbstractSlider::SliderSingleStepAdd: *code = ScrollCode::kLineDown; return true;
    case QAbstractSlider::SliderPageStepSub: *code = ScrollCode::kPageUp; return true;
    case QAbstractSlider::SliderPageStepAdd: *code = ScrollCode::kPageDown; return true;
    case QAbstractSlider::SliderMove: *code = ScrollCode::kThumbTrack; return true;
    case QAbstractSlider::SliderToMinimum: *code = ScrollCode::kTop; return true;
    case QAbstractSlider::SliderToMaximum: *code = ScrollCode::kBottom; return true;
    default: return false;
    }
}

} // namespace

View::View(QWidget* parent) : QWidget(parent)
{
    // Mouse moves arrive with no button held too, as the cursor and status texts need.
    setMouseTracking(true);
}

View::~View()
{
    // The document must not be left with a pointer to a destroyed view.
    if (document_) {
        document_->RemoveView(this);
    }
}

Document* View::GetDocument() const
{
    return document_;
}

// Only stores the pointer; it neither adds the view to the document nor leaves an earlier one.
void View::AttachDocument(Document* document)
{
    document_ = document;
}

// Climbs the parents to the nearest frame; null when the view sits in none.
Frame* View::GetParentFrame() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (Frame* frame = dynamic_cast<Frame*>(w)) {
            return frame;
        }
    }
    return nullptr;
}

void View::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

// Ignores sender and hint and schedules a repaint of the whole view.
void View::OnUpdate(View*, long)
{
    update();
}

void View::OnActivateView(bool, View*, View*)
{
}

void View::AppendRoute(std::vector<CommandTarget*>& route)
{
    // The view comes before its document, so it stands first in the route for commands.
    route.push_back(this);
    if (document_) {
        document_->AppendRoute(route);
    }
}

QScrollBar* View::MakeScrollBar(Qt::Orientation orientation)
{
    auto* bar = new QScrollBar(orientation, this);
    bar->setRange(0, 0);
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, orientation](int action) {
        ScrollCode code;
        if (!CodeOf(action, &code)) {
            return;
        }
        // Qt sends actionTriggered when the slider position is already set but the value is not.
        // The proposal can thus be read here and taken back.
        int proposed = bar->sliderPosition();
        // The bar moves only where the view puts it.
        bar->setSliderPosition(bar->value());
        if (orientation == Qt::Vertical) {
            OnVScroll(code, proposed);
        } else {
            OnHScroll(code, proposed);
        }
    });
    return bar;
}

void View::ShowScrollBar(Qt::Orientation orientation, bool show)
{
    // A reference to the member, so that the bar made below is stored in it.
    QScrollBar*& bar = orientation == Qt::Vertical ? vbar_ : hbar_;
    if (show && !bar) {
        bar = MakeScrollBar(orientation);
    }
    if (bar) {
        bar->setVisible(show);
    }
    // Placed again after each change, as one bar's visibility alters the room for the other.
    PlaceScrollBars();
}

QScrollBar* View::ScrollBar(Qt::Orientation orientation) const
{
    return orientation == Qt::Vertical ? vbar_ : hbar_;
}

void View::SetScrollInfo(Qt::Orientation orientation, int min, int max, int page)
{
    QScrollBar* bar = ScrollBar(orientation);
    if (!bar) {
        return;
    }
    // max is the last unit itself, not one past it. With 0 to 99 and a page of 10 the last
    // position is 90, which shows 90 to 99; a page larger than the range leaves only min.
    int last = page > 0 ? std::max(min, max - page + 1) : std::max(min, max);
    bar->setRange(min, last);
    bar->setPageStep(std::max(page, 1));
    bar->setSingleStep(1);
}

void View::SetScrollPos(Qt::Orientation orientation, int position)
{
    if (QScrollBar* bar = ScrollBar(orientation)) {
        // Qt clamps the value to the range, so SetScrollInfo has to come first. Setting it
        // triggers no action, so the scroll handlers are not called again.
        bar->setValue(position);
    }
}

int View::GetScrollPos(Qt::Orientation orientation) const
{
    QScrollBar* bar = ScrollBar(orientation);
    return bar ? bar->value() : 0;
}

QRect View::ClientRect() const
{
    QRect r = rect();
    // isHidden, unlike isVisible, counts a bar as shown even before the view itself is on screen.
    if (vbar_ && !vbar_->isHidden()) {
        r.setRight(r.right() - vbar_->sizeHint().width());
    }
    if (hbar_ && !hbar_->isHidden()) {
        r.setBottom(r.bottom() - hbar_->sizeHint().height());
    }
    return r;
}

void View::PlaceScrollBars()
{
    QRect client = ClientRect();
    if (vbar_ && !vbar_->isHidden()) {
        // The bar takes the strip that ClientRect left free: in a view 200 wide with a bar of 16
        // it starts at 184. With both bars shown, the corner between them stays empty.
        vbar_->setGeometry(client.right() + 1, 0, width() - client.width(), client.height());
    }
    if (hbar_ && !hbar_->isHidden()) {
        hbar_->setGeometry(0, client.bottom() + 1, client.width(), height() - client.height());
    }
}

void View::resizeEvent(QResizeEvent* event)
{
    PlaceScrollBars();
    QWidget::resizeEvent(event);
}

void View::OnVScroll(ScrollCode, int)
{
}

void View::OnHScroll(ScrollCode, int)
{
}

// False means that the view chose no cursor; UpdateCursor then goes back to the inherited one.
bool View::OnSetCursor(const QPoint&)
{
    return false;
}

void View::SetViewCursor(const QCursor& cursor)
{
    setCursor(cursor);
}

void View::UpdateCursor(const QPoint& position)
{
    // While the view holds the mouse, the cursor stays as the drag set it.
    if (HasCapture()) {
        return;
    }
    if (!OnSetCursor(position)) {
        unsetCursor();
    }
}

bool View::event(QEvent* event)
{
    // Done here and not in the mouse handlers, so a derived view that overrides those still gets
    // its cursor updated.
    if (event->type() == QEvent::MouseMove) {
        UpdateCursor(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::Enter) {
        UpdateCursor(mapFromGlobal(QCursor::pos()));
    }
    return QWidget::event(event);
}

void View::SetCapture()
{
    MouseCapture::Set(this);
}

void View::ReleaseCapture()
{
    // Releases only the view's own capture; one held by another widget stays.
    if (HasCapture()) {
        MouseCapture::Release();
    }
}

bool View::HasCapture() const
{
    return MouseCapture::Owner() == this;
}

} // namespace platform
