// winmm's mmio calls: opening a file or memory, reading, writing, seeking, and walking RIFF
// chunks. Bad handles and arguments get the documented error values, never a crash.
#include <windows.h>
#include <mmsystem.h>

#include <memory>
#include <mutex>
#include <set>

#include "common/Utf8.h"
#include "win32/winmm/MultimediaFile.h"

namespace {

using platform::MultimediaFile;

struct OpenFiles {
  std::mutex mutex;
  std::set<HMMIO> handles;
};

OpenFiles& openFiles() {
  static OpenFiles files;
  return files;
}

// The file behind a handle this module gave out, or null.
MultimediaFile* fileOf(HMMIO handle) {
  std::lock_guard<std::mutex> lock(openFiles().mutex);
  return openFiles().handles.count(handle) != 0 ? reinterpret_cast<MultimediaFile*>(handle) : nullptr;
}

HMMIO opened(std::unique_ptr<MultimediaFile> file, LPMMIOINFO info) {
  const HMMIO handle = file.release()->handle();
  std::lock_guard<std::mutex> lock(openFiles().mutex);
  openFiles().handles.insert(handle);
  if (info != nullptr) {
    info->wErrorRet = MMSYSERR_NOERROR;
    info->hmmio = handle;
  }
  return handle;
}

HMMIO failed(LPMMIOINFO info, UINT error) {
  if (info != nullptr) info->wErrorRet = error;
  return nullptr;
}

UINT openError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND: return MMIOERR_FILENOTFOUND;
    case ERROR_PATH_NOT_FOUND: return MMIOERR_PATHNOTFOUND;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return MMIOERR_ACCESSDENIED;
    default: return MMIOERR_CANNOTOPEN;
  }
}

// The sharing flags are one field of three bits, not separate bits.
DWORD shareModeOf(DWORD flags) {
  switch (flags & 0x70) {
    case MMIO_EXCLUSIVE: return 0;
    case MMIO_DENYWRITE: return FILE_SHARE_READ;
    case MMIO_DENYREAD: return FILE_SHARE_WRITE;
    default: return FILE_SHARE_READ | FILE_SHARE_WRITE;
  }
}

