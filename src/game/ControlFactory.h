#pragma once

#include <QString>
#include <QWidget>
#include <map>

#include "game/ControlTable.h"

namespace game {

// Builds the controls of the table onto the window, in table order.
class ControlFactory {
public:
    explicit ControlFactory(QWidget* window);

    std::map<QString, QWidget*> build(std::span<const ControlSpec> table);

    static QRect pixelGeometry(const ControlSpec& row);
    static QColor colour(Colour value, const QPalette& system);
    static QFont font(const Font& wanted);

private:
    QWidget* create(const ControlSpec& row, QWidget* container);
    void style(QWidget* widget, const ControlSpec& row);

    QWidget* window_;
};

} // namespace game
