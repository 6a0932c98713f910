// The names read from a shared object's dynamic section, and the malformed files refused.
#include "platform/elf_dynamic.h"

#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// The file of a library this program has loaded, from its memory map; "" when not loaded.
std::string LoadedLibrary(const std::string& soname) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    // The path is the last field of a line, so the first slash begins it; mappings without a file
    // have none and are skipped.
    const std::size_t at = line.find('/');
    if (at == std::string::npos) continue;
    // The map names the real file, the soname and its version ("libstdc++.so.6.0.30").
    const std::string path = line.substr(at);
    const std::string file = path.substr(path.rfind('/') + 1);
    // Only the beginning has to match, because the file name may carry more version digits than
    // the soname.
    if (file.compare(0, soname.size(), soname) == 0) return path;
  }
  return "";
}

// The smallest shared object the reader takes: its header, one segment loading the whole file
// at 0x1000, the dynamic section, then its string table.
struct Image {
  Elf64_Ehdr header = {};
  Elf64_Phdr load = {};
  Elf64_Phdr dynamic = {};
  std::vector<Elf64_Dyn> entries;
  // The length is given because the literal holds zero bytes and would otherwise end at the first.
  // Names start at offsets 1, 11 and 21, which the dynamic entries use.
  std::string strings = std::string("\0libone.so\0libtwo.so\0libself.so\0", 32);

  // Not zero, so an address differs from its file offset and a reader that mixes them up fails.
  static constexpr std::uint64_t kBase = 0x1000;
  static constexpr std::uint64_t kDynamic = sizeof(Elf64_Ehdr) + 2 * sizeof(Elf64_Phdr);

  Image() {
    std::copy_n(ELFMAG, SELFMAG, header.e_ident);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_machine = EM_X86_64;
    header.e_version = EV_CURRENT;
    header.e_phoff = sizeof(Elf64_Ehdr);
    header.e_ehsize = sizeof(Elf64_Ehdr);
    header.e_phentsize = sizeof(Elf64_Phdr);
    header.e_phnum = 2;
    // The 6 must equal the number of entries below. The dynamic section starts at 64 + 2 * 56 =
    // 176, the strings at 176 + 6 * 16 = 272, and the file ends at 304.
    const std::uint64_t stringsAt = kDynamic + 6 * sizeof(Elf64_Dyn);
    // The string table is given by its loaded address, the names by offsets into it. The malformed
    // cases change entries by index, so this order must stay.
    entries = {{DT_NEEDED, {1}},       {DT_NEEDED, {11}},  {DT_SONAME, {21}}, {DT_STRTAB, {kBase + stringsAt}},
               {DT_STRSZ, {strings.size()}}, {DT_NULL, {0}}};
    dynamic.p_type = PT_DYNAMIC;
    dynamic.p_offset = kDynamic;
    dynamic.p_vaddr = kBase + kDynamic;
    dynamic.p_filesz = dynamic.p_memsz = entries.size() * sizeof(Elf64_Dyn);
    // p_offset stays 0: the segment loads the file from its first byte.
    load.p_type = PT_LOAD;
    load.p_vaddr = kBase;
    load.p_filesz = load.p_memsz = stringsAt + strings.size();
  }

  // The order written here must match the offsets set in the constructor. Fields are read at the
  // call, so a changed image gives a changed file.
  std::string Bytes() const {
    std::string bytes;
    auto put = [&bytes](const void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); };
    put(&header, sizeof header);
    put(&load, sizeof load);
    put(&dynamic, sizeof dynamic);
    put(entries.data(), entries.size() * sizeof(Elf64_Dyn));
    put(strings.data(), strings.size());
    return bytes;
  }
};

// The reader's result for the bytes as a file.
int Read(const std::string& bytes, plat::DynamicNames* names) {
  const int fd = ::memfd_create("elf", MFD_CLOEXEC);
  // -1 is neither of the reader's results, so a file that could not be made fails the test either
  // way. The write leaves the descriptor at the end of the bytes, so the reader cannot count on
  // starting at offset 0.
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return -1;
  const int result = plat::ReadDynamicNames(fd, names);
  ::close(fd);
  return result;
}

