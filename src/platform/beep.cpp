#include "platform/beep.h"

// Placeholder until the audio mixer plays the click tone.
void MessageBeep() {}
