#include "platform/LabelLooks.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <deque>

namespace platform {
namespace {

struct Look {
    QSize size;
    qreal scale;
    QString text;
    QString font;
    int frame;
    int alignment;
    int margin;
    int indent;
    bool wordWrap;
    bool enabled;
    std::array<QRgb, QPalette::NColorRoles> colours;

    bool operator==(const Look&) const = default;
};

Look lookOf(const QLabel& label)
{
    Look look{label.size(), label.devicePixelRatioF(), label.text(), label.font().key(), label.frameStyle(),
              int(label.alignment()), label.margin(), label.indent(), label.wordWrap(), label.isEnabled(), {}};
    const QPalette& palette = label.palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        look.colours[role] = palette.color(palette.currentColorGroup(), QPalette::ColorRole(role)).rgba();
    return look;
}

class LookKeeper : public QObject {
public:
    explicit LookKeeper(QLabel& label) : QObject(&label), label_(label) { label.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A label that does not fill its background shows what lies beneath it:
        // no picture of its own would do.
        if (event->type() != QEvent::Paint || drawing_ || !label_.autoFillBackground())
            return false;
        if (const QPixmap* picture = pictureOf(lookOf(label_))) {
            QPainter(&label_).drawPixmap(0, 0, *picture);
            return true;
        }
        // A new look: the label paints itself, and its picture is taken once this
        // paint is over (a widget cannot draw itself again inside its own paint).
        if (!keepPending_) {
            keepPending_ = true;
            QMetaObject::invokeMethod(this, [this] { keepCurrentLook(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static constexpr std::size_t kLooks = 4; // two for a blink, and some room

    const QPixmap* pictureOf(const Look& look) const
    {
        for (const auto& [kept, picture] : looks_)
            if (kept == look)
                return &picture;
        return nullptr;
    }

    void keepCurrentLook()
    {
        keepPending_ = false;
        const Look look = lookOf(label_);
        if (pictureOf(look))
            return;
        // The label paints itself into the picture, its background included.
        QPixmap picture(look.size * look.scale);
        picture.setDevicePixelRatio(look.scale);
        drawing_ = true;
        label_.render(&picture);
        drawing_ = false;
        if (looks_.size() == kLooks)
            looks_.pop_back();
        looks_.emplace_front(look, picture);
    }

    QLabel& label_;
    std::deque<std::pair<Look, QPixmap>> looks_;
    bool drawing_ = false;
    bool keepPending_ = false;
};

} // namespace

void keepLooks(QLabel& label)
{
    new LookKeeper(label);
}

} // namespace platform
