// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Activity 8, colour pairs: a memory game of cards with three coloured rings.
// Two cards belong together when all three rings have the same colours. One
// child plays alone, or two play against each other as blue and yellow; the
// eye button picks how much of the board can be seen.
#include <QString>
#include <array>
#include <vector>

#include "activities/colour_pairs/colour_pairs_cards.h"
#include "activity_kit/activity_form.h"
#include "platform/graphics/bitmap.h"

class GlyphButton;
class ImageControl;
class ProPanel;
class Timer;

class TFOptie8 : public ActivityForm {
    Q_OBJECT
  public:
    // How much of the board the children see.
    enum class ViewMode { EyesClosed, EyesHalfOpen, EyesOpen };

    TFOptie8(QWidget* owner, const Environment& env);

    // The level (Level(), 1..3) sets the board.

    // --- controls (card k, 1..24, is Card(k) in the frame Frame(k))
    ProPanel* PnlBack = nullptr;
    std::array<ProPanel*, 24> Panels{};
    std::array<ImageControl*, 24> Cards{};
    ImageControl* Blauw = nullptr;
    ImageControl* Geel = nullptr;
    std::array<ImageControl*, pairs::kMaxPairs> BlueMarks{};   // B1 .. B12
    std::array<ImageControl*, pairs::kMaxPairs> YellowMarks{}; // G1 .. G12
    ProPanel* pnlalleen = nullptr;
    ImageControl* Alleen = nullptr;
    ProPanel* Oog1 = nullptr;
    ImageControl* ImgOog = nullptr;
    GlyphButton* Nieuw = nullptr;
    GlyphButton* Stoppen = nullptr;
    Timer* Timer1 = nullptr;

    ImageControl* Card(int k) const { return Cards[k - 1]; }
    ProPanel* Frame(int k) const { return Panels[k - 1]; }

    // --- handlers
    void DoeTaal();
    void Opnieuw();
    void CmdClick(int k);
    void KlikButton(int k);
    void Timer1Timer();
    void Draaiom();
    // The last pair found: the tune and who won.
    void gameOver();
    void AlleenClick();
    void ImgOogClick();
    void NieuwClick();
    void StoppenClick();

    // --- the game as it stands
    int Pairs() const { return 3 * Level() + 3; }
    int CardCount() const { return 2 * Pairs(); }
    int PairOf(int k) const { return pairOfCard_[k - 1]; }
    const pairs::Rings& RingsOf(int pair) const { return rings_[pair - 1]; }
    bool CardShown(int k) const { return shown_[k - 1]; }
    bool CardMatched(int k) const { return matched_[k - 1]; }
    int FirstCard() const { return firstCard_; }
    QChar CurrentPlayer() const { return player_; }
    int BlueScore() const { return blueScore_; }
    int YellowScore() const { return yellowScore_; }
    int Players() const { return players_; }
    // Read from the eye button's bevel, as the game does.
    ViewMode Mode() const;
    // The card back, as every card shows it face down.
    const Bitmap& Back() const { return back_; }

  protected:
    void FormActivate() override;

  private:
    void showBack(int k);
    void showFace(int k);
    void nameCard(int k); // its accessible name: its number, face up its colours
    void setMode(ViewMode mode);
    void showPlayer(QChar player);

    Bitmap back_;
    std::array<pairs::Rings, pairs::kMaxPairs> rings_{};
    std::vector<int> pairOfCard_ = std::vector<int>(24, 0);
    std::array<bool, 24> shown_{};
    std::array<bool, 24> matched_{};
    std::array<bool, 24> faceUp_{}; // what each card shows, for its name
    int firstCard_ = 0;
    int clicks_ = 0;
    int ticks_ = 0;
    bool mismatch_ = false;
    QChar player_ = QLatin1Char('B');
    qint16 blueScore_ = 0;
    qint16 yellowScore_ = 0;
    int players_ = 1;
};
