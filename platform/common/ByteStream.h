// Little-endian records of 32-bit numbers, texts and word arrays, as the layer writes its own
// binary data (compile results passed between processes, the shader cache's files). The reader
// is for data from outside: every read is checked against what is left and fails, never reads
// past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

class ByteWriter {
 public:
  void u32(std::uint32_t value) { out_.append(reinterpret_cast<const char*>(&value), sizeof value); }
  void text(const std::string& value) {
    u32(static_cast<std::uint32_t>(value.size()));
    out_ += value;
  }
  void raw(const char* bytes, std::size_t count) { out_.append(bytes, count); }
  template <typename Element>
  void array(const std::vector<Element>& values) {
    u32(static_cast<std::uint32_t>(values.size()));
    out_.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Element));
  }
  const std::string& bytes() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

class ByteReader {
 public:
  ByteReader(const void* data, std::size_t size) : at_(static_cast<const char*>(data)), left_(size) {}
  explicit ByteReader(const std::string& data) : ByteReader(data.data(), data.size()) {}

  bool u32(std::uint32_t& value) {
    if (left_ < sizeof value) return false;
    std::memcpy(&value, at_, sizeof value);
    advance(sizeof value);
    return true;
  }
  // A count that may be at most `limit`, so that corrupt data allocates nothing absurd.
  bool count(std::uint32_t& value, std::uint32_t limit) { return u32(value) && value <= limit; }
  bool text(std::string& value) {
    std::uint32_t length = 0;
    if (!u32(length) || length > left_) return false;
    value.assign(at_, length);
    advance(length);
    return true;
  }
  bool raw(char* bytes, std::size_t count) {
    if (left_ < count) return false;
    std::memcpy(bytes, at_, count);
    advance(count);
    return true;
  }
  template <typename Element>
  bool array(std::vector<Element>& values) {
    std::uint32_t count = 0;
    if (!u32(count) || left_ / sizeof(Element) < count) return false;
    values.resize(count);
    if (count > 0) std::memcpy(values.data(), at_, count * sizeof(Element));
    advance(count * sizeof(Element));
    return true;
  }
  bool atEnd() const { return left_ == 0; }

 private:
  void advance(std::size_t count) {
    at_ += count;
    left_ -= count;
  }
  const char* at_;
  std::size_t left_;
};

}  // namespace platform
