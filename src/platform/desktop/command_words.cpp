/*
 * Splits a command line in one pass from left to right, where a single flag tells whether blanks
 * belong to the current word.
 */
#include "platform/desktop/command_words.h"

namespace selvarune {

std::vector<std::string> SplitCommandWords(std::string_view parameters) {
  std::vector<std::string> words;
  std::size_t i = 0;
  const std::size_t n = parameters.size();
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (true) {
    while (i < n && blank(parameters[i])) ++i;
    if (i >= n) break;
    std::string word;
    bool quoted = false;
    // A quote never closed makes the word run to the end of the text.
    while (i < n && (quoted || !blank(parameters[i]))) {
      const char c = parameters[i];
      if (c == '\\') {
        std::size_t slashes = 0;
        while (i < n && parameters[i] == '\\') {
          ++slashes;
          ++i;
        }
        if (i < n && parameters[i] == '"') {
          // Three backslashes and a quote give one backslash and a plain quote.
          word.append(slashes / 2, '\\');
          if (slashes % 2 == 1) {
            word += '"';
            ++i;
          }
          // An even count leaves the quote to the next pass, which groups.
        } else {
          word.append(slashes, '\\');
        }
      } else if (c == '"') {
        // The doubled quote leaves the group open.
        if (quoted && i + 1 < n && parameters[i + 1] == '"') {
          word += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        word += c;
        ++i;
      }
    }
    // Added even when empty, so a lone "" counts as a word.
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace selvarune
