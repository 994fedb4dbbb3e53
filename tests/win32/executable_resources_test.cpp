// What the executable carries besides its word lists, read back from the running test
// executable (linked with the same resource object as the program): the version record,
// the manifest, the icons and the pictures, and how a picture blends onto a surface.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/gdi.h"
#include "platform/picture.h"
#include "platform/portable/error.h"
#include "resources/maker.h"

namespace {

// ---- Version record ----

std::vector<std::byte> OwnVersionRecord() {
  // A null module gives the path of the running executable. These are EXPECTs, not ASSERTs, so a
  // failure returns an empty record, which every caller then rejects.
  wchar_t path[MAX_PATH] = {};
  EXPECT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  EXPECT_GT(size, 0u) << "no version record";
  std::vector<std::byte> record(size);
  // A size of 0 leaves the vector empty and skips reading, so callers stop on their empty-record
  // assertion.
  if (size && !GetFileVersionInfoW(path, 0, size, record.data())) ADD_FAILURE() << "GetFileVersionInfoW failed";
  return record;
}

// Reads one string from the single table. found is true only when the query succeeds and yields a
// non-null value of nonzero length; the text is taken up to its first null.
std::u16string StringValue(std::vector<std::byte>& record, std::u16string_view key, bool* found = nullptr) {
  // The table key is language 0409 followed by code page 04E4, the hex form of 1252, which matches
  // the Translation pair checked below.
  std::u16string path = u"\\StringFileInfo\\040904E4\\" + std::u16string(key);
  void* value = nullptr;
  UINT length = 0;
  const bool present = VerQueryValueW(record.data(), platform::Wide(path), &value, &length) && value && length;
  if (found) *found = present;
  return present ? std::u16string(static_cast<const char16_t*>(value)) : std::u16string();
}

// One node of the record's tree: key, text (for text values) and children.
struct VersionNode {
  std::u16string key;
  std::u16string text;
  std::vector<VersionNode> children;
};

// Rounds up to a multiple of 4; for example 6 becomes 8, 8 stays 8 and 0 stays 0. Version record
// entries start on 32-bit boundaries.
size_t Align4(size_t n) { return (n + 3) & ~size_t{3}; }

// Reads the node at start, of at most available bytes; false when it is malformed.
bool ReadVersionNode(const std::byte* start, size_t available, VersionNode& node) {
  WORD header[3];  // length, value length, type (1 = text)
  if (available < sizeof header) return false;
  std::memcpy(header, start, sizeof header);
  const size_t length = header[0];
  if (length < sizeof header || length > available) return false;
  size_t pos = sizeof header;
  // Stops at the terminator or at the node's end. Without a terminator, pos passes length, and the
  // value check below then rejects the node.
  for (char16_t c; pos + 2 <= length; pos += 2) {
    std::memcpy(&c, start + pos, 2);
    if (c == 0) break;
    node.key += c;
  }
  pos = Align4(pos + 2);
  // For text nodes the value length counts UTF-16 characters, so it is doubled to get bytes; for
  // binary nodes it is already in bytes.
  const size_t valueBytes = header[2] == 1 ? size_t{header[1]} * 2 : header[1];
  if (pos + valueBytes > length) return false;
  if (header[2] == 1) {
    for (size_t i = 0; i < valueBytes; i += 2) {
      char16_t c;
      std::memcpy(&c, start + pos + i, 2);
      if (c == 0) break;
      node.text += c;
    }
  }
  pos = Align4(pos + valueBytes);
  // Children follow the aligned value for as long as a whole header still fits. Each child is read
  // recursively with only the bytes left in this node.
  while (pos + sizeof header <= length) {
    VersionNode child;
    if (!ReadVersionNode(start + pos, length - pos, child)) return false;
    // The child's length is read again from the raw bytes because VersionNode does not keep it,
    // and the next child starts at that length rounded up to 4.
    WORD childLength;
    std::memcpy(&childLength, start + pos, 2);
    node.children.push_back(std::move(child));
    pos = Align4(pos + childLength);
  }
  return true;
}

// Returns the first child with that key, or nullptr; the pointer stays valid only while node is
// unchanged.
const VersionNode* Child(const VersionNode& node, std::u16string_view key) {
  for (const auto& c : node.children)
    if (c.key == key) return &c;
  return nullptr;
}

TEST(VersionRecord, FixedPartHoldsVersionsFlagsAndKind) {
  auto record = OwnVersionRecord();
  ASSERT_FALSE(record.empty());
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", &value, &length));
  ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO fixed;
  std::memcpy(&fixed, value, sizeof fixed);
  // The fixed part's standard signature, which the format requires in every version record.
  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed.dwFileVersionMS, MAKELONG(0, 2));  // 2.0
  EXPECT_EQ(fixed.dwFileVersionLS, MAKELONG(2, 0));  // .0.2
  EXPECT_EQ(fixed.dwProductVersionMS, MAKELONG(0, 2));
  EXPECT_EQ(fixed.dwProductVersionLS, 0u);
  EXPECT_EQ(fixed.dwFileFlagsMask, static_cast<DWORD>(VS_FFI_FILEFLAGSMASK));
  EXPECT_EQ(fixed.dwFileFlags, static_cast<DWORD>(VS_FF_PRIVATEBUILD));
  EXPECT_EQ(fixed.dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
  EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
  EXPECT_EQ(fixed.dwFileSubtype, 0u);
}

TEST(VersionRecord, StringsAndTranslation) {
  auto record = OwnVersionRecord();
  ASSERT_FALSE(record.empty());
  struct {
    std::u16string_view key, text;
  } strings[] = {
      {u"FileDescription", u"Darevoz Evevevi Raravoduvi"},
      {u"FileVersion", u"2.0.0.2"},
      {u"ProductVersion", u"2.0.0.0"},
      {u"CompanyName", DAREVOZ_MAKER_U},
      {u"LegalCopyright", DAREVOZ_COPYRIGHT_U},
  };
  for (const auto& s : strings) {
    bool found = false;
    EXPECT_EQ(StringValue(record, s.key, &found), s.text) << std::string(s.key.begin(), s.key.end());
    EXPECT_TRUE(found) << std::string(s.key.begin(), s.key.end());
  }
  for (std::u16string_view absent : {u"ProductName", u"InternalName", u"OriginalFilename", u"PrivateBuild",
                                     u"SpecialBuild", u"Comments", u"LegalTrademarks"}) {
    bool found = true;
    StringValue(record, absent, &found);
    EXPECT_FALSE(found) << std::string(absent.begin(), absent.end());
  }

  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &value, &length));
  // Four bytes are one WORD pair: a language and a code page.
  ASSERT_EQ(length, 4u);  // exactly one language and code page
  WORD translation[2];
  std::memcpy(translation, value, sizeof translation);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 1252);
}

