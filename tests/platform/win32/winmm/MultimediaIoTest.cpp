#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

void appendWord(std::string& bytes, DWORD value) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
}

std::string chunk(const char* id, const std::string& data) {
  std::string bytes(id, 4);
  appendWord(bytes, static_cast<DWORD>(data.size()));
  bytes += data;
  if (data.size() % 2 == 1) bytes += '\0';
  return bytes;
}

// RIFF WAVE with an odd-sized chunk (padded) before "fmt ", a LIST, then "data".
std::string wave() {
  const std::string body = std::string("WAVE") + chunk("junk", "odd") + chunk("fmt ", std::string(16, '\x01')) +
                           chunk("LIST", std::string("INFO") + chunk("INAM", "Tavrin")) + chunk("data", "samples");
  return chunk("RIFF", body);
}

class MemoryFile : public testing::Test {
 protected:
  void SetUp() override {
    bytes_ = wave();
    MMIOINFO info{};
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = bytes_.data();
    info.cchBuffer = static_cast<LONG>(bytes_.size());
    file_ = mmioOpenA(nullptr, &info, MMIO_READ);
    ASSERT_NE(file_, nullptr);
    EXPECT_EQ(info.wErrorRet, static_cast<UINT>(MMSYSERR_NOERROR));
  }
  void TearDown() override { EXPECT_EQ(mmioClose(file_, 0), static_cast<MMRESULT>(MMSYSERR_NOERROR)); }

  std::string bytes_;
  HMMIO file_ = nullptr;
};

