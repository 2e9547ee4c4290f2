#pragma once
// The default printer.

#include "platform/bitmap.h"

namespace selvarune {

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void SetLandscape(bool landscape) = 0;
  virtual void BeginJob() = 0;  // throws ArboError when no printer can be used
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  // Copies `from` of `picture` stretched over `to` of the page, in dots.
  virtual void Draw(const Bitmap& picture, const Rect& from, const Rect& to) = 0;
  virtual void EndJob() = 0;
};

}  // namespace selvarune
