// SPDX-License-Identifier: GPL-3.0-or-later
#include "activity_kit/colouring_window.h"

#include <QFileInfo>
#include <QPointer>

#include "platform/base/clock.h"
#include "platform/base/random.h"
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
// The OK glyph's margin on the design screen; no spacing beside it.
constexpr int kOkMargin = 17;

// The name and glyph of each button of the row, in the order of RowButton.
struct RowButtonLook {
    const char* name;
    const char* glyph;
};
constexpr RowButtonLook kRowLooks[] = {
    {"OK", "btnok"},     {"Vuil", "btnvuil"},   {"Links", "btnlinks"},      {"Rechts", "btnrechts"},
    {"Stop", "btnstop"}, {"Print", "btnprint"}, {"Print", "btnprintklein"}, {"Button1", ""},
};

} // namespace

ColouringWindow::ColouringWindow(QWidget* owner, const Environment& env,
                                 const ColouringSetUp& setUp)
    : ActivityForm(owner, env, 640, 461), setUp_(setUp),
      printDialog_(std::make_unique<PrintDialog>()) {
    SetColor(clGray);
    SetFont(this, DesignFont(QStringLiteral("Arial"), 13));
}

ColouringWindow::~ColouringWindow() = default;

void ColouringWindow::DoeTaal() {
    BindTexts(this, setUp_.texts, {setUp_.colourChoice});
}

void ColouringWindow::AddButtonRow(std::initializer_list<RowPlace> row) {
    for (const RowPlace& p : row) {
        const RowButtonLook& look = kRowLooks[int(p.button)];
        const QString name = QLatin1String(look.name);
        if (p.button == RowButton::Escape) {
            AddCancelButton(name, p.left, p.top, p.width, p.height)->OnClick = [this] {
                BtnStopClick();
            };
            continue;
        }
        GlyphButton* b =
            AddButton(name, p.left, p.top, p.width, p.height, QLatin1String(look.glyph));
        switch (p.button) {
        case RowButton::OK:
            b->SetMargin(kOkMargin);
            b->SetSpacing(0);
            b->OnClick = [this] { OKClick(); };
            break;
        case RowButton::Clear:
            b->OnClick = [this] { VuilClick(); };
            break;
        case RowButton::Previous:
            b->OnClick = [this] { stepPicture(-1); };
            break;
        case RowButton::Next:
            b->OnClick = [this] { stepPicture(1); };
            break;
        case RowButton::Stop:
            b->OnClick = [this] { BtnStopClick(); };
            break;
        case RowButton::Print:
        case RowButton::SmallPrint:
            b->OnClick = [this] { printClick(); };
            break;
        case RowButton::Escape:
            break;
        }
    }
}

void ColouringWindow::ToRandomPicture() {
    number_ = 1 + Random(setUp_.pictures);
}

void ColouringWindow::stepPicture(int by) {
    if (Flashing())
        return;
    Env().feedback.ClickBeep();
    const int n = setUp_.pictures;
    number_ = (number_ - 1 + by % n + n) % n + 1;
    PictureChanged();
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
    // Measured in design units, since Add scales what it is given; the size on the screen would be
    // scaled twice. A panel designed 316 wide gets a picture 300 wide.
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
    LaadPlaat(work_, source, Env().boxes);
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

void ColouringWindow::printClick() {
    if (Flashing())
        return;
    // A plate goes to the printer drawn at the printer's resolution.
    PrintPicture(*printDialog_, setUp_.activity, [this](QSize size) { return shownAt(size); });
}

bool ColouringWindow::FlashWrongArea(ImageControl* copy, const Bitmap& model, QPoint p) {
    const QPointer<ColouringWindow> self(this);
    Clock& clock = Env().clock;
    const FlashWait wait = [self, &clock](int ms) {
        if (!self || self->closeAfterFlash_)
            return; // closing: the remaining flashes go by at once
        clock.Wait(ms);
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
        // A second request during the same flashing replaces the first, so the last result counts.
        closeAfterFlash_ = result;
        return;
    }
    // A request left behind would make the next flashing skip its waits and close the window.
    closeAfterFlash_.reset();
    ActivityForm::done(result);
}