TEST(ElfDynamicTest, ASoundLibraryGivesItsNeededNamesAndItsOwn) {
  plat::DynamicNames names;
  ASSERT_EQ(Read(Image().Bytes(), &names), 1);
  EXPECT_EQ(names.needed, (std::vector<std::string>{"libone.so", "libtwo.so"}));
  EXPECT_EQ(names.soname, "libself.so");

  // No dynamic section: nothing needed, nothing to refuse.
  Image bare;
  // With another type the segment is no dynamic section any more. The names found above must be
  // cleared by this read.
  bare.dynamic.p_type = PT_NOTE;
  ASSERT_EQ(Read(bare.Bytes(), &names), 1);
  EXPECT_TRUE(names.needed.empty());
  EXPECT_EQ(names.soname, "");

  // A library as the linker makes it: the C++ library this program runs with needs the C library.
  ASSERT_EQ(plat::ReadDynamicNames(-1, &names), 0);
  const std::string library = LoadedLibrary("libstdc++.so.6");
  ASSERT_FALSE(library.empty());
  const int fd = ::open(library.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(plat::ReadDynamicNames(fd, &names), 1);
  ::close(fd);
  EXPECT_EQ(names.soname, "libstdc++.so.6");
  EXPECT_NE(std::find(names.needed.begin(), names.needed.end(), "libc.so.6"), names.needed.end());
}

TEST(ElfDynamicTest, AMalformedFileIsRefusedWithoutReadingPastIt) {
  const std::size_t size = Image().Bytes().size();
  // Cut short anywhere: in the header, the segments, the dynamic section, the strings.
  for (std::size_t length : {std::size_t{0}, std::size_t{40}, std::size_t{100}, Image::kDynamic + 20, size - 1}) {
    // Length 40 ends in the 64-byte header, 100 in the first segment header, 196 in the second
    // dynamic entry, and 303 lacks just the zero that ends the last name.
    plat::DynamicNames names;
    EXPECT_EQ(Read(Image().Bytes().substr(0, length), &names), 0) << length;
    EXPECT_TRUE(names.needed.empty()) << length;
  }
  // Adding a size to this wraps round: plus 16 it is 7, which a check of offset + size against the
  // file's length would let through.
  const std::uint64_t huge = UINT64_MAX - 8;
  struct Case {
    const char* what;
    std::function<void(Image&)> spoil;
  };
  // Each case spoils one thing in a sound image. Some miss by a single byte: a string size of 33
  // reaches past the segment, and one of 31 cuts off the zero that ends libself.so.
  const Case cases[] = {
      {"no ELF", [](Image& i) { i.header.e_ident[EI_MAG1] = 'X'; }},
      {"32-bit", [](Image& i) { i.header.e_ident[EI_CLASS] = ELFCLASS32; }},
      {"big-endian", [](Image& i) { i.header.e_ident[EI_DATA] = ELFDATA2MSB; }},
      {"a program", [](Image& i) { i.header.e_type = ET_EXEC; }},
      {"odd segment headers", [](Image& i) { i.header.e_phentsize = sizeof(Elf64_Phdr) - 8; }},
      {"no segments", [](Image& i) { i.header.e_phnum = 0; }},
      {"segments past the end", [size](Image& i) { i.header.e_phoff = size; }},
      {"segments wrapping round", [huge](Image& i) { i.header.e_phoff = huge; }},
      {"a loaded segment past the end", [](Image& i) { ++i.load.p_filesz; }},
      {"the dynamic section past the end", [size](Image& i) { i.dynamic.p_offset = size; }},
      {"the dynamic section running past the end", [](Image& i) { i.dynamic.p_filesz += 64; }},
      {"the dynamic section wrapping round", [huge](Image& i) { i.dynamic.p_offset = huge; }},
      {"no end to the dynamic section", [](Image& i) { i.dynamic.p_filesz -= sizeof(Elf64_Dyn); }},
      {"no string table", [](Image& i) { i.entries[3].d_tag = DT_DEBUG; }},
      {"the strings below the loaded segment", [](Image& i) { i.entries[3].d_un.d_ptr = Image::kBase - 1; }},
      {"the strings past the loaded segment", [](Image& i) { i.entries[4].d_un.d_val += 1; }},
      {"a name past the strings", [](Image& i) { i.entries[1].d_un.d_val = i.strings.size(); }},
      {"a name running past the strings", [](Image& i) { i.entries[4].d_un.d_val -= 1; }},
      {"a soname past the strings", [huge](Image& i) { i.entries[2].d_un.d_val = huge; }},
  };
  for (const Case& c : cases) {
    Image image;
    c.spoil(image);
    plat::DynamicNames names;
    EXPECT_EQ(Read(image.Bytes(), &names), 0) << c.what;
  }
}

}  // namespace
