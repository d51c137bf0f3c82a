// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/classic_style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

#include "platform/widgets/owned_window.h"

namespace {

int hintDelay = 700;

// The sizes the style gives that grow with a window's given scale.
bool scalesWithWindow(QStyle::PixelMetric metric) {
    switch (metric) {
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_ButtonDefaultIndicator:
    case QStyle::PM_MenuButtonIndicator:
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_SpinBoxFrameWidth:
    case QStyle::PM_ComboBoxFrameWidth:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
    case QStyle::PM_MenuPanelWidth:
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_MessageBoxIconSize:
    case QStyle::PM_ButtonIconSize:
    case QStyle::PM_SmallIconSize:
    case QStyle::PM_LargeIconSize:
    case QStyle::PM_ListViewIconSize:
    case QStyle::PM_IconViewIconSize:
    case QStyle::PM_TabBarIconSize:
    case QStyle::PM_TabBarTabHSpace:
    case QStyle::PM_TabBarTabVSpace:
    case QStyle::PM_HeaderMargin:
    case QStyle::PM_ToolTipLabelFrameWidth:
    case QStyle::PM_LayoutLeftMargin:
    case QStyle::PM_LayoutTopMargin:
    case QStyle::PM_LayoutRightMargin:
    case QStyle::PM_LayoutBottomMargin:
    case QStyle::PM_LayoutHorizontalSpacing:
    case QStyle::PM_LayoutVerticalSpacing:
    case QStyle::PM_ScrollView_ScrollBarSpacing:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_FocusFrameVMargin:
        return true;
    default:
        return false;
    }
}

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
    // (menu_accelerators.h takes them off the title itself). A menu item's
    // check column grows with the item's height when it is drawn but not
    // when it is measured: in a window of a given scale (owned_window.h) it
    // gets room for it, so that no item's text is elided.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuBarItem && widget && item) {
            const QString title = QString(item->text).remove(QLatin1Char('&'));
            const int blanks = widget->property(kMenuTitleBlanks).toMap().value(title).toInt();
            s.rwidth() += blanks * item->fontMetrics.horizontalAdvance(QLatin1Char(' '));
        }
        if (type == CT_MenuItem && item && GivenScale(widget) > 0 && s.height() > 0 &&
            item->menuItemType != QStyleOptionMenuItem::Separator)
            s.rwidth() += s.height();
        return s;
    }
    // A window opened over another one (owned_window.h) has its margins,
    // spacing, icons and check marks grown by the scale given to it.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        const double scale = GivenScale(widget);
        if (scale <= 0 || base <= 0 || !scalesWithWindow(metric))
            return base;
        return std::max(1, static_cast<int>(std::lround(base * scale)));
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect r = QProxyStyle::subControlRect(control, option, part, widget);
        // A group box's title is drawn bold but measured in the plain font:
        // room for the bold letters.
        if (control == CC_GroupBox && part == SC_GroupBoxLabel && widget)
            if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
                QFont bold = widget->font();
                bold.setBold(true);
                const int wider = QFontMetrics(bold).horizontalAdvance(box->text) -
                                  QFontMetrics(widget->font()).horizontalAdvance(box->text);
                if (wider > 0)
                    r.setWidth(r.width() + wider);
            }
        return r;
    }
    // The menu bar's overflow button shows a double arrow drawn here: the
    // base style reads its picture from a file, and Qt's first picture read
    // loads every image format plugin and its library (TIFF, WebP, MNG,
    // JPEG), which took longer than the rest of the menu bar.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton)
            return doubleArrow(icon == SP_ToolBarVerticalExtensionButton);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

  private:
    static QIcon doubleArrow(bool down) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        if (down)
            p.translate(16, 0), p.rotate(90);
        QPainterPath arrows;
        for (int x : {3, 8}) {
            arrows.moveTo(x, 4);
            arrows.lineTo(x + 4, 8);
            arrows.lineTo(x, 12);
        }
        p.setPen(QPen(Qt::black, 1.5));
        p.drawPath(arrows);
        return QIcon(pixmap);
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
