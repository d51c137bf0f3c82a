// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start window: shown while the main menu is being made, at least 4 s.
// It is scaled as every window is (by the screen against 640 x 480) and
// centred on the screen; the version and the licence stand in the band
// below the picture.
#include <QWidget>

class TFSplash : public QWidget {
    Q_OBJECT
  public:
    explicit TFSplash(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 318;
    static constexpr int kClientHeight = 190;
    static QString Version() { return QStringLiteral("4.50"); }
    // The design rectangle of the picture.
    static QRect PictureRect() { return QRect(21, 13, 284, 148); }
    double Scale() const { return scale_; }
    // The picture as it is drawn, at the screen's device pixels.
    const QImage& Picture();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    QSize pictureSize_; // while the picture is still to be taken
    qreal ratio_ = 1.0; // the device pixels per pixel it is drawn for
    double scale_ = 1.0;
};

// The start window while it exists, else null.
extern TFSplash* FSplash;
