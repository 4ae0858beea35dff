/*
 * Moves bytes between a stream and a descriptor through one 64 KiB array, which serves as get area
 * or put area by the direction fixed at construction. Reading refills it in underflow once it is
 * used up; writing collects in it until overflow or sync calls drain. Destruction does not write
 * out what is left, so a writer has to flush first.
 */
#include "drive/descriptor_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace quorvane::drive {

DescriptorBuffer::DescriptorBuffer(int descriptor, Direction direction, std::string name)
    : m_descriptor(descriptor), m_direction(direction), m_name(std::move(name)) {
    if (m_direction == Direction::Read) {
        // Three equal pointers make an empty get area, so the first read goes straight to
        // underflow.
        setg(m_buffer.data(), m_buffer.data(), m_buffer.data());
    } else {
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }
}

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
    if (m_direction != Direction::Read) {
        return traits_type::eof();
    }
    for (;;) {
        const ssize_t got = ::read(m_descriptor, m_buffer.data(), m_buffer.size());
        if (got > 0) {
            setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + got);
            return traits_type::to_int_type(m_buffer[0]);
        }
        if (got == 0) {
            return traits_type::eof();
        }
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "cannot read " + m_name);
        }
    }
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (m_direction != Direction::Write) {
        return traits_type::eof();
    }
    drain();
    // drain has just emptied the put area, so there is room for c. An eof argument means there is
    // no character to store, and not_eof still returns success for it.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
    if (m_direction == Direction::Write) {
        drain();
    }
    return 0;
}

void DescriptorBuffer::drain() {
    const char* at = pbase();
    while (at < pptr()) {
        const ssize_t written = ::write(m_descriptor, at, static_cast<std::size_t>(pptr() - at));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Saved first, because building the message may change errno.
            const int error = errno;
            // What could not be written is dropped: the stream is done.
            setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
            throw std::system_error(error, std::generic_category(), "cannot write to " + m_name);
        }
        // A write may take less than asked: with 65536 bytes pending and 4096 taken, the next
        // round starts at byte 4096.
        at += written;
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

}  // namespace quorvane::drive
