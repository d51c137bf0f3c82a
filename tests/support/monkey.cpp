// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/monkey.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <malloc.h>
#include <random>

#include "app/activity_frame.h"
#include "app/help_viewer.h"
#include "app/main_menu.h"
#include "platform/widgets/controls/speed_button.h"
#include "platform/widgets/controls/spin_button.h"
#include "services/hub.h"
#include "support/printed_pdf.h"
#include "support/test_services.h"

#if defined(__SANITIZE_ADDRESS__)
#define SMODDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SMODDER_ASAN 1
#endif
#endif
#ifdef SMODDER_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace testsupport {

qint64 LiveHeapBytesNow() {
#ifdef SMODDER_ASAN
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<qint64>(m.uordblks + m.hblkhd);
#endif
}

namespace {

// Mouse and key events handed to the window system one at a time. Unlike
// QTest's functions these do not process the pending events afterwards, so
// the monkey's next step runs from the event loop, never inside its own.
class EventSender {
  public:
    void Press(QWindow* w, Qt::MouseButton b, QPoint p) {
        mouse(w, QEvent::MouseButtonPress, b, p);
    }
    void Release(QWindow* w, Qt::MouseButton b, QPoint p) {
        mouse(w, QEvent::MouseButtonRelease, b, p);
    }
    void Move(QWindow* w, QPoint p) { mouse(w, QEvent::MouseMove, Qt::NoButton, p); }
    void Click(QWindow* w, Qt::MouseButton b, QPoint p) {
        QPointer<QWindow> guard(w);
        Press(w, b, p);
        if (guard)
            Release(w, b, p);
        time_ += 600; // the next press is no double click
    }
    void DoubleClick(QWindow* w, Qt::MouseButton b, QPoint p) {
        QPointer<QWindow> guard(w);
        Press(w, b, p);
        for (QEvent::Type t :
             {QEvent::MouseButtonRelease, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            if (guard)
                mouse(w, t, b, p);
        time_ += 600;
    }
    void Key(QWindow* w, Qt::Key key, const QString& text) {
        if (!w->isVisible())
            return;
        QPointer<QWindow> guard(w);
        qt_handleKeyEvent(w, QEvent::KeyPress, key, Qt::NoModifier, text);
        if (guard)
            qt_handleKeyEvent(w, QEvent::KeyRelease, key, Qt::NoModifier, text);
    }

  private:
    void mouse(QWindow* w, QEvent::Type type, Qt::MouseButton b, QPoint p) {
        if (!w->isVisible())
            return; // the window system sends nothing to a hidden window
        if (type == QEvent::MouseButtonPress)
            buttons_ |= b;
        else if (type == QEvent::MouseButtonRelease)
            buttons_ &= ~b;
        time_ += 20;
        qt_handleMouseEvent(w, p, w->mapToGlobal(p), buttons_, b, type, Qt::NoModifier, time_);
    }

    Qt::MouseButtons buttons_;
    int time_ = 0;
};

class Monkey : public QObject {
  public:
    explicit Monkey(const MonkeyRun& run)
        : rng_(run.seed), eventsLeft_(run.events), afterRound_(run.afterRound),
          activities_(run.activities) {
        if (run.minutes > 0)
            deadline_.setRemainingTime(qint64(run.minutes * 60000));
    }

    // Runs until every event is sent and the last activity closed, or a
    // fault is found. Returns the fault, empty when none.
    QString Run() {
        startProgram();
        QTimer::singleShot(0, this, [this] { step(); });
        loop_.exec();
        stopProgram();
        return fault_;
    }

    int Sent() const { return sent_; }
    int Rounds() const { return rounds_; }
    int Restarts() const { return restarts_; }
    const std::vector<qint64>& Heap() const { return heap_; }

  private:
    enum class Phase { Open, Play, Close };

    int random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void startProgram() {
        hub_ = new TFMuziek(testsupport::TestBoxes(), testsupport::TestClock());
        menu_ = new TSmodMenu(*hub_, 0, activities_);
        menu_->show();
    }
    // The old menu and hub go once their handlers have returned.
    void restartProgram() {
        if (menu_)
            menu_->deleteLater();
        hub_->deleteLater();
        startProgram();
    }
    void stopProgram() {
        delete menu_.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete hub_;
        hub_ = nullptr;
    }

    void fail(const QString& what) {
        if (fault_.isEmpty())
            fault_ = what;
        loop_.quit();
    }

    // One step of the run. The next step is asked for first: when this one
    // opens a modal window, the steps go on inside its event loop.
    void step() {
        if (!fault_.isEmpty() || done_)
            return;
        QTimer::singleShot(0, this, [this] { step(); });
        // Steps run inside the program's own event loops (modal windows,
        // waits). A round starts and ends, and the program restarts, only
        // when no handler of the program is left on the stack.
        ++depth_;
        const auto leave = qScopeGuard([this] { --depth_; });
        if (depth_ > 1 && phase_ != Phase::Play) {
            if (closeOneWindow() && closeClock_.elapsed() > 10000)
                fail(QStringLiteral("a handler does not return after its window closed"));
            return;
        }
        if ((!menu_ || !menu_->isVisible()) && depth_ == 1) {
            // The menu's stop was confirmed: the program ended; start it again.
            ++restarts_;
            restartProgram();
            phase_ = Phase::Open;
            return;
        }
        switch (phase_) {
        case Phase::Open:
            // What the last activity left open (a box, a menu) goes first.
            if (closeOneWindow())
                openActivity();
            return;
        case Phase::Play:
            if (!window_)
                window_ = ActivityWindow(activity_);
            if (playLeft_-- > 0 && eventsLeft_ > 0) {
                randomEvent();
                return;
            }
            phase_ = Phase::Close;
            return;
        case Phase::Close:
            if (closeOneWindow())
                endRound();
            return;
        }
    }

    // Sets up the menu at random (language, level, hints, music) and clicks
    // the button of the next activity.
    void openActivity() {
        closing_ = false;
        if (random(2))
            click(random(2) ? menu_->SpnTaal->UpButton() : menu_->SpnTaal->DownButton());
        if (random(2)) {
            SpeedButton* levels[] = {menu_->BtnNivo1, menu_->BtnNivo2, menu_->BtnNivo3};
            click(levels[random(3)]);
        }
        if (random(4) == 0)
            click(menu_->BtnHint);
        if (random(4) == 0)
            click(menu_->BtnMuziek);
        activity_ = 1 + random(8);
        window_ = nullptr;
        printout_.Answer(random(2));
        phase_ = Phase::Play;
        playLeft_ = 50 + random(350);
        ++rounds_;
        click(menu_->ActivityButton(activity_)); // shows it modally: later steps run inside
    }

    // Closes the window on top (a menu, a box, the activity, the help
    // window), one per step. True when only the menu is left.
    bool closeOneWindow() {
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* modal = QApplication::activeModalWidget();
        HelpViewer* help = HelpViewer::Instance();
        if (help && !help->isVisible())
            help = nullptr;
        if (!popup && !modal && !help) {
            if (!closing_) {
                closing_ = true;
                closeClock_.start();
            }
            return true;
        }
        // A window may finish what it is doing first (a flash, a tune), but
        // not for ever.
        if (!closing_) {
            closing_ = true;
            closeSteps_ = 0;
            closeClock_.start();
        }
        ++closeSteps_;
        if (closeClock_.elapsed() > 10000) {
            QWidget* top = popup ? popup : modal ? modal : help;
            fail(QStringLiteral("a window does not close: %1 \"%2\"")
                     .arg(QString::fromLatin1(top->metaObject()->className()), top->windowTitle()));
            return false;
        }
        if (popup) {
            popup->close();
        } else if (modal) {
            // Escape first, as a user would; a window that ignores it is
            // closed by its title bar's box.
            if (closeSteps_ % 3 != 0 && modal->windowHandle())
                send_.Key(modal->windowHandle(), Qt::Key_Escape, QStringLiteral("\x1b"));
            else
                modal->close();
        } else {
            help->close();
        }
        return false;
    }

    // Every window is closed and every handler has returned: the
    // activity's window must go too.
    void endRound() {
        // The window itself must go, not only the menu's reference to it.
        if (ActivityWindow(activity_) || window_) {
            if (closeClock_.elapsed() > 10000)
                fail(QStringLiteral("activity %1 still exists after closing").arg(activity_));
            return;
        }
        // What its freeing asked for (the memory given back) is done in the
        // event loop's next pass: the round ends after it, at the menu as the
        // user sees it between two activities.
        if (!freed_) {
            freed_ = true;
            return;
        }
        freed_ = false;
        closing_ = false;
        heap_.push_back(LiveHeapBytesNow());
        if (afterRound_)
            afterRound_(rounds_);
        if (eventsLeft_ <= 0 || deadline_.hasExpired()) {
            done_ = true;
            loop_.quit();
            return;
        }
        phase_ = Phase::Open;
    }

    // The window the user sees on top.
    QWidget* target() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        if (HelpViewer* help = HelpViewer::Instance(); help && help->isVisible() && random(4) == 0)
            return help;
        return menu_ && menu_->isVisible() ? menu_.data() : nullptr;
    }

    // A point of `window`: more often inside one of its visible controls,
    // so that buttons get pressed, sometimes anywhere.
    QPoint pointIn(QWidget* window) {
        QList<QWidget*> controls;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && w->window() == window && w->width() > 0 &&
                w->height() > 0)
                controls.append(w);
        if (!controls.isEmpty() && random(3) != 0) {
            const QWidget* c = controls[random(static_cast<int>(controls.size()))];
            return c->mapTo(window, QPoint(random(c->width()), random(c->height())));
        }
        return QPoint(random(std::max(1, window->width())), random(std::max(1, window->height())));
    }

