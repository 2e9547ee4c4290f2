/*
 * Looks texts up through one process-wide translation, falling back to the source text, and fills
 * numbered placeholders in the result.
 */
#include "platform/interface_texts.h"

#include <atomic>

namespace selvarune {
namespace {

// Not owned: the installed object must outlive every lookup made through it.
std::atomic<const InterfaceTranslation*> installed{nullptr};

}  // namespace

void InstallInterfaceTranslation(const InterfaceTranslation* translation) { installed.store(translation); }

std::string InterfaceText(const char* context, const char* source) {
  const InterfaceTranslation* translation = installed.load();
  return translation == nullptr ? std::string(source) : translation->Translate(context, source);
}

std::string WithArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only one digit is read, so "%10" is argument 1 followed by "0"; "%0" is plain text.
    const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                             pattern[i + 1] <= '9' && static_cast<std::size_t>(pattern[i + 1] - '1') < arguments.size();
    if (placeholder) {
      text += *(arguments.begin() + (pattern[i + 1] - '1'));
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace selvarune
