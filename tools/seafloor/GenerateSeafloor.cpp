// Writes the seafloor picture with its full mip chain to the DDS file named on the command line.
#include <cstdio>
#include <fstream>

#include "seafloor/DdsWriter.h"
#include "seafloor/SeafloorImage.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s output.dds\n", argv[0]);
    return 2;
  }
  const std::vector<std::uint8_t> bytes = seafloor::encodeDds(seafloor::mipChain());
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
