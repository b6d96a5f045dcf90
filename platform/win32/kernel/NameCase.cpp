#include "win32/kernel/NameCase.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "common/Utf8.h"

namespace platform {
namespace {

// The locale the mappings come from, whatever locale the program has set; null where the
// system has none, leaving ASCII.
locale_t unicodeLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

wchar_t upperCase(wchar_t character) {
  if (const locale_t locale = unicodeLocale()) return static_cast<wchar_t>(towupper_l(static_cast<wint_t>(character), locale));
  return character >= L'a' && character <= L'z' ? static_cast<wchar_t>(character - L'a' + L'A') : character;
}

bool sameNameIgnoringCase(const std::string& first, const std::string& second) {
  if (first == second) return true;
  const std::wstring a = fromUtf8(first);
  const std::wstring b = fromUtf8(second);
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return upperCase(x) == upperCase(y); });
}

}  // namespace platform
