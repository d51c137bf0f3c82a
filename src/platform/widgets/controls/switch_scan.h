// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Switch access: while the scan is on, the focus ring moves by itself from
// control to control in reading order, one step each interval, and one key
// (Space or Enter: what a switch sends) presses where it is. On a picture
// with a keyboard pointer (keyboard_pointer.h) the key goes in: a band runs
// down the pointer's rows, the key chooses a row, the pointer runs along
// it, and the key presses there; the scan then runs the rows again from
// that row, and a whole round of rows without a key leaves the picture
// (a whole round of columns goes back to the rows).

// The time one step of the scan stays, in milliseconds.
inline constexpr int kScanStepDefaultMs = 1500;
inline constexpr int kScanStepMinMs = 250;
inline constexpr int kScanStepMaxMs = 20000;

// Switches the scan on or off, with `stepMs` per step (kept within the
// limits above).
void SetSwitchScan(bool on, int stepMs = kScanStepDefaultMs);
bool SwitchScanOn();
int SwitchScanStepMs();

// One step of the scan now, as when its interval has passed (the scan's
// next step is then a whole interval away).
void SwitchScanStep();

// Where the scan is within a picture.
enum class ScanPhase { Controls, Rows, Columns };
ScanPhase SwitchScanPhase();
