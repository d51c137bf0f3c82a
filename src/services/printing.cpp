#include "app/hub.h"

// Placeholder until printing is built.
void TFMuziek::DrukAf(const Bitmap&) {}
