// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory given back to the system. Pictures at a large screen's size are
// big blocks: each one (and each band of samples its rendering uses) is
// taken from the system on its own and returned when freed, instead of
// staying in the heap for good; once a window is freed, the pictures no
// window holds beyond a small bound go and the heap's free pages are
// returned.
namespace Memory {
// Called once at the start, before any picture is drawn.
void KeepLargeBlocksApart();
// Gives back what the windows freed so far no longer need, once control is
// back in the event loop (many calls in one pass do it once).
void GiveBackSoon();
// Gives it back now.
void GiveBack();
} // namespace Memory
