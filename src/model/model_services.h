#pragma once
// What the model needs from the system: message boxes for the reader's
// messages, the application's title, the installed font names and the display's
// pixels per inch (a Text font's size and height are two views of one measure).

namespace selvarune {

class Application;
class FontCatalog;
class MessageBoxes;

struct ModelServices {
  MessageBoxes& messageBoxes;
  const Application& application;
  const FontCatalog& fonts;
  int pixelsPerInch = 96;
};

}  // namespace selvarune
