#include "platform/elf_dynamic.h"

#include <elf.h>
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace plat {

namespace {

// The structures are read as they lie in the file, which is only right on a host of their
// byte order.
static_assert(std::endian::native == std::endian::little);

// Whether length bytes from offset lie inside size bytes, with no sum that could wrap.
bool Within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
  return offset <= size && length <= size - offset;
}

// All length bytes at offset, or 0.
int ReadAt(int fd, std::uint64_t offset, void* out, std::size_t length) {
  char* bytes = static_cast<char*>(out);
  while (length > 0) {
    const ssize_t got = ::pread(fd, bytes, length, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return 0;
    bytes += got;
    offset += static_cast<std::uint64_t>(got);
    length -= static_cast<std::size_t>(got);
  }
  return 1;
}

// Where in the file the address lies, when a loaded segment maps it and length bytes behind it
// from the file.
bool FileOffset(const std::vector<Elf64_Phdr>& segments, std::uint64_t address, std::uint64_t length,
                std::uint64_t* offset) {
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type != PT_LOAD || address < segment.p_vaddr) continue;
    const std::uint64_t into = address - segment.p_vaddr;
    if (Within(into, length, segment.p_filesz)) {
      *offset = segment.p_offset + into;
      return true;
    }
  }
  return false;
}

// The name at offset in the string table, which must end inside it.
bool NameAt(const std::string& table, std::uint64_t offset, std::string* name) {
  if (offset >= table.size()) return false;
  const std::size_t end = table.find('\0', static_cast<std::size_t>(offset));
  if (end == std::string::npos) return false;
  name->assign(table, static_cast<std::size_t>(offset), end - static_cast<std::size_t>(offset));
  return true;
}

// The dynamic section's entries up to its end mark; false when it has none.
bool ReadDynamicEntries(int fd, const Elf64_Phdr& dynamic, std::vector<Elf64_Dyn>* entries) {
  entries->resize(dynamic.p_filesz / sizeof(Elf64_Dyn));
  if (!ReadAt(fd, dynamic.p_offset, entries->data(), entries->size() * sizeof(Elf64_Dyn))) return false;
  for (std::size_t i = 0; i < entries->size(); ++i)
    if ((*entries)[i].d_tag == DT_NULL) {
      entries->resize(i);
      return true;
    }
  return false;
}

}  // namespace

int ReadDynamicNames(int fd, DynamicNames* names) {
  *names = DynamicNames();
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  Elf64_Ehdr header;
  if (!Within(0, sizeof header, size) || !ReadAt(fd, 0, &header, sizeof header)) return 0;
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_ident[EI_VERSION] != EV_CURRENT || header.e_type != ET_DYN)
    return 0;
  // PN_XNUM moves the count into a section header: no shared object has that many segments.
  if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 || header.e_phnum >= PN_XNUM) return 0;
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  const std::size_t tableSize = segments.size() * sizeof(Elf64_Phdr);
  if (!Within(header.e_phoff, tableSize, size) || !ReadAt(fd, header.e_phoff, segments.data(), tableSize)) return 0;
  const Elf64_Phdr* dynamic = nullptr;
  for (const Elf64_Phdr& segment : segments) {
    // The loader maps a loaded segment from the file: a page of it past the end faults when touched.
    if (segment.p_type == PT_LOAD && !Within(segment.p_offset, segment.p_filesz, size)) return 0;
    if (segment.p_type == PT_DYNAMIC && !dynamic) dynamic = &segment;
  }
  if (!dynamic) return 1;
  std::vector<Elf64_Dyn> entries;
  if (!Within(dynamic->p_offset, dynamic->p_filesz, size) || !ReadDynamicEntries(fd, *dynamic, &entries)) return 0;

  std::vector<std::uint64_t> needed;
  const Elf64_Dyn* soname = nullptr;
  const Elf64_Dyn* strtab = nullptr;
  const Elf64_Dyn* strsz = nullptr;
  for (const Elf64_Dyn& entry : entries) {
    if (entry.d_tag == DT_NEEDED) needed.push_back(entry.d_un.d_val);
    if (entry.d_tag == DT_SONAME) soname = &entry;
    if (entry.d_tag == DT_STRTAB) strtab = &entry;
    if (entry.d_tag == DT_STRSZ) strsz = &entry;
  }
  if (needed.empty() && !soname) return 1;
  std::uint64_t offset = 0;
  if (!strtab || !strsz || !FileOffset(segments, strtab->d_un.d_ptr, strsz->d_un.d_val, &offset)) return 0;
  std::string table(static_cast<std::size_t>(strsz->d_un.d_val), '\0');
  if (!ReadAt(fd, offset, table.data(), table.size())) return 0;
  DynamicNames found;
  if (soname && !NameAt(table, soname->d_un.d_val, &found.soname)) return 0;
  found.needed.resize(needed.size());
  for (std::size_t i = 0; i < needed.size(); ++i)
    if (!NameAt(table, needed[i], &found.needed[i])) return 0;
  *names = std::move(found);
  return 1;
}

}  // namespace plat
