// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/drawing_board/drawing_board.h"

#include "activities/drawing_board/description.h"

#include "activity_kit/texts_by_name.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/audio/beep.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "services/hub.h"
#include "services/printing.h"

namespace {

// The sheet inside its frame panel: the frame is a single border and two
// bevels of two pixels, so the sheet starts 5 pixels in.
constexpr int kSheetInset = 5;
// The frame panel less the inset on both sides: 485 - 2 x 5 = 475 and 393 - 2 x 5 = 383.
constexpr int kSheetWidth = 475, kSheetHeight = 383;

// The colour buttons btn1 .. btn14 by number (their Tag): their colours and
// their places.
const Palette kButtonColours = {clRed,    clYellow, clBlue,  clLime, clFuchsia, clAqua,  clGray,
                                clPurple, clMaroon, clGreen, clNavy, clTeal,    clBlack, clSilver};
struct ColourButton {
    int left, top; // in ProPanel1, or on the window when onWindow
    bool onWindow;
};
constexpr ColourButton kColourButtons[TFOptie3::kColours] = {
    {12, 48, false},  {12, 88, false},  {12, 128, false}, {12, 168, false}, {12, 208, false},
    {508, 256, true}, {564, 256, true}, {68, 48, false},  {68, 88, false},  {68, 128, false},
    {68, 168, false}, {68, 208, false}, {12, 288, false}, {68, 288, false},
};

struct ToolPlace {
    const char* frame;
    const char* icon; // also the name of its picture
    int left;         // of the frame; all frames stand at top 400
    int iconWidth, iconHeight;
};
// In Tool order from Tool::Line.
constexpr ToolPlace kTools[7] = {
    {"pnllijn", "ImgLijn", 4, 38, 35},
    {"pnlstreep", "ImgStreep", 64, 38, 35},
    {"pnlvierkantz", "ImgVierkantZ", 124, 38, 35},
    {"pnlvierkantw", "ImgVierkantw", 184, 38, 35},
    {"pnlcirkelz", "imgcirkelz", 244, 38, 34},
    {"pnlcirkelw", "imgcirkelw", 304, 38, 34},
    {"pnltover", "imgtover", 364, 35, 34},
};
constexpr int kToolTop = 400, kToolWidth = 57, kToolHeight = 49;
// Centres a 38 x 35 icon in its frame: 57 - 38 leaves 9 and 10 pixels at the sides, 49 - 35 leaves
// 7 above and below.
constexpr int kIconLeft = 9, kIconTop = 7;

// Tool::Line gives 0. The result indexes frames_ and icons_ without a check, so Tool::None must
// not be passed.
int toolIndex(TFOptie3::Tool tool) {
    return int(tool) - int(TFOptie3::Tool::Line);
}

} // namespace

TFOptie3::TFOptie3(QWidget* owner, const Environment& env)
    : ActivityForm(owner, env, 640, 458), colours_(env.feedback, kButtonColours) {
    setWindowTitle(Tekst("drawing.title"));
    SetColor(clGray);
    SetFont(this, DesignFont(QStringLiteral("Arial"), 13));

    // A click area in the corner, mostly under the sheet's frame.
    Img1 = Add<Control<QWidget>>(nullptr, 0, 0, 39, 41);
    Img1->setObjectName(QStringLiteral("Img1"));
    Img1->OnClick = [this] { selectTool(Tool::EmptyEllipse); };
    // Its visible strip is a few pixels of the window's grey: the keyboard
    // reaches the same tool by its icon.
    Img1->SetTabStop(false);

    Panel1 = Add<ProPanel>(nullptr, 4, 4, 485, 393);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->SetColor(clWhite);
    Panel1->SetBevelInner(Bevel::Lowered);
    Panel1->SetBevelWidth(2);
    Panel1->SetSingleBorder(true);
    Panel1->OnMouseMove = [this](int x, int y) {
        // The frame's own pixels, made the sheet's.
        Panel1MouseMove(x - Plaat->x(), y - Plaat->y());
    };

    Plaat = Add<ImageControl>(Panel1, kSheetInset, kSheetInset, kSheetWidth, kSheetHeight);
    Plaat->setObjectName(QStringLiteral("Plaat"));
    Plaat->OnMouseDown = [this](Qt::MouseButton, int x, int y) { PlaatMouseDown(x, y); };
    Plaat->OnMouseMove = [this](int x, int y) { Panel1MouseMove(x, y); };
    board_ = std::make_unique<drawing::DrawingBoard>(
        Plaat->Picture(), ScaledLength(this, drawing::kPenWidth), QSize(kSheetWidth, kSheetHeight));

    ProPanel1 = Add<ProPanel>(nullptr, 496, 8, 137, 337);
    ProPanel1->setObjectName(QStringLiteral("ProPanel1"));
    ProPanel1->SetBevelWidth(3);

    Pnl1 = Add<ProPanel>(ProPanel1, 12, 8, 113, 25);
    Pnl1->setObjectName(QStringLiteral("Pnl1"));
    Pnl1->SetBevelOuter(Bevel::Lowered);
    Pnl1->SetColor(clRed);
    colours_.ShowOn(Pnl1, [this](TColor c) { board_->ChooseColour(c); });

    for (int i = 0; i < kColours; ++i) {
        const ColourButton& b = kColourButtons[i];
        ProPanel* button = Add<ProPanel>(b.onWindow ? nullptr : ProPanel1, b.left, b.top, 53, 37);
        button->setObjectName(QStringLiteral("btn%1").arg(i + 1));
        button->Tag = i + 1;
        button->SetBevelWidth(2);
        button->SetBorderWidth(1);
        button->SetColor(colours_.Colour(i + 1));
        colours_.Offer(button, i + 1, [this](int number) { btn1Click(number); });
        btn_[i] = button;
    }

    for (int i = 0; i < 7; ++i) {
        const ToolPlace& t = kTools[i];
        ProPanel* frame = Add<ProPanel>(nullptr, t.left, kToolTop, kToolWidth, kToolHeight);
        frame->setObjectName(QLatin1String(t.frame));
        frame->SetBevelWidth(3);
        frame->SetBorderColor(clBlack);
        frame->SetColor(clSilver);
        ImageControl* icon =
            Add<ImageControl>(frame, kIconLeft, kIconTop, t.iconWidth, t.iconHeight);
        icon->setObjectName(QLatin1String(t.icon));
        icon->SetStretch(true);
        icon->LoadPicture(QLatin1String(t.icon));
        const Tool tool = Tool(int(Tool::Line) + i);
        icon->OnClick = [this, tool] { selectTool(tool); };
        // The tools are a group of which one is chosen.
        icon->SetAccessibleRole(QAccessible::RadioButton);
        icon->SetAccessibleChecked(tool == Tool::FilledRect);
        frames_[i] = frame;
        icons_[i] = icon;
    }
    frames_[toolIndex(Tool::FilledRect)]->SetBevelOuter(Bevel::Lowered);

    NOK = AddButton(QStringLiteral("NOK"), 426, 400, 57, 49, QStringLiteral("nok"));
    NOK->OnClick = [this] { NOKClick(); };
    Vuil = AddButton(QStringLiteral("Vuil"), 487, 400, 57, 49, QStringLiteral("vuil"));
    Vuil->OnClick = [this] { VuilClick(); };
    Print = AddButton(QStringLiteral("Print"), 496, 352, 132, 41, QStringLiteral("btnprint"));
    Print->OnClick = [this] { PrintClick(); };
    BtnStop = AddButton(QStringLiteral("BtnStop"), 552, 400, 65, 49, QStringLiteral("btnstop"));
    BtnStop->OnClick = [this] { BtnStopClick(); };
    for (GlyphButton* b : {NOK, Vuil, Print, BtnStop})
        b->SetLayout(GlyphLayout::Right);

    Button1 = AddCancelButton(QStringLiteral("Button1"), 40, -24, 57, 21);
    Button1->OnClick = [this] { BtnStopClick(); };

    DoeTaal();
}

