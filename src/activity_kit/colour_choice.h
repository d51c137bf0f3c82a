// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing a colour, the same in every activity. A window's pots (paint
// pots, brushes, pencils, colour buttons) offer the colours of its palette,
// numbered from 1 in the order of the window's table of pots. Choosing one
// sounds the click beep, makes its colour the brush's, shows it on the
// chosen-colour panel (whose name a screen reader reads is the colour's) and
// says the colour's name: the voice, and a screen reader's notification.
#include <functional>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "language/colour_names.h"
#include "platform/graphics/tcolor.h"

class Feedback;
class ProPanel;

// The colours a window offers, by pot number: pot 1 is the first.
class Palette {
  public:
    Palette(std::initializer_list<TColor> colours) : colours_(colours) {}
    template <class Colours>
    explicit Palette(const Colours& colours) : colours_(std::begin(colours), std::end(colours)) {}

    int Count() const { return static_cast<int>(colours_.size()); }
    // The colour of pot `pot`, 1 .. Count() (std::out_of_range otherwise).
    TColor Colour(int pot) const { return colours_.at(pot - 1); }

  private:
    std::vector<TColor> colours_;
};

class ColourChoice {
  public:
    ColourChoice(const Feedback& feedback, Palette palette)
        : feedback_(feedback), palette_(std::move(palette)) {}

    // Where the chosen colour goes: `panel` shows it, `brush` takes it where
    // the window paints with it (a canvas's brush, a game's current colour).
    void ShowOn(ProPanel* panel, std::function<void(TColor)> brush);

    const Palette& Colours() const { return palette_; }
    TColor Colour(int pot) const { return palette_.Colour(pot); }

    // Makes `pot` (a control) pot `number`: a press on it runs `choose` with
    // the number (the window's handler, which calls Choose), and a screen
    // reader names it by its colour.
    template <class Pot>
    void Offer(Pot* pot, int number, const std::function<void(int)>& choose) const {
        pot->OnClick = [choose, number] { choose(number); };
        pot->SetAccessibleName(ColourName(Colour(number)));
    }

    // The child chose pot `pot`: the click beep, its colour shown (Show) and
    // its name said.
    void Choose(int pot) const;
    // `colour` becomes the chosen one without a word (a round's first
    // colour, the colour a fill or a wipe leaves): the brush's and the
    // panel's, the panel named by it.
    void Show(TColor colour) const;

  private:
    const Feedback& feedback_;
    Palette palette_;
    ProPanel* panel_ = nullptr;
    std::function<void(TColor)> brush_;
};
