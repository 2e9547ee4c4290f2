#pragma once
// The pictures of the glyph buttons (resources/glyphs, compiled in).

#include <QIcon>

namespace selvarune {

QIcon OpenGlyph();     // browse for a file
QIcon ZoneGlyph();     // pick a rectangle on the picture
QIcon PlaceGlyph();    // place a picture or a text on the picture
QIcon FontGlyph();     // choose a font
QIcon SurfaceGlyph();  // the editor's surface rectangle and picture button

}  // namespace selvarune
