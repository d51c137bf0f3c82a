#include <QApplication>

#include "app/hub.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FMuziek = new TFMuziek;
    return 0;
}
