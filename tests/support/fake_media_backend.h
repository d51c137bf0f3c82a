// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A media-player backend that tests drive: it opens only files that exist,
// records what it is asked to do, and ends a play when the test says so.
#include <QFileInfo>
#include <QStringList>

#include "platform/audio/media_player.h"

class FakeMediaBackend : public MediaPlayer::Backend {
  public:
    // What the player asked for, e.g. "open /tmp/x/bingo.wav", "play", "stop", "close".
    QStringList* log = nullptr;
    bool playing = false;

    explicit FakeMediaBackend(QStringList* log) : log(log) {}

    bool open(const QString& path, QString& error) override {
        *log << QStringLiteral("open ") + path;
        if (!QFileInfo(path).isFile()) {
            error = QStringLiteral("missing");
            return false;
        }
        return true;
    }
    void play() override {
        *log << QStringLiteral("play");
        playing = true;
    }
    void stop() override {
        *log << QStringLiteral("stop");
        playing = false;
    }
    void close() override { *log << QStringLiteral("close"); }

    // The playing file comes to its end (or fails on the way).
    void end(bool completed = true) {
        playing = false;
        if (finished)
            finished(completed);
    }
};
