#include "game/ControlFactory.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <stdexcept>

#include "platform/OutlineShape.h"
#include "platform/Surface.h"

namespace game {
namespace {

int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QString text(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

void installFontSubstitutes()
{
    // Faces the layout was drawn with, mapped to metric-compatible ones found on Linux.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
}

QLabel* makeLabel(const ControlSpec& spec, QWidget* container)
{
    auto* label = new QLabel(text(spec.text), container);
    label->setTextFormat(Qt::PlainText); // peer names end up in labels
    label->setAlignment((spec.flags & Centred) ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
    if (spec.flags & Border)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

} // namespace

ControlFactory::ControlFactory(QWidget* window) : window_(window)
{
    installFontSubstitutes();
}

QRect ControlFactory::pixelGeometry(const ControlSpec& spec)
{
    if (spec.flags & Pixels)
        return QRect(int(spec.left), int(spec.top), int(spec.width), int(spec.height));
    return QRect(toPixels(spec.left), toPixels(spec.top), toPixels(spec.width), toPixels(spec.height));
}

QColor ControlFactory::colour(Colour value, const QPalette& system)
{
    if (value == kSystemWindow)
        return system.color(QPalette::Base);
    if (value == kSystemText)
        return system.color(QPalette::WindowText);
    // &H00BBGGRR&: red in the lowest byte.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont ControlFactory::font(const Font& spec)
{
    QFont font(text(spec.face));
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    font.setBold(spec.bold);
    return font;
}

std::map<QString, QWidget*> ControlFactory::build(std::span<const ControlSpec> table)
{
    std::map<QString, QWidget*> controls{{"frmMain", window_}};
    for (const ControlSpec& spec : table) {
        auto container = controls.find(text(spec.container));
        if (container == controls.end())
            throw std::logic_error("container listed after its child: " + std::string(spec.name));
        QWidget* widget = create(spec, container->second);
        widget->setObjectName(text(spec.name));
        style(widget, spec);
        controls.emplace(text(spec.name), widget);
    }
    return controls;
}

QWidget* ControlFactory::create(const ControlSpec& spec, QWidget* container)
{
    const QRect geometry = pixelGeometry(spec);
    const QPalette& system = QApplication::palette();
    switch (spec.kind) {
    case Kind::Frame: {
        auto* frame = new QFrame(container);
        if (spec.flags & Border)
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return frame;
    }
    case Kind::Label:
        return makeLabel(spec, container);
    case Kind::Option: {
        auto* option = new QRadioButton(text(spec.text), container);
        option->setChecked(spec.flags & Checked);
        return option;
    }
    case Kind::Button:
        return new QPushButton(text(spec.text), container);
    case Kind::TextLine: {
        auto* line = new QLineEdit(container);
        if (spec.maxLength > 0)
            line->setMaxLength(spec.maxLength);
        return line;
    }
    case Kind::TextLog: {
        auto* log = new QPlainTextEdit(container);
        log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return log;
    }
    case Kind::Surface: {
        const QSize area = geometry.size() - QSize(2 * platform::Surface::kFrame, 2 * platform::Surface::kFrame);
        return new platform::Surface(area, colour(spec.background, system), container);
    }
    case Kind::Picture: {
        auto* picture = new QLabel(container);
        if (spec.flags & Border)
            picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return picture;
    }
    case Kind::Outline:
        return new platform::OutlineShape(spec.lineWidth, colour(spec.foreground, system), container);
    }
    throw std::logic_error("unknown control kind");
}

void ControlFactory::style(QWidget* widget, const ControlSpec& spec)
{
    const QPalette& system = QApplication::palette();
    if (spec.kind != Kind::Surface)
        widget->setGeometry(pixelGeometry(spec));
    else
        widget->move(pixelGeometry(spec).topLeft());
    widget->setFont(font(spec.font));

    QPalette palette = widget->palette();
    if (spec.background != kNone && spec.kind != Kind::Outline) {
        const QColor background = colour(spec.background, system);
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Button, background);
        widget->setAutoFillBackground(true);
    }
    if (spec.foreground != kNone && spec.kind != Kind::Outline) {
        const QColor foreground = colour(spec.foreground, system);
        palette.setColor(QPalette::WindowText, foreground);
        palette.setColor(QPalette::Text, foreground);
        palette.setColor(QPalette::ButtonText, foreground);
    }
    widget->setPalette(palette);

    if (auto* label = qobject_cast<QLabel*>(widget); label && (spec.flags & AutoSize))
        label->adjustSize();
    // The substitute face runs a little wider than the one the layout was drawn
    // with; an option's caption may overhang its box rather than be cut off.
    if (spec.kind == Kind::Option && widget->sizeHint().width() > widget->width())
        widget->resize(widget->sizeHint().width(), widget->height());
    widget->setEnabled(!(spec.flags & Disabled));
    widget->setVisible(!(spec.flags & Hidden));
}

} // namespace game
