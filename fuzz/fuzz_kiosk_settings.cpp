// Arbitrary bytes as a kiosk settings file: settings, or an error naming the
// line; never a crash. Settings that read back: each setting's text reads as
// the setting, and one key changed the editor's way changes that key alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kiosk/kiosk_settings.h"

namespace {

using namespace selvarune;

void Require(bool holds) {
  if (!holds) std::abort();
}

// `text` with `key` set to `value` reads as `settings` with that change.
template <typename Change>
void ChangedAlone(std::string_view text, const KioskSettings& settings, std::string_view key, std::string_view value,
                  Change change) {
  const auto changed = ParseKioskSettings(WithKioskSetting(text, key, value), "kiosque.ini");
  Require(changed.settings.has_value());
  KioskSettings expected = settings;
  change(expected);
  Require(*changed.settings == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParsedKioskSettings parsed = ParseKioskSettings(text, "kiosque.ini");
  if (!parsed.settings) {
    Require(parsed.error.starts_with("kiosque.ini, ligne "));
    return 0;
  }
  const KioskSettings& settings = *parsed.settings;
  Require(ParseChord(ChordText(settings.exitChord)) == settings.exitChord);
  ChangedAlone(text, settings, "pin_hash", "$y$j9T$sel$empreinte", [](KioskSettings& s) {
    s.pinHash = "$y$j9T$sel$empreinte";
  });
  ChangedAlone(text, settings, "Restart_At", "07:05", [](KioskSettings& s) { s.restartAt = TimeOfDay{7, 5}; });
  if (settings.restartAt) {
    ChangedAlone(text, settings, "restart_at", TimeOfDayText(*settings.restartAt), [](KioskSettings&) {});
  }
  return 0;
}
