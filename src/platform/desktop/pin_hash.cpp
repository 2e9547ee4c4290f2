#include "platform/desktop/pin_hash.h"

#include <crypt.h>
#include <string.h>

#include <memory>
#include <string>

namespace selvarune {
namespace {

// crypt_r's work area is large (about 32 KiB) and holds the PIN: on the heap,
// wiped after use.
struct WipedCryptData {
  crypt_data data{};
  ~WipedCryptData() { explicit_bzero(&data, sizeof data); }
};

}  // namespace

std::optional<std::string> HashPin(std::string_view pin) {
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  // Null random bytes: libxcrypt takes them from the system's generator.
  if (crypt_gensalt_rn("$y$", 0, nullptr, 0, salt, sizeof salt) == nullptr) return std::nullopt;
  const std::string text(pin);
  const auto work = std::make_unique<WipedCryptData>();
  const char* hash = crypt_r(text.c_str(), salt, &work->data);
  if (hash == nullptr || hash[0] == '*') return std::nullopt;
  return std::string(hash);
}

bool PinMatches(std::string_view pin, std::string_view hash) {
  if (hash.empty() || hash.front() != '$') return false;
  const std::string text(pin);
  const std::string setting(hash);
  const auto work = std::make_unique<WipedCryptData>();
  const char* computed = crypt_r(text.c_str(), setting.c_str(), &work->data);
  if (computed == nullptr || computed[0] == '*') return false;
  const std::string_view result(computed);
  if (result.size() != hash.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < hash.size(); ++i) difference |= static_cast<unsigned char>(result[i] ^ hash[i]);
  return difference == 0;
}

}  // namespace selvarune
