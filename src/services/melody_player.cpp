#include "app/hub.h"

// Placeholders until the melody player is built.
void TFMuziek::Speaker() {}
void TFMuziek::Sendnote() {}
void TFMuziek::Getnum() {}
