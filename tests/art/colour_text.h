#pragma once

#include <QImage>
#include <QRgb>

#include <set>
#include <string>

namespace plovant::art::test {

// "(r, g, b)" or "(r, g, b, a)", so a failed pixel reads as a colour.
inline std::string colourText(QRgb colour)
{
    std::string text = "(" + std::to_string(qRed(colour)) + ", " + std::to_string(qGreen(colour)) + ", "
        + std::to_string(qBlue(colour));
    if (qAlpha(colour) != 255)
        text += ", " + std::to_string(qAlpha(colour));
    return text + ")";
}

inline std::set<QRgb> coloursOf(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::set<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    }
    return colours;
}

} // namespace plovant::art::test
