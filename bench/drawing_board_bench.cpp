// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing board's work per mouse event on the largest sheet: the window
// maximised on a 4K screen (3840 x 2160, scale 4.5, a sheet of 2137 x 1723).
// A preview move of a rectangle or an ellipse that spans the whole sheet
// (the old outline drawn again, the new one drawn), and an area fill of the
// whole white sheet, each as the mouse events deliver them to the window.
#include <benchmark/benchmark.h>

#include <QMouseEvent>

#include "activities/drawing_board/drawing_board.h"
#include "bench_application.h"
#include "platform/base/waits.h"
#include "services/hub.h"

namespace {

void application() {
    static const bool ready = [] {
        EnsureBenchApplicationOn4kScreen();
        BenchHub();
        return true;
    }();
    (void)ready;
}

struct Board {
    TFOptie3* window = new TFOptie3(nullptr, BenchHub().Env());
    QWidget* sheet;

    Board() {
        window->show();
        while (window->SelectedTool() == TFOptie3::Tool::None)
            ProcessMessages();
        sheet = window->findChild<QWidget*>(QStringLiteral("Plaat"));
    }
    ~Board() { delete window; }

    void send(QEvent::Type type, QPoint p) {
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, p, sheet->mapToGlobal(p),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(sheet, &e);
    }
    void click(QPoint p) {
        send(QEvent::MouseButtonPress, p);
        send(QEvent::MouseButtonRelease, p);
    }
    void clickControl(const char* icon) {
        QWidget* w = window->findChild<QWidget*>(QLatin1String(icon));
        const QPoint c = w->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, c, w->mapToGlobal(c), Qt::LeftButton,
                          Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, c, w->mapToGlobal(c), Qt::LeftButton,
                            Qt::NoButton, {});
        QCoreApplication::sendEvent(w, &press);
        QCoreApplication::sendEvent(w, &release);
    }
};

// One move of a figure's preview between two corners that span the sheet.
void PreviewMove(benchmark::State& state, const char* icon) {
    application();
    Board board;
    board.clickControl(icon);
    const QPoint a(2, 2);
    const QPoint far[2] = {QPoint(board.sheet->width() - 3, board.sheet->height() - 3),
                           QPoint(board.sheet->width() - 9, board.sheet->height() - 7)};
    board.click(a);
    board.send(QEvent::MouseMove, a);
    board.send(QEvent::MouseMove, far[0]);
    int k = 0;
    for (auto _ : state)
        board.send(QEvent::MouseMove, far[++k & 1]);
    state.counters["sheet_px"] = double(board.sheet->width()) * board.sheet->height();
}
BENCHMARK_CAPTURE(PreviewMove, rectangle, "ImgVierkantZ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PreviewMove, ellipse, "imgcirkelz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PreviewMove, line, "ImgLijn")->Unit(benchmark::kMillisecond);

// An area fill of the whole sheet, in two colours by turns (each click also
// takes the undo snapshot).
void AreaFill(benchmark::State& state) {
    application();
    Board board;
    board.clickControl("imgtover");
    const char* colours[2] = {"btn1", "btn3"};
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        board.clickControl(colours[++k & 1]);
        board.clickControl("imgtover");
        state.ResumeTiming();
        board.click(QPoint(5, 5));
    }
}
BENCHMARK(AreaFill)->Unit(benchmark::kMillisecond);

} // namespace