    void click(QWidget* control) {
        if (!control || !control->isVisible())
            return;
        QWidget* window = control->window();
        if (QWindow* handle = window->windowHandle())
            send_.Click(handle, Qt::LeftButton, control->mapTo(window, control->rect().center()));
    }

    void randomEvent() {
        QWidget* window = target();
        if (!window || !window->windowHandle())
            return;
        QPointer<QWindow> handle = window->windowHandle();
        --eventsLeft_;
        ++sent_;
        const QPoint p = pointIn(window);
        const Qt::MouseButton button = random(8) == 0 ? Qt::RightButton : Qt::LeftButton;
        const int kind = random(100);
        if (kind < 35) {
            send_.Click(handle, button, p);
        } else if (kind < 45) {
            send_.DoubleClick(handle, button, p);
        } else if (kind < 60) {
            send_.Move(handle, p);
        } else if (kind < 72) {
            // A drag: press, a few moves, release somewhere else.
            QPointer<QWidget> guard(window);
            send_.Press(handle, button, p);
            QPoint q = p;
            for (int i = random(5); i >= 0 && guard && handle; --i) {
                q = pointIn(window);
                send_.Move(handle, q);
            }
            if (guard && handle)
                send_.Release(handle, button, q);
        } else {
            struct Named {
                Qt::Key key;
                const char* text;
            };
            static const Named keys[] = {{Qt::Key_Escape, "\x1b"}, {Qt::Key_Return, "\r"},
                                         {Qt::Key_Enter, "\r"},    {Qt::Key_Space, " "},
                                         {Qt::Key_Tab, "\t"},      {Qt::Key_Backtab, ""}};
            if (random(2)) {
                const Named& k = keys[random(6)];
                send_.Key(handle, k.key, QString::fromLatin1(k.text));
            } else {
                const int letter = random(26);
                send_.Key(handle, static_cast<Qt::Key>(Qt::Key_A + letter),
                          QString(QChar('a' + letter)));
            }
        }
    }

