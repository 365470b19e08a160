/*
 * Builds a window's widgets from a table of rows. build() takes the rows in order: create() makes
 * the widget for the row's kind, style() gives it its place, font, colours and state, and a map by
 * name then holds it so that later rows can use it as their container. A container must therefore
 * stand before its children in the table. The static helpers turn the table's units, colours and
 * fonts into Qt's.
 */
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
    // Rounds to the nearest pixel, where a plain cast would drop the fraction and shift controls
    // up and left.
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

QLabel* makeLabel(const ControlSpec& row, QWidget* container)
{
    auto* label = new QLabel(text(row.text), container);
    label->setTextFormat(Qt::PlainText); // peer names end up in labels
    label->setAlignment((row.flags & Centred) ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
    if (row.flags & Border)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

} // namespace

ControlFactory::ControlFactory(QWidget* window) : window_(window)
{
    // Comes before any font is set, so the window's font can already use the substitutes.
    installFontSubstitutes();
    // Every control gets its own font, but a text control lays out its text as it
    // is made, in the font it inherits: from the window, the dialog face, so that
    // no other face is loaded for nothing. Boxes are windows and keep their own.
    window_->setFont(font(kDialogFont));
}

QRect ControlFactory::pixelGeometry(const ControlSpec& row)
{
    // Rows flagged Pixels are taken as they are, cut to whole numbers; the others are in twips and
    // get rounded.
    if (row.flags & Pixels)
        return QRect(int(row.left), int(row.top), int(row.width), int(row.height));
    return QRect(toPixels(row.left), toPixels(row.top), toPixels(row.width), toPixels(row.height));
}

// The two system values are tested first, as they stand for palette entries and not for red, green
// and blue. Any other value is split into bytes: 0x0080FF gives red 255, green 128, blue 0.
QColor ControlFactory::colour(Colour value, const QPalette& system)
{
    if (value == kSystemWindow)
        return system.color(QPalette::Base);
    if (value == kSystemText)
        return system.color(QPalette::WindowText);
    // &H00BBGGRR&: red in the lowest byte.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont ControlFactory::font(const Font& wanted)
{
    QFont font(text(wanted.face));
    // Points become pixels at a fixed 96 to the inch, so text keeps its proportion to the pixel
    // layout on any screen: 8 points is 10.67, rounded to 11.
    font.setPixelSize(static_cast<int>(std::lround(wanted.points * 96.0 / 72.0)));
    font.setBold(wanted.bold);
    return font;
}

std::map<QString, QWidget*> ControlFactory::build(std::span<const ControlSpec> table)
{
    // The window is entered first, so that top-level rows can name MainWindow as their container.
    std::map<QString, QWidget*> controls{{"MainWindow", window_}};
    for (const ControlSpec& row : table) {
        auto container = controls.find(text(row.container));
        if (container == controls.end())
            throw std::logic_error("container listed after its child: " + std::string(row.name));
        // The container becomes the Qt parent and so owns the widget; the map only points to it.
        QWidget* widget = create(row, container->second);
        widget->setObjectName(text(row.name));
        style(widget, row);
        // If two rows share a name, both widgets are made but the map keeps the first.
        controls.emplace(text(row.name), widget);
    }
    return controls;
}

QWidget* ControlFactory::create(const ControlSpec& row, QWidget* container)
{
    const QRect geometry = pixelGeometry(row);
    const QPalette& system = QApplication::palette();
    switch (row.kind) {
    case Kind::Frame: {
        auto* frame = new QFrame(container);
        if (row.flags & Border)
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return frame;
    }
    case Kind::Label:
        return makeLabel(row, container);
    case Kind::Option: {
        auto* option = new QRadioButton(text(row.text), container);
        // Qt makes radio buttons with the same parent exclusive, so the container decides which
        // options form a group.
        option->setChecked(row.flags & Checked);
        return option;
    }
    case Kind::Button:
        return new QPushButton(text(row.text), container);
    case Kind::TextLine: {
        auto* line = new QLineEdit(container);
        // Zero leaves the line at Qt's own default limit.
        if (row.maxLength > 0)
            line->setMaxLength(row.maxLength);
        return line;
    }
    case Kind::TextLog: {
        auto* log = new QPlainTextEdit(container);
        log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return log;
    }
    case Kind::Surface: {
        // The table gives the outer size while a Surface is made from its drawing area, so the
        // frame comes off both sides: 100 pixels with a frame of 2 would leave 96.
        const QSize area = geometry.size() - QSize(2 * platform::Surface::kFrame, 2 * platform::Surface::kFrame);
        return new platform::Surface(area, colour(row.background, system), container);
    }
    case Kind::Picture: {
        auto* picture = new QLabel(container);
        if (row.flags & Border)
            picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return picture;
    }
    case Kind::Outline: {
        auto* outline = new platform::OutlineShape(container);
        outline->setLineWidth(row.lineWidth);
        outline->setLineColour(colour(row.foreground, system));
        return outline;
    }
    }
    // Each case above returns, so only a kind without a case gets here.
    throw std::logic_error("unknown control kind");
}

void ControlFactory::style(QWidget* widget, const ControlSpec& row)
{
    const QPalette& system = QApplication::palette();
    // A Surface was given its size in create(), so it is only moved into place.
    if (row.kind != Kind::Surface)
        widget->setGeometry(pixelGeometry(row));
    else
        widget->move(pixelGeometry(row).topLeft());
    // Set before the size adjustments below, which measure the text in this font.
    widget->setFont(font(row.font));

    QPalette palette = widget->palette();
    // Starts from the widget's own palette, so a row without a colour keeps the inherited one. An
    // Outline is left out because create() has already set its line colour.
    if (row.background != kNone && row.kind != Kind::Outline) {
        const QColor background = colour(row.background, system);
        // Different widgets paint their background from different roles: labels and frames from
        // Window, text fields from Base, buttons from Button. Setting all three lets one table
        // colour serve every kind.
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Button, background);
        // Without this a label or frame would let its parent show through instead of painting the
        // background.
        widget->setAutoFillBackground(true);
    }
    if (row.foreground != kNone && row.kind != Kind::Outline) {
        const QColor foreground = colour(row.foreground, system);
        palette.setColor(QPalette::WindowText, foreground);
        palette.setColor(QPalette::Text, foreground);
        palette.setColor(QPalette::ButtonText, foreground);
    }
    widget->setPalette(palette);

    // Replaces the table's size with the one the text needs; the top-left corner stays.
    if (auto* label = qobject_cast<QLabel*>(widget); label && (row.flags & AutoSize))
        label->adjustSize();
    // The substitute face runs a little wider than the one the layout was drawn
    // with; an option's caption may overhang its box rather than be cut off.
    if (row.kind == Kind::Option && widget->sizeHint().width() > widget->width())
        widget->resize(widget->sizeHint().width(), widget->height());
    widget->setEnabled(!(row.flags & Disabled));
    // Visibility is set outright because Qt keeps a child added to a window already on screen
    // hidden until it is shown.
    widget->setVisible(!(row.flags & Hidden));
}

} // namespace game
