// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/cards_onto_colours/cards_onto_colours.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <algorithm>

#include "activity_kit/success_display.h"
#include "activity_kit/texts_by_name.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/base/random.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/keyboard_support.h"
#include "services/melodies.h"

namespace cards {

void DrawCard(Bitmap& target, const TSprite& card, QPoint at) {
    // The bitmaps are smaller than the nominal rectangle; the strip beyond
    // them is left as it is, like a see-through part.
    Canvas& c = target.GetCanvas();
    const int x = at.x(), y = at.y();
    c.CopyRect(TRect{x, y, x + card.Mask.Width(), y + card.Mask.Height()}, card.Mask,
               TRect{0, 0, card.Mask.Width(), card.Mask.Height()}, CopyMode::And);
    c.CopyRect(TRect{x, y, x + card.Picture.Width(), y + card.Picture.Height()}, card.Picture,
               TRect{0, 0, card.Picture.Width(), card.Picture.Height()}, CopyMode::Or);
}

} // namespace cards

namespace {

constexpr int kClientWidth = 640, kClientHeight = 461;
constexpr int kMarkSize = 25;
constexpr int kMarkLeft[cards::kMaxCards] = {468, 468, 468, 570, 570, 570};
constexpr int kMarkTop[cards::kMaxCards] = {66, 200, 326, 66, 200, 326};

TRect toTRect(const QRect& r) {
    return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Design pixels a card must travel with the finger to count as dragged.
constexpr int kCarryDistance = 8;

} // namespace

TFOptie5::TFOptie5(QWidget* owner, const Environment& env)
    : ActivityForm(owner, env, kClientWidth, kClientHeight) {
    setWindowTitle(Tekst("cards.title"));
    SetColor(clGray);
    SetFont(this, DesignFont(QStringLiteral("Arial"), 13));
    Randomize();

    // The window's own picture: the board, the tray and the cards are drawn
    // here, at its size on screen. The mouse (and the keyboard's pointer)
    // picks cards up and puts them down on it, as on the window around it.
    Surface = Add<ImageControl>(nullptr, 0, 0, kClientWidth, kClientHeight);
    Surface->setObjectName(QStringLiteral("Surface"));
    Initial = Bitmap(Surface->width(), Surface->height(), clGray);
    Kopie = Initial;
    Hulp = Initial;
    Surface->SetStretch(true);
    Surface->LoadPicture(Initial);
    Surface->OnMouseDown = [this](Qt::MouseButton, int x, int y) {
        const QPoint p = ToDesign(Surface->mapTo(this, QPoint(x, y)));
        MouseDownAt(p.x(), p.y());
    };
    Surface->OnMouseMove = [this](int x, int y) {
        const QPoint p = ToDesign(Surface->mapTo(this, QPoint(x, y)));
        MouseMoveAt(p.x(), p.y());
        tellWhatIsAt(p);
    };
    Surface->installEventFilter(this);

    // The home marks only carry the hint; the cards lie over them.
    for (int k = 1; k <= cards::kMaxCards; ++k) {
        auto* mark =
            Add<Control<QWidget>>(nullptr, kMarkLeft[k - 1], kMarkTop[k - 1], kMarkSize, kMarkSize);
        mark->setObjectName(QStringLiteral("Start%1").arg(k));
        mark->SetEnabled(false);
        // The card over it is what a screen reader tells of (tellWhatIsAt).
        mark->SetAccessibleRole(QAccessible::Pane);
        Start[k - 1] = mark;
    }

    Zapla = AddSuccessPicture(this, QStringLiteral("clown"), {474, 298, 128, 82});

    OK = AddButton(QStringLiteral("OK"), 480, 400, 63, 49, QStringLiteral("5ok"));
    // The tick stands in the middle of the button at every scale.
    OK->SetMargin((63 - 29) / 2);
    OK->SetSpacing(0);
    SetFont(OK, DesignFont(QStringLiteral("Arial"), 13, true));
    OK->SetVisible(false);
    OK->OnClick = [this] { OKClick(); };

    Stoppen = AddButton(QStringLiteral("Stoppen"), 552, 400, 65, 49, QStringLiteral("btnstop"));
    Stoppen->OnClick = [this] { StoppenClick(); };

    Stop = AddCancelButton(QStringLiteral("Stop"), 24, -32, 65, 20);
    Stop->SetModalResult(mrCancel);

    DoeTaal();
}

TFOptie5::~TFOptie5() = default;

void TFOptie5::DoeTaal() {
    BindTexts(this, "cards", {{"Start", "cards.Start.hint"}});
}

void TFOptie5::tellWhatIsAt(QPoint p) {
    // Only for the keyboard's pointer: a mouse that passes tells nothing.
    if (!Surface->hasFocus())
        return;
    QString what;
    for (int k = 1; !game_.Holding() && k <= game_.CardCount() && what.isEmpty(); ++k)
        if (game_.Card(k).Contains(p.x(), p.y()))
            what = Tekst("cards.card.name").arg(ColourName(cards::CodeColour(game_.CardCode(k))));
    if (what.isEmpty())
        if (const int j = cards::CardsGame::SquareAt(p))
            what =
                Tekst("cards.square.name").arg(ColourName(cards::CodeColour(game_.SquareCode(j))));
    if (what == pointed_)
        return;
    pointed_ = what;
    const QString board = Tekst("cards.Surface.name");
    Surface->SetAccessibleName(what.isEmpty() ? board : board + QStringLiteral(": ") + what);
    Announce(what);
}

void TFOptie5::FormActivate() {
    setWindowTitle(Tekst("cards.title"));
    // The first game is dealt when the window first shows; later repaints
    // only show the board as it is.
    if (!dealt_)
        Opnieuw();
}

void TFOptie5::Opnieuw() {
    dealt_ = true;
    game_.Deal(Level(), Scale());

    // The board is drawn again on the pixels it has. The pictures made from
    // it (TekenCanvas, below) let go of it first, so drawing it takes no
    // second picture of the window's size.
    Kopie = Bitmap();
    Hulp = Bitmap();
    Surface->LoadPicture(Bitmap());

    // The board and the tray, without cards; their outlines grow with the
    // window.
    Canvas& c = Initial.GetCanvas();
    c.BrushColor = clGray;
    c.FillRect(TRect{0, 0, Initial.Width(), Initial.Height()});
    c.PenColor = clBlack;
    c.PenWidth = ScaleLength(1);
    c.Mode = PenMode::Copy;
    c.BrushClear = false;
    for (int j = 1; j <= cards::kSquares; ++j) {
        c.BrushColor = cards::CodeColour(game_.SquareCode(j));
        const TRect r = toTRect(OnSurface(SquareRect(j)));
        c.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
    c.BrushColor = clSilver;
    const TRect tray = toTRect(OnSurface(TrayRect()));
    c.Rectangle(tray.Left, tray.Top, tray.Right, tray.Bottom);

    OK->SetVisible(false);
    unsetCursor();
    TekenCanvas();
}

void TFOptie5::TekenCanvas() {
    // The card the mouse carries is never part of the still picture: each
    // move draws it over a copy of it.
    Kopie = Initial;
    for (int k = 1; k <= CardCount(); ++k)
        if (k != HeldCard())
            drawCard(Kopie, k);
    Hulp = Kopie;
    // The surface shows the still picture itself, not a copy of it.
    Surface->LoadPicture(Kopie);
}

void TFOptie5::drawCard(Bitmap& target, int k) {
    const TSprite& card = Card(k);
    cards::DrawCard(target, card, OnSurface(QPoint(card.X + 2, card.Y + 2)));
}

QPoint TFOptie5::OnSurface(QPoint design) const {
    return ToWidget(design) - ToWidget(QPoint(0, 0));
}

QRect TFOptie5::OnSurface(const QRect& design) const {
    return ToWidget(design).translated(-ToWidget(QPoint(0, 0)));
}

void TFOptie5::showOnSurface(const Bitmap& from, const QRect& area) {
    const TRect r = toTRect(OnSurface(area));
    Surface->Picture().GetCanvas().CopyRect(r, from, r);
}

QPoint TFOptie5::toDesign(int x, int y) const {
    // The form hands positions relative to the scaled layout.
    return ToDesign(QPoint(x, y) + ToWidget(QPoint(0, 0)));
}

void TFOptie5::FormMouseDown(Qt::MouseButton, int x, int y) {
    const QPoint p = toDesign(x, y);
    MouseDownAt(p.x(), p.y());
}

void TFOptie5::FormMouseMove(int x, int y) {
    const QPoint p = toDesign(x, y);
    MouseMoveAt(p.x(), p.y());
}

void TFOptie5::MouseDownAt(int px, int py) {
    if (Holding())
        putDown();
    else
        pickUp(px, py);
}

void TFOptie5::pickUp(int px, int py) {
    Env().feedback.ClickBeep();
    if (Zapla->Visible() || !game_.PickUp(px, py))
        return;
    pickedAt_ = QPoint(px, py);
    carried_ = false;
    // The card leaves the board; the mouse brings it back.
    TekenCanvas();
}

void TFOptie5::MouseMoveAt(int px, int py) {
    if (!Holding())
        return;
    carried_ = carried_ || (QPoint(px, py) - pickedAt_).manhattanLength() > kCarryDistance;
    setCursor(Qt::BlankCursor);
    // The old place and the new one are both brought up to date, so the
    // card never shows cut off while it moves.
    const QRect changed =
        game_.MoveHeld(px, py).intersected(QRect(0, 0, kClientWidth, kClientHeight));
    const TRect r = toTRect(OnSurface(changed));
    Hulp.GetCanvas().CopyRect(r, Kopie, r);
    drawCard(Hulp, HeldCard());
    showOnSurface(Hulp, changed);
}

void TFOptie5::putDown() {
    Env().feedback.ClickBeep();
    if (Zapla->Visible())
        return;
    game_.PutDown();
    TekenCanvas();
    unsetCursor();
    if (game_.AllOnBoard())
        OK->SetVisible(true);
}

void TFOptie5::mouseReleaseEvent(QMouseEvent* event) {
    ActivityForm::mouseReleaseEvent(event);
    letGo(event);
}

bool TFOptie5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Surface && event->type() == QEvent::MouseButtonRelease)
        letGo(static_cast<QMouseEvent*>(event));
    return ActivityForm::eventFilter(watched, event);
}

void TFOptie5::letGo(const QMouseEvent*) {
    // A click or a tap leaves the card in hand (a second one puts it down);
    // a mouse or a finger that dragged it puts it down where it lets go.
    if (Holding() && carried_)
        putDown();
}

void TFOptie5::OKClick() {
    // While a card hangs on the mouse there is nothing to check: the press
    // only puts nothing down and sends nothing home.
    if (Holding())
        return;
    Env().feedback.ClickBeep();
    if (Zapla->Visible()) {
        Zapla->SetVisible(false);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        Opnieuw();
        return;
    }
    if (game_.Check() == cards::Verdict::Right) {
        ShowSuccess(*this, Zapla, kPraiseNewCards);
        return;
    }
    if (Env().feedback.SoundOn())
        Env().feedback.RoundLost();
    TekenCanvas();
}

void TFOptie5::StoppenClick() {
    Env().feedback.ClickBeep();
    SetModalResult(mrOk);
}
