#pragma once
// The operator's PIN, kept only as a salted, slow hash (yescrypt through
// libxcrypt, with a random salt from the system): the settings file holds the
// hash, never the PIN.

#include <optional>
#include <string>
#include <string_view>

namespace selvarune {

// The hash of a PIN; none when the system cannot make one.
std::optional<std::string> HashPin(std::string_view pin);

// Whether the PIN gives that hash (compared in constant time).
bool PinMatches(std::string_view pin, std::string_view hash);

}  // namespace selvarune
