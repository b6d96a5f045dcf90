#include "d3d10/CommandList.h"

#include <cstring>

#include "d3d10/ResourceVersion.h"

namespace platform {
namespace {

constexpr std::size_t initialCommands = 256;
constexpr std::size_t initialArenaBytes = 64 * 1024;
// Snapshots are read in place, so every capture starts on a boundary fit for any member.
constexpr std::size_t alignment = alignof(std::max_align_t);

// Unique across lists, so a resource's marks from an earlier list never count in a later one.
std::uint64_t nextGeneration() {
  static std::uint64_t counter = 0;
  return ++counter;
}

}  // namespace

CommandList::CommandList() : generation_(nextGeneration()) {
  commands_.reserve(initialCommands);
  arena_.reserve(initialArenaBytes);
}

Command& CommandList::append(CommandType type) {
  Command& command = commands_.emplace_back();
  // Zeroed whole, padding included, so lists compare byte for byte.
  std::memset(static_cast<void*>(&command), 0, sizeof command);
  command.type = type;
  command.bindings = Command::noBindings;
  if (type == CommandType::BeginQuery || type == CommandType::EndQuery) measures_ = true;
  return command;
}

std::uint32_t CommandList::reserve(std::size_t size) {
  const std::size_t offset = (arena_.size() + alignment - 1) / alignment * alignment;
  arena_.resize(offset + size);
  return static_cast<std::uint32_t>(offset);
}

std::uint32_t CommandList::capture(const void* bytes, std::size_t size) {
  const std::uint32_t offset = reserve(size);
  if (size > 0) std::memcpy(arena_.data() + offset, bytes, size);
  return offset;
}

std::uint32_t CommandList::captureRows(const void* bytes, std::size_t rowPitch, std::size_t rowBytes,
                                       std::size_t rows, std::size_t depthPitch, std::size_t images) {
  const std::uint32_t offset = reserve(rowBytes * rows * images);
  const auto* source = static_cast<const std::uint8_t*>(bytes);
  std::uint8_t* packed = arena_.data() + offset;
  for (std::size_t image = 0; image < images; ++image) {
    for (std::size_t row = 0; row < rows; ++row) {
      std::memcpy(packed, source + image * depthPitch + row * rowPitch, rowBytes);
      packed += rowBytes;
    }
  }
  return offset;
}

std::uint32_t CommandList::bindings(const PipelineState& state) {
  if (lastBindings_ != Command::noBindings && std::memcmp(bytes(lastBindings_), &state, sizeof state) == 0) {
    return lastBindings_;
  }
  lastBindings_ = capture(&state, sizeof state);
  return lastBindings_;
}

void CommandList::reads(ResourceVersion& resource) {
  if (resource.readInList == generation_ || resource.writtenInList == generation_) return;
  resource.readInList = generation_;
  Command& command = append(CommandType::Reads);
  command.version = {&resource, resource.value};
}

void CommandList::readsConstants(ResourceVersion& resource, const void* bytes, std::size_t size) {
  if (resource.readInList == generation_ || resource.writtenInList == generation_) return;
  resource.readInList = generation_;
  const std::uint32_t data = capture(bytes, size);
  Command& command = append(CommandType::ReadsConstants);
  command.data = data;
  command.size = static_cast<std::uint32_t>(size);
}

void CommandList::writes(ResourceVersion& resource) {
  if (resource.writtenInList == generation_) return;
  resource.writtenInList = generation_;
  Command& command = append(CommandType::Writes);
  command.version = {&resource, resource.value};
}

bool CommandList::sameAs(const CommandList& other) const {
  return !measures_ && !other.measures_ && commands_.size() == other.commands_.size() &&
         arena_.size() == other.arena_.size() &&
         std::memcmp(commands_.data(), other.commands_.data(), commands_.size() * sizeof(Command)) == 0 &&
         std::memcmp(arena_.data(), other.arena_.data(), arena_.size()) == 0;
}

void CommandList::clear() {
  commands_.clear();
  arena_.clear();
  generation_ = nextGeneration();
  lastBindings_ = Command::noBindings;
  measures_ = false;
}

void CommandList::swap(CommandList& other) {
  commands_.swap(other.commands_);
  arena_.swap(other.arena_);
  std::swap(generation_, other.generation_);
  std::swap(lastBindings_, other.lastBindings_);
  std::swap(measures_, other.measures_);
}

}  // namespace platform
