#pragma once
// A zero right side of "%" or "/": abandons the rest of the event's work.

#include "platform/errors.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

// "Division par zéro" in windows-1252.
inline constexpr const char* kDivisionByZeroText = "Division par zéro"_cp1252;

class DivisionByZero : public ArboError {
 public:
  DivisionByZero() : ArboError(kDivisionByZeroText) {}
};

}  // namespace selvarune
