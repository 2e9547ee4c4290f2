#pragma once
// A zero right side of "%" or "/": abandons the rest of the event's work.

#include "platform/errors.h"
#include "platform/interface_texts.h"

namespace selvarune {

class DivisionByZero : public ArboError {
 public:
  DivisionByZero() : ArboError(SELVARUNE_TEXT("Player", "Division par zéro")) {}
};

}  // namespace selvarune