TEST(VersionRecord, NamesTheMakerAndAContactAddress) {
  const std::u16string maker = DAREVOZ_MAKER_U, contact = DAREVOZ_CONTACT_U, notice = DAREVOZ_COPYRIGHT_U;
  EXPECT_FALSE(maker.empty());
  EXPECT_NE(contact.find(u'@'), std::u16string::npos);
  EXPECT_NE(notice.find(maker), std::u16string::npos);
  EXPECT_NE(notice.find(contact), std::u16string::npos);
}

// Parses the raw record, since VerQueryValueW cannot tell how many entries there are or in what
// order. There must be exactly one table, with these five keys in this order, and none of them
// empty.
TEST(VersionRecord, HasOneStringTableOfExactlyFiveEntries) {
  auto record = OwnVersionRecord();
  ASSERT_FALSE(record.empty());
  VersionNode root;
  ASSERT_TRUE(ReadVersionNode(record.data(), record.size(), root));
  EXPECT_EQ(root.key, u"VS_VERSION_INFO");
  const VersionNode* strings = Child(root, u"StringFileInfo");
  ASSERT_NE(strings, nullptr);
  ASSERT_EQ(strings->children.size(), 1u);
  const VersionNode& table = strings->children[0];
  EXPECT_EQ(table.key, u"040904E4");
  std::vector<std::u16string> keys, texts;
  for (const auto& entry : table.children) {
    keys.push_back(entry.key);
    texts.push_back(entry.text);
  }
  EXPECT_EQ(keys, (std::vector<std::u16string>{u"FileDescription", u"FileVersion", u"ProductVersion",
                                               u"CompanyName", u"LegalCopyright"}));
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_FALSE(texts[i].empty()) << "entry " << i;
  EXPECT_NE(Child(root, u"VarFileInfo"), nullptr);
}

// ---- Manifest ----

