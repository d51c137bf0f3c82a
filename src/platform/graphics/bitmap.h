// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture in memory: a QImage in Format_RGB32 with a Canvas to draw on.
#include <QImage>
#include <QString>
#include <functional>
#include <stdexcept>

#include "platform/graphics/canvas.h"
#include "platform/graphics/tcolor.h"

// A missing or invalid bitmap file (or resource).
class EBitmapError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Bitmap {
  public:
    Bitmap();
    Bitmap(int width, int height, TColor fill = clWhite);
    // Copies share the pixels until one is drawn on; the canvas settings and
    // the change callback stay with each object.
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other); // as Assign
    ~Bitmap() = default;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull() || Width() == 0 || Height() == 0; }

    // Keeps the pixels that still fit; new pixels are white.
    void SetSize(int width, int height);
    // A BMP file (1, 4, 8, 16, 24 or 32 bits per pixel, also from a ":/"
    // resource). Throws EBitmapError for a missing or invalid file and leaves
    // the bitmap unchanged then.
    void LoadFromFile(const QString& path);
    // Takes over the other bitmap's pixels and size.
    void Assign(const Bitmap& other);

    Canvas& GetCanvas() { return canvas_; }
    const Canvas& GetCanvas() const { return canvas_; }
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

    // Every drawing operation of the canvas calls Changed() afterwards, so a
    // control that shows the bitmap repaints.
    void SetOnChange(std::function<void()> f) { onChange_ = std::move(f); }
    void Changed();

  private:
    QImage image_;
    Canvas canvas_;
    std::function<void()> onChange_;
};