TFOptie3::~TFOptie3() = default;

const Bitmap& TFOptie3::Sheet() const {
    return Plaat->Picture();
}

void TFOptie3::DoeTaal() {
    BindTexts(this, "drawing",
              {{"btn", "drawing.colour.hint"},
               {"ImgLijn", "drawing.line.hint"},
               {"ImgStreep", "drawing.freehand.hint"},
               {"ImgVierkantZ", "drawing.filled_rect.hint"},
               {"ImgVierkantw", "drawing.empty_rect.hint"},
               {"imgcirkelz", "drawing.filled_ellipse.hint"},
               {"imgcirkelw", "drawing.empty_ellipse.hint"},
               {"imgtover", "drawing.fill.hint"}});
    // The corner area chooses the empty ellipse, as that tool's icon does.
    Img1->SetAccessibleName(icons_[toolIndex(Tool::EmptyEllipse)]->Hint());
}

void TFOptie3::FormActivate() {
    DoeResetVorm();
    board_->Begin();
    showChosenTool(Tool::FilledRect);
    setWindowTitle(Tekst("drawing.title"));
}

void TFOptie3::DoeResetVorm() {
    for (ProPanel* frame : frames_)
        if (frame->BevelOuter() == Bevel::Lowered)
            frame->SetBevelOuter(Bevel::Raised);
    for (ImageControl* icon : icons_)
        icon->SetAccessibleChecked(false);
}

void TFOptie3::showChosenTool(Tool tool) {
    frames_[toolIndex(tool)]->SetBevelOuter(Bevel::Lowered);
    icons_[toolIndex(tool)]->SetAccessibleChecked(true);
}

void TFOptie3::selectTool(Tool tool) {
    Env().feedback.ClickBeep();
    DoeResetVorm();
    showChosenTool(tool);
    board_->SelectTool(tool);
}

void TFOptie3::btn1Click(int number) {
    colours_.Choose(number);
}

void TFOptie3::PlaatMouseDown(int px, int py) {
    Env().feedback.ClickBeep();
    board_->Press(px, py);
    if (board_->SelectedTool() == Tool::Fill)
        colours_.Show(board_->ChosenColour());
}

// Moves over both the sheet and its frame arrive here; the board ignores them while no shape is in
// progress.
void TFOptie3::Panel1MouseMove(int mx, int my) {
    board_->Move(mx, my);
}

// Drops a shape in progress and puts the snapshot back. A second press draws the same snapshot
// again, so it goes no further back.
void TFOptie3::NOKClick() {
    board_->Undo();
}

void TFOptie3::VuilClick() {
    board_->Wipe();
    Env().feedback.ClickBeep();
}

void TFOptie3::PrintClick() {
    // The drawing is drawn again at the printer's resolution, at the size of
    // its place on the page.
    PrintPicture(PrintDialog1, drawing_board::Description(), [this](QSize place) -> Bitmap {
        board_->TakeSnapshot();
        printBitmap_ = board_->DrawnAt(place);
        return printBitmap_;
    });
}

void TFOptie3::BtnStopClick() {
    Env().feedback.ClickBeep();
    SetModalResult(mrOk);
}
