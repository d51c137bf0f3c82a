// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/screen_fit.h"

#include <algorithm>

#include "platform/widgets/screen.h"

namespace {
bool designScreen() {
    return ScreenWidth() == 640;
}
} // namespace

double FitScale(const QSize& available, int frameAllowance) {
    const int height = std::max(1, available.height() - std::max(0, frameAllowance));
    return std::min(available.width() / 640.0, height / 480.0);
}

double ScreenScale(int frameAllowance) {
    return designScreen() ? 1.0 : FitScale(ScreenAvailableGeometry().size(), frameAllowance);
}

WindowFit FitOnScreen(const QSize& design, int menuHeight, const QRect& usable,
                      int frameAllowance) {
    if (!designScreen())
        return {ScreenScale(frameAllowance), false};
    if (design.width() <= usable.width() && design.height() + menuHeight <= usable.height())
        return {1.0, true};
    return {std::min({1.0, usable.width() / double(design.width()),
                      (usable.height() - menuHeight) / double(design.height())}),
            false};
}

QPoint CentredWithin(const QSize& size, const QRect& target, const QRect& bounds) {
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(target.center());
    placed.moveLeft(std::clamp(placed.left(), bounds.left(),
                               std::max(bounds.left(), bounds.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), bounds.top(),
                              std::max(bounds.top(), bounds.bottom() + 1 - placed.height())));
    return placed.topLeft();
}
