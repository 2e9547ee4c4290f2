#pragma once
// Number fields: edits whose text is turned, at every change, into a signed
// 16-bit integer written back in decimal ("0" for anything that is not a number).

#include <cstdint>
#include <functional>
#include <string_view>

class QLineEdit;

namespace selvarune {

// The number a field's text stands for: read as an integer (0 when it is not
// one), then cut to its low 16 bits as a signed number.
std::int16_t CanonicalNumber(std::string_view text) noexcept;

// Installs the rule on the edit. After each rewrite `afterChange` (if any) gets
// the field's number.
void MakeNumberField(QLineEdit* edit, std::function<void(std::int16_t)> afterChange = {});

// The number the field holds now.
std::int16_t NumberOf(const QLineEdit* edit);
// Writes the number into the field, in decimal.
void SetNumber(QLineEdit* edit, int value);

}  // namespace selvarune