TEST_F(MemoryFile, DescendsIntoTheFormFindsChunksPastPaddingAndAscendsOutOfThem) {
  MMCKINFO riff{};
  riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
  ASSERT_EQ(mmioDescend(file_, &riff, nullptr, MMIO_FINDRIFF), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  EXPECT_EQ(riff.ckid, FOURCC_RIFF);
  EXPECT_EQ(riff.dwDataOffset, 8u);
  EXPECT_EQ(riff.cksize, bytes_.size() - 8);
  EXPECT_EQ(mmioSeek(file_, 0, SEEK_CUR), 12);

  MMCKINFO format{};
  format.ckid = mmioFOURCC('f', 'm', 't', ' ');
  ASSERT_EQ(mmioDescend(file_, &format, &riff, MMIO_FINDCHUNK), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  EXPECT_EQ(format.cksize, 16u);
  char bytes[16];
  EXPECT_EQ(mmioRead(file_, bytes, 16), 16);
  EXPECT_EQ(bytes[15], '\x01');
  ASSERT_EQ(mmioAscend(file_, &format, 0), static_cast<MMRESULT>(MMSYSERR_NOERROR));

  MMCKINFO data{};
  data.ckid = mmioFOURCC('d', 'a', 't', 'a');
  ASSERT_EQ(mmioDescend(file_, &data, &riff, MMIO_FINDCHUNK), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  ASSERT_EQ(data.cksize, 7u);
  // A read is of the file, not bounded by the chunk: the pad byte follows.
  char samples[16];
  EXPECT_EQ(mmioRead(file_, samples, sizeof samples), 8);
  EXPECT_EQ(std::string(samples, 7), "samples");
}

TEST_F(MemoryFile, FindsAListByItsTypeAndReportsWhatIsNotThere) {
  MMCKINFO riff{};
  ASSERT_EQ(mmioDescend(file_, &riff, nullptr, 0), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  MMCKINFO list{};
  list.fccType = mmioFOURCC('I', 'N', 'F', 'O');
  ASSERT_EQ(mmioDescend(file_, &list, &riff, MMIO_FINDLIST), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  MMCKINFO name{};
  name.ckid = mmioFOURCC('I', 'N', 'A', 'M');
  ASSERT_EQ(mmioDescend(file_, &name, &list, MMIO_FINDCHUNK), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  EXPECT_EQ(name.cksize, 6u);
  // Nothing beyond the list is searched from inside it.
  mmioSeek(file_, static_cast<LONG>(list.dwDataOffset + 4), SEEK_SET);
  MMCKINFO data{};
  data.ckid = mmioFOURCC('d', 'a', 't', 'a');
  EXPECT_EQ(mmioDescend(file_, &data, &list, MMIO_FINDCHUNK), static_cast<MMRESULT>(MMIOERR_CHUNKNOTFOUND));

  mmioSeek(file_, 0, SEEK_SET);
  MMCKINFO other{};
  other.fccType = mmioFOURCC('A', 'V', 'I', ' ');
  EXPECT_EQ(mmioDescend(file_, &other, nullptr, MMIO_FINDRIFF), static_cast<MMRESULT>(MMIOERR_CHUNKNOTFOUND));
  EXPECT_EQ(mmioSeek(file_, -1, SEEK_SET), -1);
  EXPECT_EQ(mmioSeek(file_, 0, SEEK_END), static_cast<LONG>(bytes_.size()));
}

TEST(TruncatedFile, ChunkSizesPastTheEndFindNothingAndReadShort) {
  std::string bytes = wave().substr(0, 30);
  MMIOINFO info{};
  info.fccIOProc = FOURCC_MEM;
  info.pchBuffer = bytes.data();
  info.cchBuffer = static_cast<LONG>(bytes.size());
  const HMMIO file = mmioOpenW(nullptr, &info, MMIO_READ);
  ASSERT_NE(file, nullptr);
  MMCKINFO riff{};
  ASSERT_EQ(mmioDescend(file, &riff, nullptr, 0), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  MMCKINFO data{};
  data.ckid = mmioFOURCC('d', 'a', 't', 'a');
  EXPECT_EQ(mmioDescend(file, &data, &riff, MMIO_FINDCHUNK), static_cast<MMRESULT>(MMIOERR_CHUNKNOTFOUND));
  char buffer[64];
  mmioSeek(file, 20, SEEK_SET);
  EXPECT_EQ(mmioRead(file, buffer, sizeof buffer), 10);
  EXPECT_EQ(mmioClose(file, 0), static_cast<MMRESULT>(MMSYSERR_NOERROR));
}

TEST(DiskFile, ChunksWrittenWithCreateChunkGetTheirSizesAndPaddingOnAscend) {
  const std::string path = testing::TempDir() + "mmio-written.wav";
  const HMMIO writer = mmioOpenA(const_cast<LPSTR>(path.c_str()), nullptr, MMIO_CREATE | MMIO_WRITE);
  ASSERT_NE(writer, nullptr);
  MMCKINFO riff{};
  riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
  ASSERT_EQ(mmioCreateChunk(writer, &riff, MMIO_CREATERIFF), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  MMCKINFO data{};
  data.ckid = mmioFOURCC('d', 'a', 't', 'a');
  ASSERT_EQ(mmioCreateChunk(writer, &data, 0), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  EXPECT_EQ(mmioWrite(writer, "odd", 3), 3);
  ASSERT_EQ(mmioAscend(writer, &data, 0), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  ASSERT_EQ(mmioAscend(writer, &riff, 0), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  ASSERT_EQ(mmioClose(writer, 0), static_cast<MMRESULT>(MMSYSERR_NOERROR));

  const std::string expected = chunk("RIFF", std::string("WAVE") + chunk("data", "odd"));
  MMIOINFO info{};
  const HMMIO reader = mmioOpenA(const_cast<LPSTR>(path.c_str()), &info, MMIO_READ);
  ASSERT_NE(reader, nullptr);
  char bytes[64];
  const LONG read = mmioRead(reader, bytes, sizeof bytes);
  EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(read)), expected);
  mmioClose(reader, 0);
  std::remove(path.c_str());
}

TEST(DiskFile, SharingFlagsDecideWhoElseMayOpenTheFile) {
  const std::string path = testing::TempDir() + "mmio-shared.bin";
  const HMMIO created = mmioOpenA(const_cast<LPSTR>(path.c_str()), nullptr, MMIO_CREATE | MMIO_WRITE);
  ASSERT_NE(created, nullptr);
  mmioClose(created, 0);
  struct Case {
    DWORD sharing;
    bool readerOpens;
  };
  for (const Case& each : {Case{MMIO_EXCLUSIVE, false}, Case{MMIO_DENYWRITE, true}, Case{MMIO_DENYREAD, false},
                           Case{MMIO_DENYNONE, true}}) {
    const HMMIO first = mmioOpenA(const_cast<LPSTR>(path.c_str()), nullptr, MMIO_READ | each.sharing);
    ASSERT_NE(first, nullptr);
    MMIOINFO info{};
    const HMMIO second = mmioOpenA(const_cast<LPSTR>(path.c_str()), &info, MMIO_READ | MMIO_DENYNONE);
    EXPECT_EQ(second != nullptr, each.readerOpens) << each.sharing;
    if (second == nullptr) {
      EXPECT_EQ(info.wErrorRet, static_cast<UINT>(MMIOERR_ACCESSDENIED));
    } else {
      mmioClose(second, 0);
    }
    mmioClose(first, 0);
  }
  std::remove(path.c_str());
}

TEST(BadArguments, FailWithTheDocumentedValues) {
  MMIOINFO info{};
  EXPECT_EQ(mmioOpenA(const_cast<LPSTR>("no-such-file.wav"), &info, MMIO_READ), nullptr);
  EXPECT_EQ(info.wErrorRet, static_cast<UINT>(MMIOERR_FILENOTFOUND));
  info = MMIOINFO{};
  info.fccIOProc = FOURCC_MEM;
  EXPECT_EQ(mmioOpenA(nullptr, &info, MMIO_READ), nullptr);
  EXPECT_EQ(info.wErrorRet, static_cast<UINT>(MMSYSERR_INVALPARAM));
  EXPECT_EQ(mmioOpenA(nullptr, nullptr, MMIO_READ), nullptr);

  const HMMIO bogus = reinterpret_cast<HMMIO>(0x1234);
  char buffer[4];
  MMCKINFO chunkInfo{};
  EXPECT_EQ(mmioRead(bogus, buffer, 4), -1);
  EXPECT_EQ(mmioWrite(bogus, buffer, 4), -1);
  EXPECT_EQ(mmioSeek(bogus, 0, SEEK_SET), -1);
  EXPECT_EQ(mmioDescend(bogus, &chunkInfo, nullptr, 0), static_cast<MMRESULT>(MMSYSERR_INVALHANDLE));
  EXPECT_EQ(mmioAscend(bogus, &chunkInfo, 0), static_cast<MMRESULT>(MMSYSERR_INVALHANDLE));
  EXPECT_EQ(mmioCreateChunk(bogus, &chunkInfo, 0), static_cast<MMRESULT>(MMSYSERR_INVALHANDLE));
  EXPECT_EQ(mmioClose(bogus, 0), static_cast<MMRESULT>(MMSYSERR_INVALHANDLE));
}

}  // namespace