    std::mt19937 rng_;
    EventSender send_;
    int eventsLeft_;
    QEventLoop loop_;
    TFMuziek* hub_ = nullptr;
    QPointer<TSmodMenu> menu_;
    testsupport::PdfPrintout printout_;
    Phase phase_ = Phase::Open;
    int activity_ = 0;
    QPointer<QWidget> window_; // the activity's window, seen while it plays
    bool freed_ = false;       // its window went in the last step
    int playLeft_ = 0;
    int depth_ = 0;
    bool closing_ = false;
    int closeSteps_ = 0;
    QElapsedTimer closeClock_;
    int sent_ = 0, rounds_ = 0, restarts_ = 0;
    bool done_ = false;
    QString fault_;
    std::vector<qint64> heap_;
    std::function<void(int)> afterRound_;
    ActivityList activities_;
    QDeadlineTimer deadline_ = QDeadlineTimer::Forever;
};

} // namespace

MonkeyResult RunMonkey(const MonkeyRun& run) {
    Monkey monkey(run);
    MonkeyResult result;
    result.fault = monkey.Run();
    result.sent = monkey.Sent();
    result.rounds = monkey.Rounds();
    result.restarts = monkey.Restarts();
    result.heap = monkey.Heap();
    return result;
}

} // namespace testsupport
