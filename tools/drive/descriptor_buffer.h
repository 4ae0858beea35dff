#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace quorvane::drive {

// A stream buffer that reads from or writes to a file descriptor and reports
// a failed read or write as a std::system_error that names the stream and the
// cause ("cannot read standard input: Is a directory"), so that an I/O error
// is never taken for the end of the input or for output written. A stream
// with badbit among its exceptions passes that error on as it is.
class DescriptorBuffer : public std::streambuf {
public:
    enum class Direction { Read, Write };

    // `name` is what the messages call the stream: "standard input".
    DescriptorBuffer(int descriptor, Direction direction, std::string name);

    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes out what is buffered; throws when the descriptor does not take it.
    void drain();

    int m_descriptor;
    Direction m_direction;
    std::string m_name;
    std::array<char, 1 << 16> m_buffer{};
};

}  // namespace quorvane::drive
