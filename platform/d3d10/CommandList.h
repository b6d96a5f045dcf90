// The device calls recorded since the list was last cleared, in memory kept from list to list:
// clearing keeps the capacity, so a steady frame records without allocating. Captured bytes
// and binding snapshots go into one arena, addressed by offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "d3d10/Command.h"
#include "d3d10/PipelineState.h"

namespace platform {

class CommandList {
 public:
  CommandList();

  // A zeroed record of `type`, valid until the next append.
  Command& append(CommandType type);
  // Copies `size` bytes into the arena; their offset.
  std::uint32_t capture(const void* bytes, std::size_t size);
  // Copies `images` images of `rows` rows of `rowBytes` from `bytes`, rows `rowPitch` and images
  // `depthPitch` apart, into the arena, packed.
  std::uint32_t captureRows(const void* bytes, std::size_t rowPitch, std::size_t rowBytes, std::size_t rows,
                            std::size_t depthPitch, std::size_t images);
  // The snapshot of `state` in the arena: the last one again while the bindings are unchanged.
  std::uint32_t bindings(const PipelineState& state);

  // The first read of `resource` in this list records its version; a read after the list
  // wrote it depends on the list alone.
  void reads(ResourceVersion& resource);
  // Constant buffers are compared by value: `bytes` are what the read finds.
  void readsConstants(ResourceVersion& resource, const void* bytes, std::size_t size);
  void writes(ResourceVersion& resource);

  const std::uint8_t* bytes(std::uint32_t offset) const { return arena_.data() + offset; }
  const PipelineState& bindingsAt(std::uint32_t offset) const {
    return *reinterpret_cast<const PipelineState*>(arena_.data() + offset);
  }
  std::vector<Command>& commands() { return commands_; }
  bool empty() const { return commands_.empty(); }
  // Same records and the same captured bytes. A list that measures (queries) is never the
  // same as another: its measurements must be taken.
  bool sameAs(const CommandList& other) const;

  void clear();
  void swap(CommandList& other);

 private:
  std::uint32_t reserve(std::size_t size);

  std::vector<Command> commands_;
  std::vector<std::uint8_t> arena_;
  std::uint64_t generation_;
  std::uint32_t lastBindings_ = Command::noBindings;
  bool measures_ = false;
};

}  // namespace platform