std::string OwnManifest() {
  HMODULE module = GetModuleHandleW(nullptr);  // not owned
  HRSRC info = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
  if (!info) return {};
  HGLOBAL loaded = LoadResource(module, info);  // belongs to the module
  const char* text = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
  // Resource data is not guaranteed to end in a null, so exactly SizeofResource bytes are copied.
  // The memory belongs to the module and is never freed here.
  return text ? std::string(text, SizeofResource(module, info)) : std::string();
}

TEST(Manifest, AsksForCommonControls6AndNoElevationAndSaysNothingOfDpi) {
  const std::string manifest = OwnManifest();
  ASSERT_FALSE(manifest.empty()) << "no RT_MANIFEST resource with id 1";
  for (const char* wanted :
       {"name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"", "processorArchitecture=\"*\"",
        "publicKeyToken=\"6595b64144ccf1df\"", "language=\"*\"", "level=\"asInvoker\"", "uiAccess=\"false\""}) {
    EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
  }
  // Lowercasing lets one search for dpiaware catch any casing of both dpiAware and dpiAwareness,
  // since the longer name begins with the shorter.
  std::string lower = manifest;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(lower.find("dpiaware"), std::string::npos);  // neither dpiAware nor dpiAwareness
}

// The manifest takes effect: the loader picks version 6 of the common controls from the
// side-by-side store rather than the system folder's version 5. (Wine's copy reports 5.81
// from DllGetVersion either way, so the file it was loaded from is what tells them apart.)
TEST(Manifest, LoadsCommonControlsVersion6) {
  HMODULE comctl = GetModuleHandleW(L"comctl32.dll");  // not owned
  ASSERT_NE(comctl, nullptr);
  wchar_t path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(comctl, path, MAX_PATH), 0u);
  std::string lower;
  // Characters above 127 become '?' so that std::tolower only ever sees ASCII values.
  for (const wchar_t* c = path; *c; ++c) lower += static_cast<char>(std::tolower(*c < 128 ? *c : '?'));
  EXPECT_NE(lower.find("\\winsxs\\"), std::string::npos) << lower;
  EXPECT_NE(lower.find("common-controls_6595b64144ccf1df_6."), std::string::npos) << lower;
}

// ---- Icons ----

#pragma pack(push, 2)
struct GroupIconHeader {
  WORD reserved, type, count;
};
// With 2-byte packing an entry is 4 + 2 + 2 + 4 + 2 = 14 bytes and the header 6, matching the
// layout of an RT_GROUP_ICON resource.
struct GroupIconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

// Any problem, such as a missing resource, a type other than 1 or too few bytes for count entries,
// gives an empty vector, which the tests catch with their size assertions.
std::vector<GroupIconEntry> GroupIcon(const wchar_t* name) {
  HMODULE module = GetModuleHandleW(nullptr);  // not owned
  HRSRC info = FindResourceW(module, name, RT_GROUP_ICON);
  if (!info) return {};
  HGLOBAL loaded = LoadResource(module, info);  // belongs to the module
  const auto* data = loaded ? static_cast<const std::byte*>(LockResource(loaded)) : nullptr;
  const DWORD size = SizeofResource(module, info);
  GroupIconHeader header;
  if (!data || size < sizeof header) return {};
  std::memcpy(&header, data, sizeof header);
  if (header.type != 1 || size < sizeof header + header.count * sizeof(GroupIconEntry)) return {};
  std::vector<GroupIconEntry> entries(header.count);
  std::memcpy(entries.data(), data + sizeof header, entries.size() * sizeof(GroupIconEntry));
  return entries;
}

using ScopedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, decltype(&DestroyIcon)>;

// Loads the named icon at a square side and frees it with DestroyIcon. The pointer is null when
// loading fails, which the tests check.
ScopedIcon LoadOwnIcon(const wchar_t* name, int side) {
  return ScopedIcon(
      static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_ICON, side, side, LR_DEFAULTCOLOR)),
      &DestroyIcon);
}

TEST(Icons, MainIconIsOne64By64TrueColourImage) {
  auto entries = GroupIcon(L"MAINICON");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].width, 64);
  EXPECT_EQ(entries[0].height, 64);
  EXPECT_EQ(entries[0].bitCount, 32);
  HRSRC image = FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(entries[0].id), RT_ICON);
  ASSERT_NE(image, nullptr);
  // Matching the directory entry's byte count with the RT_ICON resource found by its id ties the
  // directory to its image.
  EXPECT_EQ(SizeofResource(GetModuleHandleW(nullptr), image), entries[0].bytes);
  EXPECT_NE(LoadOwnIcon(L"MAINICON", 64), nullptr);
}

