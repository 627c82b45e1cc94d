#pragma once
// The title-block dialog as the bulkhead programs show it before plotting:
// eight check boxes, each one bit of the program's display options, and a
// preview of what the page will show.

#include "BhaHost.h"
#include "FM_Cartouche.h"

#include <memory>

// The captions of the eight boxes, "Axis" to "Corrugation".
std::vector<QString> BhaCartoucheCaptions();
// The boxes and preview for the program's state. Opening reads the printer
// sizes and colours of the settings file into the printing display settings.
CartoucheBoxes BhaCartoucheBoxes(BhaHost& host);
// The preview of the page's drawing (the whole arrangement, or the chosen
// bulkhead where the view shows one), when the basic ship data are
// complete; nothing is drawn otherwise, nor for an arrangement without
// bulkheads.
void DrawBhaPreview(BhaHost& host, Draw::PictureBox& picture);
std::unique_ptr<FM_Cartouche> MakeBhaCartouche(BhaHost& host, QWidget* parent = nullptr);
