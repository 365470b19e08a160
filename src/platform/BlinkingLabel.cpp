/*
 * Paints a label from stored pictures where one matches its present look, and otherwise paints it
 * in full and queues the taking of a picture. That picture is rendered through the same
 * paintEvent(), with drawing_ set so that the inner paint neither looks one up nor queues another.
 */
#include "platform/BlinkingLabel.h"

#include <QEvent>
#include <QPainter>

namespace platform {

BlinkingLabel::BlinkingLabel(QWidget* parent) : QLabel(parent)
{
    // Every pixel is painted here: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor BlinkingLabel::backdrop() const
{
    return backdrop_.value_or(palette().color(QPalette::Window));
}

void BlinkingLabel::setBackdrop(const QColor& colour)
{
    // Compared with the colour in effect: asking for the palette's own colour while none is set
    // stores nothing, so the label goes on following its palette.
    if (backdrop() == colour)
        return;
    backdrop_ = colour;
    update();
}

BlinkingLabel::Look BlinkingLabel::currentLook() const
{
    return Look{size(), devicePixelRatioF(), text(), backdrop().rgba(), frameStyle(), int(alignment()), margin(), indent(),
                wordWrap()};
}

const QPixmap* BlinkingLabel::pictureOf(const Look& look) const
{
    for (const auto& [kept, picture] : looks_)
        if (kept == look)
            return &picture;
    return nullptr;
}

void BlinkingLabel::paintEvent(QPaintEvent* event)
{
    if (!drawing_) {
        if (const QPixmap* picture = pictureOf(currentLook())) {
            QPainter(this).drawPixmap(0, 0, *picture);
            return;
        }
        // A new look: painted as a label paints, and its picture is taken once
        // this paint is over (a widget cannot draw itself again inside its paint).
        if (!keepPending_) {
            keepPending_ = true;
            QMetaObject::invokeMethod(this, [this] { keepCurrentLook(); }, Qt::QueuedConnection);
        }
    }
    QPainter(this).fillRect(rect(), backdrop());
    QLabel::paintEvent(event);
}

void BlinkingLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::LayoutDirectionChange:
        looks_.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void BlinkingLabel::keepCurrentLook()
{
    // Cleared before the early return, or no later look could ever be queued. The look is read
    // now, so several changes since the paint yield one picture, of the latest.
    keepPending_ = false;
    const Look look = currentLook();
    if (pictureOf(look) || look.size.isEmpty())
        return;
    // A 200 by 20 label at scale 1.5 gets 300 by 30 pixels; the ratio set next makes it draw at
    // 200 by 20 again.
    QPixmap picture(look.size * look.scale);
    picture.setDevicePixelRatio(look.scale);
    drawing_ = true;
    render(&picture, QPoint(), QRegion(), RenderFlags());
    drawing_ = false;
    // Looks go in at the front and a lookup does not reorder them, so the one dropped is the
    // earliest taken, even if it was just shown.
    if (looks_.size() == kLooks)
        looks_.pop_back();
    looks_.emplace_front(look, picture);
}

} // namespace platform
