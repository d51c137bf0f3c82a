// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/menu_accelerators.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QVariantMap>
#include <utility>

#include "platform/widgets/controls/classic_style.h"

namespace {

// `text` with its `&` marks taken out (a doubled `&&` stays an ampersand).
QString withoutMarks(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                out += QLatin1String("&&"), ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The position in `text` of the letter to mark: a free first letter of a
// word, else any free letter or digit; -1 when none is free.
qsizetype chooseLetter(const QString& text, const QSet<QChar>& taken) {
    const auto free = [&](qsizetype i) {
        return text[i].isLetterOrNumber() && !taken.contains(text[i].toLower());
    };
    for (qsizetype i = 0; i < text.size(); ++i)
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && free(i))
            return i;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (free(i))
            return i;
    return -1;
}

void markRow(const QList<QAction*>& actions) {
    QSet<QChar> taken;
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        QString text = withoutMarks(a->text());
        const qsizetype i = chooseLetter(text, taken);
        if (i >= 0) {
            taken.insert(text[i].toLower());
            text.insert(i, QLatin1Char('&'));
        }
        a->setText(text);
        if (QMenu* sub = a->menu())
            markRow(sub->actions());
    }
}

} // namespace

void SetAccelerators(QMenuBar* bar) {
    // Blanks at the end of a title space out the bar: they become room in
    // the bar (known before the titles change, so the bar is laid out with
    // it), and the title a screen reader speaks is its words alone.
    QVariantMap blanks;
    for (QAction* a : bar->actions()) {
        const QString text = withoutMarks(a->text());
        qsizetype end = text.size();
        while (end > 0 && text[end - 1] == QLatin1Char(' '))
            --end;
        if (end < text.size())
            blanks.insert(text.left(end), int(text.size() - end));
    }
    bar->setProperty(kMenuTitleBlanks, blanks);
    for (QAction* a : bar->actions()) {
        QString text = a->text();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        a->setText(text);
    }
    markRow(bar->actions());
}
