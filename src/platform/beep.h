#pragma once
// The click feedback: the platform's default beep, a short soft tone.
void MessageBeep();
