/*
 * Overloads that GoogleTest finds by argument-dependent lookup when it prints a value; they stay
 * in the global namespace because the Qt types live there.
 */
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure messages for the Qt types the tests compare.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{' << list.join(", ").toStdString() << '}';
}

inline void PrintTo(const QImage& image, std::ostream* out)
{
    *out << "QImage " << image.width() << 'x' << image.height();
    // A null image has no centre pixel to read. A 4x3 image samples (2, 1), where opaque red
    // prints as ffff0000; std::dec then restores the stream for later numbers.
    if (!image.isNull())
        *out << " centre #" << std::hex << image.pixel(image.width() / 2, image.height() / 2) << std::dec;
}

inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

// QRect(5, 6, 10, 20) prints as 10x20+5+6.
inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << 'x' << rect.height() << '+' << rect.x() << '+' << rect.y();
}

inline void PrintTo(const QRegion& region, std::ostream* out)
{
    *out << '{';
    for (const QRect& rect : region) {
        PrintTo(rect, out);
        *out << ' ';
    }
    *out << '}';
}
