#pragma once
// Window geometry is designed in twips (1/1440 inch); the windows are laid out
// at 15 twips a pixel (96 dpi logical).

#include <QRect>

namespace zen {

constexpr int kTwipsPerPixel = 15;

// Twips to pixels, to the nearest pixel.
constexpr int Twips(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// Pixels to twips.
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Pixels to twips held to the 16-bit signed range of the stored placements.
constexpr int PixelsToTwips16(int pixels) {
    const int twips = PixelsToTwips(pixels);
    return twips < -32768 ? -32768 : twips > 32767 ? 32767 : twips;
}

// A rectangle given in twips (left, top, width, height), in pixels.
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

} // namespace zen
