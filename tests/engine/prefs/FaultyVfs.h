// A SQLite file layer over the platform's own that can act like a full disk or a read-only folder.
#pragma once

#include <sqlite3.h>

#include <cstring>

namespace harbour_test {

/// Registered under the name "faulty"; a store opened with that file layer sees the platform's files, but
/// while the mode is Full every write (and every growth of the journal's index) fails as on a full disk, and while it is ReadOnly nothing can be
/// opened for writing and no new file made, as in a folder without write access (which a test run as root
/// cannot otherwise make).
class FaultyVfs {
  public:
    // Full is checked on each call, so it also strikes files that are already open. ReadOnly is
    // checked only in Open, so a file opened for writing earlier stays writable.
    enum class Mode { Normal, Full, ReadOnly };

    // Copies the default layer and replaces only its open call, so deleting, access checks and the
    // rest stay the platform's. Later calls return at once, as s_base is already set.
    static void Install() {
        if (s_base) return;
        s_base = sqlite3_vfs_find(nullptr);
        s_vfs = *s_base;
        s_vfs.zName = "faulty";
        // SQLite allocates this many bytes for each file: our File first, then room for the
        // platform's own file object right behind it.
        s_vfs.szOsFile = static_cast<int>(sizeof(File)) + s_base->szOsFile;
        s_vfs.pNext = nullptr;
        s_vfs.xOpen = Open;
        // The 0 keeps the platform's layer as the default, so only stores that ask for "faulty" by
        // name are affected.
        sqlite3_vfs_register(&s_vfs, 0);
    }
    static void SetMode(Mode mode) { s_mode = mode; }

  private:
    // The method table pointer must come first, as in sqlite3_file, because SQLite sees this
    // struct through that type.
    struct File {
        const sqlite3_io_methods* methods;
        sqlite3_file* real;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* f = reinterpret_cast<File*>(file);
        // SQLite closes a file after a failed open if its methods are set, so they stay null until
        // the real open has succeeded.
        f->methods = nullptr;
        f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
        if (s_mode == Mode::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
            int exists = 0;
            // A null name means a temporary file, which would have to be created, so it is refused
            // like a missing one.
            if (!name || s_base->xAccess(s_base, name, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK || !exists)
                return SQLITE_CANTOPEN;
            // An existing file is opened after all, but for reading only, and the platform's layer
            // reports the flags it used through outFlags.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        const int rc = s_base->xOpen(s_base, name, f->real, flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        // Starting from a copy keeps the table's version number, which tells SQLite which of the
        // later methods it may call.
        s_methods = *f->real->pMethods;
        s_methods.xWrite = Write;
        s_methods.xTruncate = Truncate;
        s_methods.xClose = Close;
        s_methods.xRead = Read;
        s_methods.xSync = Sync;
        s_methods.xFileSize = FileSize;
        s_methods.xLock = Lock;
        s_methods.xUnlock = Unlock;
        s_methods.xCheckReservedLock = CheckReservedLock;
        s_methods.xFileControl = FileControl;
        s_methods.xSectorSize = SectorSize;
        s_methods.xDeviceCharacteristics = DeviceCharacteristics;
        s_methods.xShmMap = ShmMap;
        s_methods.xShmLock = ShmLock;
        s_methods.xShmBarrier = ShmBarrier;
        s_methods.xShmUnmap = ShmUnmap;
        s_methods.xFetch = Fetch;
        s_methods.xUnfetch = Unfetch;
        f->methods = &s_methods;
        return SQLITE_OK;
    }
    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    // Reads pass through in every mode, so what was stored before the disk "filled" can still be
    // read.
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return Real(f)->pMethods->xRead(Real(f), p, n, at);
    }
    // Fails before the real file is touched, so no part of the data is written.
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        if (s_mode == Mode::Full) return SQLITE_FULL;
        return Real(f)->pMethods->xWrite(Real(f), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (s_mode == Mode::Full) return SQLITE_FULL;
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); }
    static int Unlock(sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    // With extend at 0 the call passes even in Full mode, so parts of the index that already exist
    // can still be mapped.
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        if (s_mode == Mode::Full && extend) return SQLITE_FULL; // the journal's index cannot grow either
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), at, n, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
        return Real(f)->pMethods->xUnfetch(Real(f), at, p);
    }

    // Null until Install has run. Open relies on it for the real work.
    static inline sqlite3_vfs* s_base = nullptr;
    // Static because SQLite keeps the pointer it was registered with, just as open files keep
    // pointing to s_methods.
    static inline sqlite3_vfs s_vfs{};
    static inline sqlite3_io_methods s_methods{};
    static inline Mode s_mode = Mode::Normal;
};

} // namespace harbour_test
