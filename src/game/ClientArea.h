#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace game {

// The game's own 672 x 475 pixels under the window's menu bar: the photograph,
// drawn unscaled from the top-left corner and cut at the edges, under the form.
class ClientArea : public QWidget {
public:
    ClientArea(const QImage& background, QWidget* parent) : QWidget(parent), background_(background)
    {
        setObjectName("clientArea");
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, background_); }

private:
    const QImage& background_;
};

} // namespace game
