#pragma once
// The start window: shown while the main menu is being made, at least 4 s.
#include <QWidget>

class TFSplash : public QWidget {
    Q_OBJECT
  public:
    explicit TFSplash(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 318;
    static constexpr int kClientHeight = 190;
    static QString Version() { return QStringLiteral("4.50"); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};

// The start window while it exists, else null.
extern TFSplash* FSplash;
