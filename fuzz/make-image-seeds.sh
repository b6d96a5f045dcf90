#!/usr/bin/env bash
# Writes the image fuzzer's seeds into corpus/image/: one small file of each kind the loader
# reads, made with ImageMagick from a generated gradient (DDS variants patched by hand where
# ImageMagick writes no such file). The committed seeds came from this script.
set -euo pipefail
out="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/corpus/image"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# put <file> <offset> <printf-escaped bytes>: overwrite bytes in place.
put() { printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

cd "$work"
convert -size 8x8 gradient:red-blue -alpha set -channel A -evaluate set 60% +channel -depth 8 rgba.png
convert -size 6x5 gradient:white-black -depth 8 gray.png
convert rgba.png -strip "$out/rgba.png"
convert gray.png -strip "$out/gray.png"
convert rgba.png -colors 5 -strip PNG8:"$out/palette.png"
convert rgba.png -depth 16 -strip PNG64:"$out/rgba16.png"
convert rgba.png -interlace PNG -strip "$out/interlaced.png"
convert rgba.png -quality 80 -strip "$out/baseline.jpg"
convert rgba.png -interlace JPEG -strip "$out/progressive.jpg"
convert gray.png -colorspace Gray -strip "$out/gray.jpg"
convert rgba.png -strip BMP:"$out/rgba32.bmp"
convert rgba.png -alpha off -type TrueColor -strip BMP3:"$out/rgb24.bmp"
convert rgba.png -colors 5 -type Palette -strip BMP3:"$out/palette.bmp"
convert rgba.png -strip "$out/truecolor.tga"
convert rgba.png -compress RLE -strip "$out/rle.tga"
convert gray.png -colorspace Gray -type Grayscale -strip "$out/gray.tga"

convert rgba.png -define dds:compression=none -define dds:mipmaps=3 -strip "$out/bgra-mips.dds"
convert rgba.png -define dds:compression=dxt1 -define dds:mipmaps=0 -strip "$out/bc1.dds"
convert rgba.png -define dds:compression=dxt5 -define dds:mipmaps=3 -strip "$out/bc3-mips.dds"
convert rgba.png -define dds:compression=none -define dds:mipmaps=0 -strip bgra.dds
cp "$out/bc3-mips.dds" "$out/bc2-mips.dds"
put "$out/bc2-mips.dds" 84 'DXT3'
# Texels without alpha: RGB flags only and no alpha mask.
cp bgra.dds "$out/bgrx.dds"
put "$out/bgrx.dds" 80 '\x40'
put "$out/bgrx.dds" 104 '\x00\x00\x00\x00'
# The extended header: the classic pixel format says DX10 and 20 bytes follow the classic
# header (R8G8B8A8_UNORM, 2D texture, no flags, one element).
{
  head -c 128 bgra.dds
  printf '\x1c\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00'
  tail -c +129 bgra.dds
} > "$out/extended.dds"
put "$out/extended.dds" 80 '\x04\x00\x00\x00DX10'
