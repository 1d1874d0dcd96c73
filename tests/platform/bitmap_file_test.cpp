/*
 * Checks LoadBitmapFile from both sides: pictures it must read and files it must refuse. The valid
 * files are written by SDL_SaveBMP or MakeBmp24 with the same six colours, so ExpectPixels can
 * judge them all alike. The damaged ones start as the bytes of Good4x4, get a field or the length
 * changed, and must be refused with one line that names the file and the reason. The last tests
 * offer paths that are no regular file or are too large, then sweep cut and altered headers to see
 * that each load gives an answer.
 */
#include "platform/bitmap_file.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>

#include "bmp_builder.h"
#include "platform/bmp_header.h"
#include "temp_dir.h"

namespace mx {
namespace {

// 3 x 2, with colours where rounding and cutting off the low bits would differ.
const std::vector<Rgb888> kColours = {{255, 0, 255}, {0, 0, 0},      {255, 255, 255},
                                      {7, 3, 7},     {200, 100, 50}, {12, 34, 56}};

// Pixel i lies at column i % 3 and row i / 3, so i = 4 is (1, 1) and must hold {200, 100, 50}. The
// expected value goes through MatchColour because a surface holds 16-bit pixels and cannot give
// back the 8-bit channels.
void ExpectPixels(const Surface& s) {
  // The size is settled first: a fatal failure here leaves the function before the loop can ask
  // for a pixel outside the picture.
  ASSERT_EQ(s.width(), 3);
  ASSERT_EQ(s.height(), 2);
  for (int i = 0; i < 6; ++i) {
    const Rgb888& c = kColours[i];
    EXPECT_EQ(s.at(i % 3, i / 3), MatchColour(c.r, c.g, c.b)) << "pixel " << i;
  }
}

// Our colours in an SDL surface of the given format, saved with SDL_SaveBMP.
void SaveWithSdl(const std::string& path, Uint32 format) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 0, format);
  ASSERT_NE(s, nullptr) << SDL_GetError();
  if (s->format->palette) {
    std::vector<SDL_Color> palette;
    // Entry i of the palette is colour i, which lets the loop below use the pixel's number as its
    // value.
    for (const Rgb888& c : kColours) palette.push_back({c.r, c.g, c.b, 255});
    SDL_SetPaletteColors(s->format->palette, palette.data(), 0, int(palette.size()));
  }
  for (int i = 0; i < 6; ++i) {
    const Rgb888& c = kColours[i];
    // An indexed surface stores palette positions, so pixel i is simply i; the other formats need
    // the channels packed their own way by SDL_MapRGB.
    const Uint32 value = s->format->palette ? Uint32(i) : SDL_MapRGB(s->format, c.r, c.g, c.b);
    SDL_Rect at{i % 3, i / 3, 1, 1};
    SDL_FillRect(s, &at, value);
  }
  ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(s);
}

// The name becomes the last part of the test's name, so GoogleTest wants it unique and made of
// letters, digits and underscores only.
struct ValidFile {
  const char* name;
  std::function<void(const std::string&)> write;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const ValidFile& c, std::ostream* os) {
  *os << c.name;
}

class LoadValid : public TempDirTest, public ::testing::WithParamInterface<ValidFile> {};

TEST_P(LoadValid, GivesTheDisplaysColours) {
  const std::string path = PathOf("picture.bmp");
  GetParam().write(path);
  Surface s;
  std::string error;
  ASSERT_TRUE(LoadBitmapFile(path, s, error)) << error;
  ExpectPixels(s);
}