TEST(Icons, TrayIconHasEveryImageOfItsFileAndASmallTrueColourOne) {
  auto entries = GroupIcon(L"TRAYICON");
  ASSERT_EQ(entries.size(), 11u);
  bool small32 = false;
  for (const auto& e : entries) {
    small32 |= e.width == 16 && e.height == 16 && e.bitCount == 32;
    EXPECT_NE(FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(e.id), RT_ICON), nullptr) << e.id;
  }
  EXPECT_TRUE(small32);
  // Loading at the system's small icon size exercises the size a tray icon is typically drawn at.
  const int side = GetSystemMetrics(SM_CXSMICON);
  EXPECT_NE(LoadOwnIcon(L"TRAYICON", side), nullptr);
}

// ---- Pictures ----

TEST(Pictures, EveryPictureDecodesAtItsSize) {
  struct {
    std::u16string name;
    int width, height;
  } pictures[] = {
      {u"BACKGROUND", 490, 265}, {u"ABOUT", 27, 27}, {u"MINIMIZE", 27, 27},
      {u"CLOSE", 27, 27},        {u"KEYBOARD", 40, 40}, {u"background", 490, 265},  // any case
  };
  for (const auto& p : pictures) {
    SCOPED_TRACE(std::string(p.name.begin(), p.name.end()));
    // A platform::Error is reported with its message as a failure for that picture alone, so the
    // remaining pictures are still checked.
    try {
      platform::TPicture picture(p.name);
      EXPECT_EQ(picture.Width(), p.width);
      EXPECT_EQ(picture.Height(), p.height);
    } catch (const platform::Error& e) {
      ADD_FAILURE() << std::string(e.Message().begin(), e.Message().end());
    }
  }
}

TEST(Pictures, MissingOrUnreadableRaisesErrorsNamingThePicture) {
  struct {
    std::u16string name, messageStart;
  } cases[] = {
      {u"NOSUCHPICTURE", u"Resource NOSUCHPICTURE not found"},
      {u"KFK", u"Picture KFK cannot be shown: "},  // a word list, not a PNG
  };
  for (const auto& c : cases) {
    try {
      platform::TPicture picture(c.name);
      ADD_FAILURE() << "no error for " << std::string(c.name.begin(), c.name.end());
    } catch (const platform::Error& e) {
      // Only the start is compared; the part after the colon holds the reason.
      EXPECT_EQ(e.Message().substr(0, c.messageStart.size()), c.messageStart);
    }
  }
}

