#include "app/hub.h"

// Placeholder until the sound feedback is built.
void TFMuziek::Speel() {}