// Three files come from SDL's own writer, two from MakeBmp24 for layouts asked for by hand. At 24
// bits a row of 3 pixels is 9 bytes padded to 12, so a loader that forgot the padding would get
// the second row wrong.
INSTANTIATE_TEST_SUITE_P(
    Formats, LoadValid,
    ::testing::Values(
        ValidFile{"sdl_24_bit", [](auto& p) { SaveWithSdl(p, SDL_PIXELFORMAT_RGB24); }},
        ValidFile{"sdl_8_bit_palette", [](auto& p) { SaveWithSdl(p, SDL_PIXELFORMAT_INDEX8); }},
        ValidFile{"sdl_32_bit_alpha", [](auto& p) { SaveWithSdl(p, SDL_PIXELFORMAT_ARGB8888); }},
        ValidFile{"top_down_rows",
                  [](auto& p) { WriteFile(p, MakeBmp24(3, 2, kColours, 40, true)); }},
        ValidFile{"core_header", [](auto& p) { WriteFile(p, MakeBmp24(3, 2, kColours, 12)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A 4 x 4 24-bit file: 54 bytes of headers, rows of 12 bytes.
std::vector<uint8_t> Good4x4() {
  return MakeBmp24(4, 4, std::vector<Rgb888>(16, {9, 9, 9}));
}

// One way to spoil a good file. The text in `says` need only occur somewhere in the message, so it
// can be just the part that tells this reason from the others.
struct DamagedFile {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> damage;  // null: no file at all
  const char* says;
};

void PrintTo(const DamagedFile& c, std::ostream* os) {
  *os << c.name;
}

class LoadDamaged : public TempDirTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(LoadDamaged, IsRefusedNamingTheFile) {
  const DamagedFile& c = GetParam();
  const std::string path = PathOf("damaged.bmp");
  // An empty function means that nothing is written, so the path names no file.
  if (c.damage) {
    std::vector<uint8_t> bytes = Good4x4();
    c.damage(bytes);
    WriteFile(path, bytes);
  }
  Surface s;
  std::string error;
  ASSERT_FALSE(LoadBitmapFile(path, s, error));
  EXPECT_TRUE(s.empty());
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // message begins with the path.
  EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
  EXPECT_NE(error.find(c.says), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

void Cut(std::vector<uint8_t>& b, size_t n) {
  b.resize(n);
}

// Good4x4 is 54 + 4 * 12 = 102 bytes long. The fields changed here are the data offset at byte 10,
// header size at 14, width at 18, height at 22, depth at 28, compression at 30 and palette count
// at 46. An offset of 103 is thus past the end, and a height of -1000 means 1000 top-down rows,
// 12000 bytes. At 8 bits a palette count of 0 stands for 256 entries of 4 bytes, which do not fit
// either.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadDamaged,
    ::testing::Values(
        DamagedFile{"missing", nullptr, "cannot open: No such file or directory"},
        DamagedFile{"empty", [](auto& b) { Cut(b, 0); }, "empty file"},
        DamagedFile{"ten_bytes", [](auto& b) { Cut(b, 10); }, "truncated"},
        DamagedFile{"pixels_cut_off", [](auto& b) { Cut(b, 80); }, "truncated"},
        DamagedFile{"pixels_cut_off_size_field_agreeing",
                    [](auto& b) {
                      Cut(b, 80);
                      // With the size field also saying 80, a comparison with the real length
                      // finds nothing, and the rows themselves must be checked: they end at 54 +
                      // 48 = 102.
                      Put32(b, 2, 80);
                    },
                    "truncated: pixel rows need 48 bytes from offset 54, file has 80"},
        DamagedFile{"size_field_short_of_the_pixels", [](auto& b) { Put32(b, 2, 60); },
                    "file-size field says 60"},
        DamagedFile{"width_huge", [](auto& b) { Put32(b, 18, 100000); }, "bad width 100000"},
        DamagedFile{"too_many_pixels",
                    [](auto& b) {
                      // Each side alone is accepted; it is the product, 16777216, that goes over
                      // the limit.
                      Put32(b, 18, 4096);
                      Put32(b, 22, 4096);
                    },
                    "too many pixels: 4096 x 4096 (at most 2097152)"},
        DamagedFile{"width_negative", [](auto& b) { Put32(b, 18, uint32_t(-4)); }, "bad width"},
        DamagedFile{"width_zero", [](auto& b) { Put32(b, 18, 0); }, "bad width"},
        DamagedFile{"width_lying", [](auto& b) { Put32(b, 18, 1000); }, "pixel rows need"},
        DamagedFile{"height_huge", [](auto& b) { Put32(b, 22, 1u << 31); }, "bad height"},
        DamagedFile{"height_zero", [](auto& b) { Put32(b, 22, 0); }, "bad height"},
        DamagedFile{"height_lying", [](auto& b) { Put32(b, 22, uint32_t(-1000)); },
                    "pixel rows need"},
        DamagedFile{"offset_negative", [](auto& b) { Put32(b, 10, uint32_t(-16)); },
                    "past the end"},
        DamagedFile{"offset_past_the_end", [](auto& b) { Put32(b, 10, 103); }, "past the end"},
        DamagedFile{"offset_inside_headers", [](auto& b) { Put32(b, 10, 20); },
                    "inside the headers"},
        DamagedFile{"bad_signature", [](auto& b) { b[0] = 'X'; }, "no BM signature"},
        DamagedFile{"unknown_info_header", [](auto& b) { Put32(b, 14, 64); },
                    "info-header size 64"},
        DamagedFile{"odd_bit_depth", [](auto& b) { Put16(b, 28, 7); }, "bits per pixel 7"},
        DamagedFile{"rle_compression",
                    [](auto& b) {
                      // Compression 1 is run-length coding for 8-bit pictures, so the depth
                      // changes with it to make a pair the format allows.
                      Put16(b, 28, 8);
                      Put32(b, 30, 1);
                    },
                    "RLE"},
        DamagedFile{"bit_fields_at_24_bits", [](auto& b) { Put32(b, 30, 3); }, "bit fields"},
        DamagedFile{"palette_larger_than_the_depth_allows",
                    [](auto& b) {
                      // Eight bits can tell only 256 colours apart, so a larger count is refused
                      // for itself.
                      Put16(b, 28, 8);
                      Put32(b, 46, 100000);
                    },
                    "palette of 100000"},
        DamagedFile{"palette_past_the_end", [](auto& b) { Put16(b, 28, 8); },
                    "truncated: palette"}),
    [](const auto& info) { return std::string(info.param.name); });

class LoadNonPicture : public TempDirTest {};

// Neither read whole nor waited for: what is not a regular file of a picture's size.
TEST_F(LoadNonPicture, IsRefusedBeforeItIsRead) {
  const std::string big = PathOf("big.bmp"), fifo = PathOf("fifo.bmp");
  WriteFile(big, Good4x4());
  // The picture at the front stays intact, so the length, one byte over the limit, is the only
  // reason to refuse.
  std::filesystem::resize_file(big, kMaxBmpFileBytes + 1);
  // A plain open of a FIFO for reading waits for a writer, and none comes here, so such a loader
  // would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const struct {
    std::string path;
    std::string says;
  } cases[] = {
      {big, "too large: 4194305 bytes (at most 4194304)"},
      {fifo, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {dir_.string(), "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Surface s;
    std::string error;
    EXPECT_FALSE(LoadBitmapFile(c.path, s, error));
    EXPECT_EQ(error, c.path + ": " + c.says);
  }
}

class LoadAnyBytes : public TempDirTest {};

// Whatever the bytes, the loader answers: a picture only for the whole file, never a crash.
TEST_F(LoadAnyBytes, CutOrBentHeadersNeverCrash) {
  const std::string path = PathOf("bent.bmp");
  SaveWithSdl(path, SDL_PIXELFORMAT_INDEX8);
  std::vector<uint8_t> whole;
  {
    // The inner block closes the stream before the loops write to the same path.
    std::ifstream in(path, std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(whole.size(), 54u);
  Surface s;
  std::string error;
  // Each shorter length must fail, from the empty file to the one that lacks just its last byte.
  for (size_t n = 0; n < whole.size(); ++n) {
    WriteFile(path, std::vector<uint8_t>(whole.begin(), whole.begin() + n));
    ASSERT_FALSE(LoadBitmapFile(path, s, error)) << n << " bytes";
    ASSERT_EQ(error.rfind(path, 0), 0u) << error;
  }
  for (size_t at = 0; at < 54; ++at) {
    // Zero, the largest and the smallest signed byte, and all bits set: in the top byte of a
    // little-endian field the last three make it huge or negative.
    for (uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
      std::vector<uint8_t> bent = whole;
      bent[at] = value;
      WriteFile(path, bent);
      // Cleared so that a message from an earlier load cannot satisfy the check below.
      error.clear();
      // Both answers are allowed, since a byte may be set to the value it already had and leave
      // the picture as it was.
      if (LoadBitmapFile(path, s, error)) {
        EXPECT_FALSE(s.empty());
      } else {
        EXPECT_EQ(error.rfind(path, 0), 0u) << "byte " << at << ": " << error;
      }
    }
  }
}

}  // namespace
}  // namespace mx
