/*
 * Loads the button pictures from the program's Qt resources, building a new icon at each call;
 * "open" is read from ":/glyphs/open.xpm".
 */
#include "dialogs/glyphs.h"

#include <QPixmap>

namespace selvarune {
namespace {

QIcon Load(const char* name) { return QIcon(QPixmap(QString::fromLatin1(":/glyphs/%1.xpm").arg(QLatin1String(name)))); }

}  // namespace

QIcon OpenGlyph() { return Load("open"); }
QIcon ZoneGlyph() { return Load("zone"); }
QIcon PlaceGlyph() { return Load("place"); }
QIcon FontGlyph() { return Load("font"); }
QIcon SurfaceGlyph() { return Load("surface"); }

}  // namespace selvarune
