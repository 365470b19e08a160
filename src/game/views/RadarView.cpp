/*
 * Draws the scope's picture once when built, then lets a timer tick the sweep on it from
 * startSweeping until stop or hide.
 */
#include "game/views/RadarView.h"

#include <QPainter>

#include "gfx/PictureSet.h"
#include "platform/Lifetime.h"
#include "platform/Surface.h"
#include "platform/Timer.h"

namespace game {

RadarView::RadarView(platform::Surface& scope, const gfx::PictureSet& pictures, const platform::Lifetime& lifetime,
                     QObject* parent)
    : QObject(parent), scope_(scope), pictures_(pictures)
{
    {
        // The block ends the painter, and with it the drawing on the image, before the surface is
        // refreshed.
        QPainter painter(&scope_.image());
        painter.drawImage(0, 0, pictures_.radarScope);
    }
    scope_.refresh();
    // The callback holds lifetime by reference, so that object must outlive the timer.
    timer_ = new platform::Timer(100, false, [this, &lifetime] {
        if (!lifetime.ending())
            sweep_.tick(scope_, pictures_);
    }, this);
    timer_->setObjectName("radarTimer"); // tests find it as they find the controls
}

void RadarView::startSweeping()
{
    timer_->setEnabled(true);
    scope_.show();
}

void RadarView::stop()
{
    timer_->setEnabled(false);
}

void RadarView::hide()
{
    stop();
    scope_.hide();
}

} // namespace game
