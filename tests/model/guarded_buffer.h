#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string_view>
#include <system_error>

// Room for bytes whose last readable byte is followed by an inaccessible
// page, so that reading one byte too far faults at once. The JSON parser
// runs from a shared library that no sanitizer instruments: only the page
// protection sees its reads. One mapping is kept and reused, and grows when
// a larger capacity is asked for.
class GuardedBuffer {
public:
    GuardedBuffer() = default;
    ~GuardedBuffer() { release(); }
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    // Copies `bytes` to the start of exactly `capacity` readable bytes
    // (at least bytes.size()) and fills the rest of them with `fill`; the
    // byte after them is on the guard page. Valid until the next call.
    std::string_view place(std::string_view bytes, std::size_t capacity, char fill)
    {
        capacity = std::max(capacity, bytes.size());
        if (!base || capacity > readable) grow(capacity);
        char* start = base + readable - capacity;
        std::copy(bytes.begin(), bytes.end(), start);
        std::fill(start + bytes.size(), start + capacity, fill);
        return {start, bytes.size()};
    }

private:
    static std::size_t pageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

    void grow(std::size_t capacity)
    {
        release();
        const std::size_t page = pageSize();
        const std::size_t wanted = (capacity + page - 1) / page * page;
        void* mapped = mmap(nullptr, wanted + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
        base = static_cast<char*>(mapped);
        if (mprotect(base + wanted, page, PROT_NONE) != 0) {
            const int error = errno;
            munmap(base, wanted + page);
            base = nullptr;
            throw std::system_error(error, std::generic_category(), "mprotect");
        }
        readable = wanted;
    }

    void release()
    {
        if (base) munmap(base, readable + pageSize());
        base = nullptr;
        readable = 0;
    }

    char* base = nullptr;
    std::size_t readable = 0; // bytes before the guard page
};
