#include "tools/wordlist/lib/dictionary_order.h"

#include <algorithm>
#include <numeric>

namespace wordlist {
namespace {

constexpr char16_t kTatweel = 0x0640;
constexpr char16_t kShadda = 0x0651;
constexpr char16_t kHeh = 0x0647;
constexpr char16_t kZwnj = 0x200C;
constexpr char16_t kKurdishE = 0x06D5;  // ە
constexpr char16_t kKurdishH = 0x06BE;  // ھ

// The ranked characters, lowest first.
constexpr char16_t kRanked[] = {
    u' ', kZwnj,
    0x0621, 0x0622, 0x0623, 0x0624, 0x0626,  // ء آ أ ؤ ئ
    0x0627, 0x0628, 0x067E, 0x062A, 0x062B,  // ا ب پ ت ث
    0x062C, 0x0686, 0x062D, 0x062E, 0x062F,  // ج چ ح خ د
    0x0630, 0x0631, 0x0632, 0x0698, 0x0633,  // ذ ر ز ژ س
    0x0634, 0x0635, 0x0636, 0x0637, 0x0638,  // ش ص ض ط ظ
    0x0639, 0x063A, 0x0641, 0x0642, 0x06AF,  // ع غ ف ق گ
    0x0644, 0x0645, 0x0646, kHeh, 0x0648,    // ل م ن ه و
    0x0695, 0x06A4, 0x06A9, 0x06B5,          // ڕ ڤ ک ڵ
    0x06C6, 0x06CC, 0x06CE,                  // ۆ ی ێ
};
constexpr std::uint32_t kRankedCount = std::size(kRanked);

constexpr bool IsIgnored(char32_t c) { return c == kTatweel || (c >= 0x064B && c <= 0x0650); }

std::uint32_t Rank(char32_t c) {
  for (std::uint32_t i = 0; i < kRankedCount; ++i)
    if (kRanked[i] == c) return i;
  return kRankedCount + static_cast<std::uint32_t>(c);
}

// The code point at `i`, advancing `i`; a lone surrogate stands for itself.
char32_t NextCodePoint(std::u16string_view s, std::size_t& i) {
  char32_t c = s[i++];
  if (c >= 0xD800 && c <= 0xDBFF && i < s.size() && s[i] >= 0xDC00 && s[i] <= 0xDFFF)
    c = 0x10000 + ((c - 0xD800) << 10) + (s[i++] - 0xDC00);
  return c;
}

}  // namespace

std::vector<std::uint32_t> SortKey(std::u16string_view word, OrderRule rule) {
  std::vector<std::uint32_t> key;
  key.reserve(word.size() + 2);
  std::size_t letterBegin = 0, letterEnd = 0;  // ranks of the last letter, for a shadda
  for (std::size_t i = 0; i < word.size();) {
    char32_t c = NextCodePoint(word, i);
    if (IsIgnored(c)) continue;
    if (c == kShadda) {
      // Copy first: the append may move the vector.
      std::vector<std::uint32_t> letter(key.begin() + letterBegin, key.begin() + letterEnd);
      letterBegin = key.size();
      key.insert(key.end(), letter.begin(), letter.end());
      letterEnd = key.size();
      continue;
    }
    letterBegin = key.size();
    if (rule == OrderRule::Kurdish && c == kKurdishE) {
      key.push_back(Rank(kHeh));
      key.push_back(Rank(kZwnj));
    } else if (rule == OrderRule::Kurdish && c == kKurdishH) {
      key.push_back(Rank(kHeh));
    } else {
      key.push_back(Rank(c));
    }
    letterEnd = key.size();
  }
  return key;
}

int CompareInDictionaryOrder(std::u16string_view a, std::u16string_view b, OrderRule rule) {
  auto ka = SortKey(a, rule), kb = SortKey(b, rule);
  if (ka != kb) return ka < kb ? -1 : 1;
  return a.compare(b);
}

std::vector<std::size_t> DictionaryOrderOf(std::span<const std::u16string> words, OrderRule rule) {
  std::vector<std::vector<std::uint32_t>> keys;
  keys.reserve(words.size());
  for (const auto& w : words) keys.push_back(SortKey(w, rule));
  std::vector<std::size_t> order(words.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (keys[a] != keys[b]) return keys[a] < keys[b];
    return words[a] < words[b];
  });
  return order;
}

}  // namespace wordlist
