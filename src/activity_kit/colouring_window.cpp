// SPDX-License-Identifier: GPL-3.0-or-later
#include "activity_kit/colouring_window.h"

#include <QFileInfo>
#include <QPointer>

#include "platform/base/waits.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/printer.h"
#include "services/compressed_pictures.h"
#include "services/printing.h"

namespace {
// A picture lies 7 pixels inside its panel's top left and is 16 smaller.
constexpr int kPictureInset = 7, kPictureShrink = 16;
} // namespace

ColouringWindow::ColouringWindow(QWidget* owner, const Environment& env)
    : ActivityForm(owner, env, 640, 461) {
    SetColor(clGray);
    SetFont(this, DesignFont(QStringLiteral("Arial"), 13));
}

ProPanel* ColouringWindow::AddPicturePanel(const QString& name, int left, int top, int width,
                                           int height) {
    auto* panel = Add<ProPanel>(nullptr, left, top, width, height);
    panel->setObjectName(name);
    panel->SetBevelOuter(Bevel::None);
    panel->SetBevelInner(Bevel::Lowered);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(2);
    panel->SetSingleBorder(true);
    panel->SetColor(clSilver);
    return panel;
}

ImageControl* ColouringWindow::AddPicture(ProPanel* panel, const QString& name) {
    const QRect inside = DesignRect(panel);
    auto* picture =
        Add<ImageControl>(panel, kPictureInset, kPictureInset, inside.width() - kPictureShrink,
                          inside.height() - kPictureShrink);
    picture->setObjectName(name);
    // A hidden widget hears of its size only when it is first shown; the
    // paint surface has its size at once, so a picture that is never shown
    // (a model kept aside) can be drawn on as well.
    picture->Picture().SetSize(picture->width(), picture->height());
    return picture;
}

ProgressBar3D* ColouringWindow::AddClock(const QString& name, int left, int top, int width,
                                         int height) {
    auto* clock = Add<ProgressBar3D>(nullptr, left, top, width, height);
    clock->setObjectName(name);
    clock->SetBarColor(clBlue);
    clock->SetBackColor(clYellow);
    clock->SetBorderColor(clSilver);
    clock->SetVisible(false);
    return clock;
}

ProPanel* ColouringWindow::AddColourPanel(const QString& name, int left, int top, int width,
                                          int height) {
    auto* panel = Add<ProPanel>(nullptr, left, top, width, height);
    panel->setObjectName(name);
    panel->SetBevelOuter(Bevel::Lowered);
    panel->SetSingleBorder(true);
    panel->SetColor(clAqua);
    panel->SetFontColor(clBlack);
    SetFont(panel, DesignFont(QStringLiteral("Arial"), 21, true));
    return panel;
}

void ColouringWindow::LoadWork(const QString& source) {
    LaadPlaat(work_, source);
    workName_ = QFileInfo(source).completeBaseName();
}

Bitmap ColouringWindow::shownAt(QSize size) const {
    Bitmap plate;
    plate.Image() = Resources::DrawnPlate(workName_, work_.Image(), size);
    return plate.Empty() ? work_ : plate;
}

void ColouringWindow::ShowWork(ImageControl* picture) {
    Bitmap& surface = picture->Picture();
    surface.GetCanvas().StretchDraw(TRect{0, 0, surface.Width(), surface.Height()},
                                    shownAt(QSize(surface.Width(), surface.Height())));
}

SmallAreas ColouringWindow::TooSmallToHit(const ImageControl* picture, int side) const {
    return SmallAreas(picture->Picture(), int(side * Scale()));
}

void ColouringWindow::PrintWork(PrintDialog& dialog, const ActivityDescription& activity) {
    // A plate goes to the printer drawn at the printer's resolution.
    PrintPicture(dialog, activity, [this](QSize size) { return shownAt(size); });
}

bool ColouringWindow::FlashWrongArea(ImageControl* copy, const Bitmap& model, QPoint p) {
    const QPointer<ColouringWindow> self(this);
    const FlashWait wait = [self](int ms) {
        if (!self || self->closeAfterFlash_)
            return; // closing: the remaining flashes go by at once
        if (self->flashWait_)
            self->flashWait_(ms);
        else
            WaitMs(ms);
    };
    flashing_ = true;
    const bool ended = Knipper(copy, model, p, wait);
    if (!self)
        return false;
    flashing_ = false;
    if (closeAfterFlash_) {
        done(*closeAfterFlash_);
        return false;
    }
    return ended;
}

void ColouringWindow::done(int result) {
    if (flashing_) {
        closeAfterFlash_ = result;
        return;
    }
    closeAfterFlash_.reset();
    ActivityForm::done(result);
}