HMMIO openFile(const char* path, LPMMIOINFO info, DWORD flags) {
  if (info != nullptr && info->fccIOProc == FOURCC_MEM) {
    if (info->pchBuffer == nullptr || info->cchBuffer <= 0) return failed(info, MMSYSERR_INVALPARAM);
    return opened(std::make_unique<platform::MemoryMultimediaFile>(info->pchBuffer, info->cchBuffer), info);
  }
  if (info != nullptr && (info->pIOProc != nullptr || (info->fccIOProc != 0 && info->fccIOProc != FOURCC_DOS))) {
    return failed(info, MMIOERR_INVALIDFILE);
  }
  if (path == nullptr) return failed(info, MMSYSERR_INVALPARAM);
  const DWORD mode = flags & (MMIO_WRITE | MMIO_READWRITE);
  const DWORD access = mode == MMIO_WRITE ? GENERIC_WRITE : (mode == MMIO_READWRITE ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ);
  const DWORD share = shareModeOf(flags);
  const HANDLE file = CreateFileA(path, access, share, nullptr, (flags & MMIO_CREATE) ? CREATE_ALWAYS : OPEN_EXISTING,
                                  0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return failed(info, openError(GetLastError()));
  return opened(std::make_unique<platform::DiskMultimediaFile>(file), info);
}

bool readWord(MultimediaFile& file, DWORD& value) {
  char bytes[4];
  if (file.read(bytes, 4) != 4) return false;
  value = mmioFOURCC(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

bool writeWord(MultimediaFile& file, DWORD value) {
  const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                         static_cast<char>(value >> 24)};
  return file.write(bytes, 4) == 4;
}

bool isContainer(FOURCC id) { return id == FOURCC_RIFF || id == FOURCC_LIST; }

// Reads the chunk header at the position into `chunk`, leaving the position at its data
// (past the form type of a RIFF or LIST chunk).
bool readHeader(MultimediaFile& file, MMCKINFO& chunk) {
  const LONG start = file.seek(0, SEEK_CUR);
  if (start < 0 || !readWord(file, chunk.ckid) || !readWord(file, chunk.cksize)) return false;
  chunk.dwDataOffset = static_cast<DWORD>(start) + 8;
  chunk.fccType = 0;
  chunk.dwFlags = 0;
  return !isContainer(chunk.ckid) || readWord(file, chunk.fccType);
}

bool wanted(const MMCKINFO& chunk, const MMCKINFO& sought, UINT flags) {
  if (flags & MMIO_FINDRIFF) return chunk.ckid == FOURCC_RIFF && chunk.fccType == sought.fccType;
  if (flags & MMIO_FINDLIST) return chunk.ckid == FOURCC_LIST && chunk.fccType == sought.fccType;
  return chunk.ckid == sought.ckid;
}

}  // namespace

extern "C" HMMIO WINAPI mmioOpenA(LPSTR pszFileName, LPMMIOINFO pmmioinfo, DWORD fdwOpen) {
  return openFile(pszFileName, pmmioinfo, fdwOpen);
}

extern "C" HMMIO WINAPI mmioOpenW(LPWSTR pszFileName, LPMMIOINFO pmmioinfo, DWORD fdwOpen) {
  std::string path;
  if (pszFileName != nullptr && !platform::pathToUtf8(pszFileName, path)) return failed(pmmioinfo, MMIOERR_INVALIDFILE);
  return openFile(pszFileName == nullptr ? nullptr : path.c_str(), pmmioinfo, fdwOpen);
}

extern "C" MMRESULT WINAPI mmioClose(HMMIO hmmio, UINT) {
  MultimediaFile* file = fileOf(hmmio);
  if (file == nullptr) return MMSYSERR_INVALHANDLE;
  {
    std::lock_guard<std::mutex> lock(openFiles().mutex);
    openFiles().handles.erase(hmmio);
  }
  delete file;
  return MMSYSERR_NOERROR;
}

extern "C" LONG WINAPI mmioRead(HMMIO hmmio, HPSTR pch, LONG cch) {
  MultimediaFile* file = fileOf(hmmio);
  if (file == nullptr || cch < 0 || (pch == nullptr && cch > 0)) return -1;
  return file->read(pch, cch);
}

extern "C" LONG WINAPI mmioWrite(HMMIO hmmio, const char* pch, LONG cch) {
  MultimediaFile* file = fileOf(hmmio);
  if (file == nullptr || cch < 0 || (pch == nullptr && cch > 0)) return -1;
  return file->write(pch, cch);
}

extern "C" LONG WINAPI mmioSeek(HMMIO hmmio, LONG lOffset, int iOrigin) {
  MultimediaFile* file = fileOf(hmmio);
  if (file == nullptr || iOrigin < SEEK_SET || iOrigin > SEEK_END) return -1;
  return file->seek(lOffset, iOrigin);
}

// Without a search flag the chunk at the position is taken; with one, chunks are skipped
// (with their pad byte) until one matches, within the parent when one is given.
extern "C" MMRESULT WINAPI mmioDescend(HMMIO hmmio, LPMMCKINFO pmmcki, const MMCKINFO* pmmckiParent, UINT fuDescend) {
  MultimediaFile* file = fileOf(hmmio);
  if (file == nullptr) return MMSYSERR_INVALHANDLE;
  if (pmmcki == nullptr) return MMSYSERR_INVALPARAM;
  const MMCKINFO sought = *pmmcki;
  const bool searching = (fuDescend & (MMIO_FINDCHUNK | MMIO_FINDRIFF | MMIO_FINDLIST)) != 0;
  const ULONGLONG end = pmmckiParent == nullptr ? ~0ull
                                                : static_cast<ULONGLONG>(pmmckiParent->dwDataOffset) + pmmckiParent->cksize;
  for (;;) {
    const LONG start = file->seek(0, SEEK_CUR);
    MMCKINFO chunk;
    if (start < 0 || static_cast<ULONGLONG>(start) + 8 > end || !readHeader(*file, chunk)) return MMIOERR_CHUNKNOTFOUND;
    if (!searching || wanted(chunk, sought, fuDescend)) {
      *pmmcki = chunk;
      return MMSYSERR_NOERROR;
    }
    const ULONGLONG next = static_cast<ULONGLONG>(chunk.dwDataOffset) + chunk.cksize + (chunk.cksize & 1);
    if (next > 0x7FFFFFFF || file->seek(static_cast<LONG>(next), SEEK_SET) < 0) return MMIOERR_CHUNKNOTFOUND;
  }
}

// Leaves the chunk for the position after it; a chunk made by mmioCreateChunk first gets its
// size written, and its pad byte when the size is odd.
extern "C" MMRESULT WINAPI mmioAscend(HMMIO hmmio, LPMMCKINFO pmmcki, UINT) {
  MultimediaFile* file = fileOf(hmmio);
  if (file == nullptr) return MMSYSERR_INVALHANDLE;
  if (pmmcki == nullptr) return MMSYSERR_INVALPARAM;
  if (pmmcki->dwFlags & MMIO_DIRTY) {
    const LONG position = file->seek(0, SEEK_CUR);
    if (position < static_cast<LONG>(pmmcki->dwDataOffset)) return MMIOERR_CANNOTSEEK;
    pmmcki->cksize = static_cast<DWORD>(position) - pmmcki->dwDataOffset;
    if ((pmmcki->cksize & 1) && file->write("", 1) != 1) return MMIOERR_CANNOTWRITE;
    if (file->seek(static_cast<LONG>(pmmcki->dwDataOffset) - 4, SEEK_SET) < 0 || !writeWord(*file, pmmcki->cksize)) {
      return MMIOERR_CANNOTWRITE;
    }
    pmmcki->dwFlags &= ~static_cast<DWORD>(MMIO_DIRTY);
  }
  const ULONGLONG next = static_cast<ULONGLONG>(pmmcki->dwDataOffset) + pmmcki->cksize + (pmmcki->cksize & 1);
  if (next > 0x7FFFFFFF || file->seek(static_cast<LONG>(next), SEEK_SET) < 0) return MMIOERR_CANNOTSEEK;
  return MMSYSERR_NOERROR;
}

extern "C" MMRESULT WINAPI mmioCreateChunk(HMMIO hmmio, LPMMCKINFO pmmcki, UINT fuCreate) {
  MultimediaFile* file = fileOf(hmmio);
  if (file == nullptr) return MMSYSERR_INVALHANDLE;
  if (pmmcki == nullptr) return MMSYSERR_INVALPARAM;
  if (fuCreate & MMIO_CREATERIFF) pmmcki->ckid = FOURCC_RIFF;
  if (fuCreate & MMIO_CREATELIST) pmmcki->ckid = FOURCC_LIST;
  const LONG start = file->seek(0, SEEK_CUR);
  if (start < 0 || !writeWord(*file, pmmcki->ckid) || !writeWord(*file, pmmcki->cksize)) return MMIOERR_CANNOTWRITE;
  pmmcki->dwDataOffset = static_cast<DWORD>(start) + 8;
  if (isContainer(pmmcki->ckid) && !writeWord(*file, pmmcki->fccType)) return MMIOERR_CANNOTWRITE;
  pmmcki->dwFlags = MMIO_DIRTY;
  return MMSYSERR_NOERROR;
}
