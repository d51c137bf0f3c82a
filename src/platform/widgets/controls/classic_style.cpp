// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/classic_style.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {

int hintDelay = 700;

class HintTimingStyle : public QProxyStyle {
  public:
    explicit HintTimingStyle(QStyle* base) : QProxyStyle(base) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return hintDelay;
        if (hint == SH_LineEdit_PasswordCharacter) // a hidden edit shows "*" per character
            return '*';
        if (hint == SH_MenuBar_AltKeyNavigation) // Alt alone opens the menu bar
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    // A menu title keeps the room of the blanks that spaced out the bar
    // (menu_accelerators.h takes them off the title itself).
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuBarItem && widget)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                const QString title = QString(item->text).remove(QLatin1Char('&'));
                const int blanks = widget->property(kMenuTitleBlanks).toMap().value(title).toInt();
                s.rwidth() += blanks * item->fontMetrics.horizontalAdvance(QLatin1Char(' '));
            }
        return s;
    }
};

// The classic look also shows a hidden text as stars.
class ClassicProxyStyle : public HintTimingStyle {
  public:
    using HintTimingStyle::HintTimingStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return HintTimingStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QStyle* NewHintTimingStyle(QStyle* base) {
    return new HintTimingStyle(base);
}

QStyle* ClassicStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new ClassicProxyStyle(QStyleFactory::create(QStringLiteral("Windows")));
        style->setParent(qApp);
    }
    return style;
}

void SetHintDelay(int ms) {
    hintDelay = ms;
}

int HintDelay() {
    return hintDelay;
}
