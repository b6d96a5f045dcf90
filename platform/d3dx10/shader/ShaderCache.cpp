#include "d3dx10/shader/ShaderCache.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/ByteStream.h"

namespace platform {
namespace {

constexpr char magic[4] = {'T', 'V', 'S', 'C'};
constexpr std::uint32_t formatVersion = 1;
// A record is a few shader forms; anything near this is not one of ours.
constexpr off_t maxFileSize = 64l * 1024 * 1024;

std::atomic<unsigned long> hitCount{0};
std::atomic<unsigned long> missCount{0};

std::uint64_t fnv1a(const char* data, std::size_t size, std::uint64_t hash = 14695981039346656037ull) {
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= static_cast<unsigned char>(data[i]);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::uint64_t fnv1a(const std::string& text) { return fnv1a(text.data(), text.size()); }

std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// The folder of the cache, made if need be; empty when the cache is off or has nowhere to live.
std::string folder() {
  const char* setting = std::getenv("TAVRIN_SHADER_CACHE");
  if (setting != nullptr && std::strcmp(setting, "0") == 0) return std::string();
  std::string base;
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else if (home != nullptr && home[0] == '/') {
    base = std::string(home) + "/.cache";
  } else {
    return std::string();
  }
  std::string path;
  for (const char* part : {"", "/tavrin", "/shaders"}) {
    path += part;
    if (mkdir((base + path).c_str(), 0700) != 0 && errno != EEXIST) return std::string();
  }
  return base + path;
}

std::string fileOf(const std::string& key) {
  const std::string where = folder();
  return where.empty() ? std::string() : where + "/" + hex(fnv1a(key)) + ".tvsc";
}

bool readWhole(const std::string& path, std::string& bytes) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  struct stat status {};
  bool read = fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= maxFileSize;
  if (read) {
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (read && done < bytes.size()) {
      const ssize_t count = ::read(file, &bytes[done], bytes.size() - done);
      read = count > 0;
      if (read) done += static_cast<std::size_t>(count);
    }
  }
  close(file);
  return read;
}

bool writeWhole(int file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
    if (count <= 0) return false;
    done += static_cast<std::size_t>(count);
  }
  return true;
}

// The GNU build ID of the loaded object that holds this code: it changes with every build that
// changes the code.
int findBuildId(dl_phdr_info* info, std::size_t, void* found) {
  const auto here = reinterpret_cast<ElfW(Addr)>(&findBuildId);
  bool mine = false;
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    const ElfW(Addr) start = info->dlpi_addr + segment.p_vaddr;
    mine = mine || (segment.p_type == PT_LOAD && here >= start && here < start + segment.p_memsz);
  }
  if (!mine) return 0;
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_NOTE) continue;
    const char* note = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
    const char* end = note + segment.p_memsz;
    while (note + sizeof(ElfW(Nhdr)) <= end) {
      const auto* header = reinterpret_cast<const ElfW(Nhdr)*>(note);
      const char* name = note + sizeof(ElfW(Nhdr));
      const char* description = name + ((header->n_namesz + 3) & ~3u);
      if (header->n_type == NT_GNU_BUILD_ID && header->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
        static_cast<std::string*>(found)->assign(description, header->n_descsz);
        return 1;
      }
      note = description + ((header->n_descsz + 3) & ~3u);
    }
  }
  return 1;
}

// The record a whole file of `key` holds: the magic, the format, the key, the record and its
// checksum, and nothing after them.
bool recordIn(const std::string& bytes, const std::string& key, std::string& record) {
  ByteReader in(bytes);
  char readMagic[sizeof magic] = {};
  std::uint32_t version = 0;
  std::string storedKey;
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  return in.raw(readMagic, sizeof readMagic) && std::memcmp(readMagic, magic, sizeof magic) == 0 && in.u32(version) &&
         version == formatVersion && in.text(storedKey) && storedKey == key &&
         in.text(record) && in.u32(low) && in.u32(high) && in.atEnd() &&
         (static_cast<std::uint64_t>(high) << 32 | low) == fnv1a(record);
}

}  // namespace

const std::string& ShaderCache::layerBuild() {
  static const std::string build = [] {
    std::string id;
    dl_iterate_phdr(findBuildId, &id);
    // Without a build ID, the time this file was compiled: a rebuild of the layer that leaves it
    // alone keeps old records, which still hold the text the key was made of.
    return id.empty() ? std::string(__DATE__ " " __TIME__) : hex(fnv1a(id));
  }();
  return build;
}

bool ShaderCache::load(const std::string& key, const std::function<bool(const std::string&)>& use) {
  const std::string path = fileOf(key);
  std::string bytes;
  std::string record;
  const bool found = !path.empty() && readWhole(path, bytes) && recordIn(bytes, key, record) && use(record);
  ++(found ? hitCount : missCount);
  return found;
}

void ShaderCache::store(const std::string& key, const std::string& record) {
  const std::string path = fileOf(key);
  if (path.empty()) return;
  ByteWriter out;
  out.raw(magic, sizeof magic);
  out.u32(formatVersion);
  out.text(key);
  out.text(record);
  const std::uint64_t checksum = fnv1a(record);
  out.u32(static_cast<std::uint32_t>(checksum));
  out.u32(static_cast<std::uint32_t>(checksum >> 32));
  static std::atomic<unsigned> sequence{0};
  const std::string temporary = path + "." + std::to_string(getpid()) + "." + std::to_string(sequence++) + ".tmp";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (file < 0) return;
  const bool written = writeWhole(file, out.bytes());
  const bool closed = close(file) == 0;
  if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) unlink(temporary.c_str());
}

unsigned long ShaderCache::hits() { return hitCount; }

unsigned long ShaderCache::misses() { return missCount; }

}  // namespace platform