// A 32-bit top-down surface of its own, selected into a memory DC, to draw on and read back.
class Surface {
 public:
  // The negative height makes the bitmap top-down, so pixel (x, y) is bits_[y * width_ + x].
  Surface(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = platform::ScopedBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<uint32_t*>(bits);
    // The previous object is saved so the destructor can select it back before DeleteDC; bitmap_
    // is destroyed after the destructor body, when it is no longer selected.
    previous_ = SelectObject(dc_, bitmap_.Get());
  }
  ~Surface() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // False when either the DC or the DIB section could not be created.
  bool Ready() const { return dc_ && bits_; }
  HDC DC() const { return dc_; }
  void Fill(COLORREF colour) {
    // A 32-bit BI_RGB pixel is 0x00RRGGBB, the reverse of COLORREF's 0x00BBGGRR; for example,
    // kSkyBlue is stored as 0x00A6CAF0.
    const uint32_t pixel = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    std::fill(bits_, bits_ + width_ * height_, pixel);
  }
  COLORREF At(int x, int y) const {
    // GDI may batch drawing calls; flushing ensures the bits read here include everything drawn so
    // far.
    GdiFlush();
    const uint32_t pixel = bits_[y * width_ + x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  }

 private:
  int width_, height_;
  HDC dc_;
  platform::ScopedBitmap bitmap_;
  uint32_t* bits_ = nullptr;  // owned by bitmap_
  HGDIOBJ previous_ = nullptr;  // not owned
};

constexpr COLORREF kSkyBlue = RGB(166, 202, 240);
// Every pixel of the background's band from row 64 to 73, columns 4 to 485, has this
// colour at alpha 166.
constexpr COLORREF kBand = RGB(0xD1, 0xDF, 0xEA);
constexpr int kBandAlpha = 166;

// A colour blended at alpha over a background, channel by channel.
COLORREF Over(COLORREF top, int alpha, COLORREF under) {
  // Rounded per channel. For example, red 209 over 166 at alpha 166 is (209*166 + 166*89) / 255 =
  // 49468 / 255 = 193.99, which rounds to 194.
  auto mix = [&](int t, int u) { return static_cast<int>(std::lround((t * alpha + u * (255 - alpha)) / 255.0)); };
  return RGB(mix(GetRValue(top), GetRValue(under)), mix(GetGValue(top), GetGValue(under)),
             mix(GetBValue(top), GetBValue(under)));
}

::testing::AssertionResult Near(COLORREF got, COLORREF want, int tolerance = 2) {
  // Allows a difference of up to 2 in the worst channel for rounding in the blend.
  const int d = std::max({std::abs(GetRValue(got) - GetRValue(want)), std::abs(GetGValue(got) - GetGValue(want)),
                          std::abs(GetBValue(got) - GetBValue(want))});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got RGB(" << int(GetRValue(got)) << "," << int(GetGValue(got)) << ","
                                       << int(GetBValue(got)) << "), want RGB(" << int(GetRValue(want)) << ","
                                       << int(GetGValue(want)) << "," << int(GetBValue(want)) << ")";
}

TEST(PictureDrawing, BlendsThroughAlphaAtNaturalSize) {
  platform::TPicture background(u"BACKGROUND");
  Surface surface(500, 300);
  ASSERT_TRUE(surface.Ready());
  surface.Fill(kSkyBlue);
  background.Draw(surface.DC(), RECT{5, 7, 5 + 490, 7 + 265});
  // The picture is drawn at offset (5, 7), so the picture's row 68, column 245 lies inside the
  // band at surface (250, 75).
  EXPECT_TRUE(Near(surface.At(5 + 245, 7 + 68), Over(kBand, kBandAlpha, kSkyBlue)));  // inside the shape
  EXPECT_TRUE(Near(surface.At(5 + 4, 7 + 64), Over(kBand, kBandAlpha, kSkyBlue)));
  EXPECT_EQ(surface.At(5, 7), kSkyBlue);                                               // transparent corner
  EXPECT_EQ(surface.At(5 + 489, 7 + 264), kSkyBlue);
  EXPECT_EQ(surface.At(2, 2), kSkyBlue);                                               // outside the destination
  EXPECT_EQ(surface.At(5 + 245, 7 + 265), kSkyBlue);
}

TEST(PictureDrawing, StretchesToTheDestination) {
  platform::TPicture background(u"BACKGROUND");
  Surface surface(500, 300);
  ASSERT_TRUE(surface.Ready());
  surface.Fill(kSkyBlue);
  // Picture pixel (244, 68) scales to about (122, 34) here, since 490/245 = 2 and 265/133 is about
  // 2.
  background.Draw(surface.DC(), RECT{0, 0, 245, 133});  // half size
  EXPECT_TRUE(Near(surface.At(122, 34), Over(kBand, kBandAlpha, kSkyBlue)));  // row 68 of the picture
  EXPECT_EQ(surface.At(300, 68), kSkyBlue);  // drawn at natural size this would be the band
  EXPECT_EQ(surface.At(122, 140), kSkyBlue);
}

TEST(PictureDrawing, EmptyDestinationDrawsNothing) {
  platform::TPicture background(u"BACKGROUND");
  Surface surface(50, 50);
  ASSERT_TRUE(surface.Ready());
  surface.Fill(kSkyBlue);
  // Zero width, zero height and an inverted rectangle. Every 7th pixel in each direction, 8 by 8
  // samples, must still hold the fill.
  for (RECT r : {RECT{10, 10, 10, 40}, RECT{10, 10, 40, 10}, RECT{40, 40, 10, 10}}) {
    background.Draw(surface.DC(), r);
    for (int y = 0; y < 50; y += 7)
      for (int x = 0; x < 50; x += 7) ASSERT_EQ(surface.At(x, y), kSkyBlue) << x << "," << y;
  }
}

TEST(PictureDrawing, ProportionalFitOfAButtonPicture) {
  platform::TPicture close(u"CLOSE");
  // CLOSE is 27 by 27. The 26-pixel height is the tighter limit, so keeping it square gives 26 by
  // 26.
  const SIZE fitted = platform::FitProportional(close.Size(), SIZE{28, 26});
  EXPECT_EQ(fitted.cx, 26);
  EXPECT_EQ(fitted.cy, 26);
}

}  // namespace
